#pragma once

#include <filesystem>

#include "platform/engine/TextResources.h"

namespace corvela::backends {

// Text resources from a folder (the assets folder). Paths that would leave it are not there.
class FolderResources final : public engine::TextResources {
  public:
    explicit FolderResources(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> ReadText(std::string_view path) const override;
    std::optional<std::string> ReadTextPrefix(std::string_view path,
                                              std::size_t maxBytes) const override;
    bool Exists(std::string_view path) const override;

  private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path root_;
};

}  // namespace corvela::backends
