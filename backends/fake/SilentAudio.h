#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"

namespace corvela::backends {

// One clip started on a source, with the settings it started under.
struct PlayedClip {
    std::string clip;
    float volume;
    bool muted;
    bool looped;

    bool operator==(const PlayedClip&) const = default;
};

// A source that plays nothing and remembers what it was asked to play.
class SilentSource final : public platform::AudioSource {
  public:
    void PlayOnce(std::string_view clip) override { Start(clip, false); }
    void PlayLooped(std::string_view clip) override { Start(clip, true); }
    void Stop() override { current_.clear(); }
    void SetVolume(float volume) override { volume_ = volume; }
    void SetMuted(bool muted) override { muted_ = muted; }

    const std::vector<PlayedClip>& Played() const { return played_; }
    // The clip last started and not stopped since; a clip played once counts
    // as playing until stopped, since nothing here takes time.
    const std::string& Current() const { return current_; }
    float Volume() const { return volume_; }
    bool Muted() const { return muted_; }

  private:
    void Start(std::string_view clip, bool looped);

    std::vector<PlayedClip> played_;
    std::string current_;
    float volume_ = 1.0f;
    bool muted_ = false;
};

class SilentAudio final : public platform::Audio {
  public:
    SilentSource& Effects() override { return effects_; }
    SilentSource& Music() override { return music_; }

  private:
    SilentSource effects_;
    SilentSource music_;
};

}  // namespace corvela::backends
