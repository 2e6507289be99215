/*
 * Builds the device and clips first, because constructing music_ already queries the device.
 */
#include "sdl/SdlAudio.h"

namespace corvela::backends {

SdlAudio::SdlAudio(const std::filesystem::path& assets, platform::Log& log)
    : device_(log), clips_(assets, log), effects_(device_, clips_), music_(device_, clips_) {}

}  // namespace corvela::backends
