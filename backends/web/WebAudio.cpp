/*
 * Forwards playback to numbered channels of the page's script, keeping volume and mute here so
 * that a change of either sends both.
 */
#include "web/WebAudio.h"

#include <algorithm>
#include <string>

#include "web/JsBridge.h"

namespace corvela::backends {

void WebAudioSource::PlayOnce(std::string_view clip) {
    corvela_audio_play(channel_, std::string(clip).c_str(), 0);
}

void WebAudioSource::PlayLooped(std::string_view clip) {
    corvela_audio_play(channel_, std::string(clip).c_str(), 1);
}

void WebAudioSource::Stop() {
    corvela_audio_stop(channel_);
}

void WebAudioSource::SetVolume(float volume) {
    // The stored volume survives muting, so unmuting brings it back; 1.5 is held as 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void WebAudioSource::SetMuted(bool muted) {
    muted_ = muted;
    Apply();
}

void WebAudioSource::Apply() {
    corvela_audio_set(channel_, volume_, muted_ ? 1 : 0);
}

WebAudio::WebAudio() {
    corvela_audio_listen();
}

}  // namespace corvela::backends
