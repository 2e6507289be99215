/*
 * Looks up the two player objects by name and, for each one found, points its class at the
 * platform's audio source and refreshes its button sprite.
 */
#include "services/SoundObjects.h"

#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "services/Music.h"
#include "services/Sound.h"

namespace corvela {

void BindSoundPlayers(engine::Engine& engine) {
    SoundObjects::soundGO = engine.Find("Sound");
    SoundObjects::musicGO = engine.Find("Music");
    platform::Audio* audio = platform::InstalledServices().audio;
    if (SoundObjects::soundGO != nullptr) {
        // Without audio, Source keeps its earlier value, and the sprite is still refreshed, since
        // it depends on SoundEnabled alone.
        if (audio != nullptr) {
            Sound::Source = &audio->Effects();
        }
        if (auto* sound = SoundObjects::soundGO->GetComponent<Sound>()) {
            sound->UpdateSoundSprite();
        }
    }
    if (SoundObjects::musicGO != nullptr) {
        if (audio != nullptr) {
            Music::Source = &audio->Music();
        }
        if (auto* music = SoundObjects::musicGO->GetComponent<Music>()) {
            music->UpdateSoundSprite();
        }
    }
}

}  // namespace corvela
