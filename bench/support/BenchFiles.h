#pragma once

#include "DesktopFiles.h"

namespace corvela::bench {

// The game's files; on first use the log and stores are sent to a scratch folder of their own,
// never the player's.
desktop::DesktopFiles BenchFiles();

}  // namespace corvela::bench
