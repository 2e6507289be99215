#pragma once

#include <string>

#include "platform/Log.h"

namespace corvela::backends {

// The mixer open on the system's sound output. With no sound card it opens on SDL's silent
// dummy driver instead, so the game runs on unheard; failing that too, it stays closed and
// every sound call does nothing.
class AudioDevice {
  public:
    static constexpr int kEffectsChannel = 0;

    explicit AudioDevice(platform::Log& log);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }
    // SDL's name of the driver in use ("pulseaudio", "alsa", "dummy"); empty when closed.
    std::string DriverName() const;

  private:
    bool TryOpen();

    bool subsystem_ = false;
    bool open_ = false;
};

}  // namespace corvela::backends
