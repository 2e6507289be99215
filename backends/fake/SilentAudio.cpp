/*
 * Records each started clip with the volume, mute and loop settings of that moment.
 */
#include "SilentAudio.h"

namespace corvela::backends {

void SilentSource::Start(std::string_view clip, bool looped) {
    current_ = clip;
    played_.push_back({current_, volume_, muted_, looped});
}

}  // namespace corvela::backends
