#pragma once

#include "platform/engine/TextResources.h"

namespace corvela::backends {

// Text files anywhere on this machine, by the path given (relative: to the working folder):
// the level files a designer names on the command line.
class LocalFiles final : public engine::TextResources {
  public:
    std::optional<std::string> ReadText(std::string_view path) const override;
    std::optional<std::string> ReadTextPrefix(std::string_view path,
                                              std::size_t maxBytes) const override;
    bool Exists(std::string_view path) const override;
};

}  // namespace corvela::backends
