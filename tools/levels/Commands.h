#pragma once

#include <string>
#include <vector>

namespace corvela::tools {

// Exit codes: 0 all well, 1 a level failed, 2 the command line is wrong.
inline constexpr int kExitOk = 0;
inline constexpr int kExitLevelFailed = 1;
inline constexpr int kExitUsage = 2;

int SolveCommand(const std::vector<std::string>& args);
int CheckCommand(const std::vector<std::string>& args);
int GradeCommand(const std::vector<std::string>& args);

}  // namespace corvela::tools
