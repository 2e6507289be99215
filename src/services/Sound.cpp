/*
 * Plays a clip by name on the static source that SwitchedPlayer holds, and registers the clip
 * members and the toggle handler under their names.
 */
#include "services/Sound.h"

#include "platform/engine/ComponentRegistry.h"

namespace corvela {

void Sound::Play(std::string_view clip, float volume) {
    if (Source == nullptr) {
        return;
    }
    // The source is shared, so the volume is set again for each clip; otherwise the previous
    // effect's volume would carry over.
    Source->Stop();
    Source->SetVolume(volume);
    Source->PlayOnce(clip);
}

void Sound::Register(engine::ComponentRegistry& registry) {
    registry.Add<Sound>("Sound")
        .Member("hint", &Sound::hint)
        .Member("win", &Sound::win)
        .Member("start", &Sound::start)
        .Member("button", &Sound::button)
        .Member("startPath", &Sound::startPath)
        .Member("endPath", &Sound::endPath)
        .Member("removePath", &Sound::removePath);
    registry.Handler("Sound.OnToggleSound", &Sound::OnToggleSound);
}

}  // namespace corvela
