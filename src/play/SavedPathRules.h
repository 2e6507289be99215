#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Field.h"
#include "model/Path.h"

namespace corvela {

// Whether paths that are each well formed may stand together on the field by the rules the
// player's drawing obeys: they pass only free cells, share no cell but a bridge crossed
// straight by at most one path each way, and no endpoint takes more paths than it holds
// (one, or its number in the Greedy pack). What breaks a rule, or none.
std::optional<std::string> CheckPathsTogether(const std::vector<std::shared_ptr<Path>>& paths,
                                              const Field& level);

}  // namespace corvela
