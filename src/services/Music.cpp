/*
 * Starts the looped music at its configured volume once setup succeeds, and can play it once from
 * the beginning on request.
 */
#include "services/Music.h"

#include "platform/engine/ComponentRegistry.h"

namespace corvela {

void Music::Start() {
    if (SetUp()) {
        // Set before playing, so the first sound already has this volume.
        Source->SetVolume(volume);
        Source->PlayLooped(music);
    }
}

void Music::PlayMusic() {
    if (Source == nullptr) {
        return;
    }
    Source->Stop();
    Source->PlayOnce(music);
}

void Music::Register(engine::ComponentRegistry& registry) {
    registry.Add<Music>("Music").Member("music", &Music::music).Member("volume", &Music::volume);
    registry.Handler("Music.OnToggleSound", &Music::OnToggleSound);
}

}  // namespace corvela
