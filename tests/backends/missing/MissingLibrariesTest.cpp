// The sound library and libcurl are opened on first use. When they cannot be, sound and the
// network fail with a clear message and everything else goes on. The libraries are named by
// files that do not exist before anything of them is used, so this suite runs alone in its
// program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "fake/RecordingLog.h"
#include "http/CurlHttpClient.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlLibraries.h"

namespace corvela::backends {
namespace {

using namespace std::chrono_literals;

const bool kLibrariesMissing = [] {
    setenv("CORVELA_SOUND_LIBRARY", "libcorvela-missing-sound.so.0", 1);
    setenv("CORVELA_NETWORK_LIBRARY", "libcorvela-missing-network.so.4", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

TEST(MissingSoundLibrary, SoundIsOffWithTheReasonInTheLogAndPlayingDoesNothing) {
    ASSERT_TRUE(kLibrariesMissing);
    SdlLibraries libraries(0);
    RecordingLog log;
    SdlAudio audio(CORVELA_ASSETS_DIR, log);
    EXPECT_FALSE(audio.Device().IsOpen());
    EXPECT_TRUE(log.Contains("the sound library libcorvela-missing-sound.so.0 does not load"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("running silently"));
    for (platform::AudioSource* source : {&audio.Effects(), &audio.Music()}) {
        source->SetVolume(0.5f);
        source->PlayOnce("sounds/button");
        source->PlayLooped("sounds/button");
        source->SetMuted(true);
        source->Stop();
    }
}

TEST(MissingNetworkLibrary, ARequestFailsSayingTheLibraryDoesNotLoad) {
    ASSERT_TRUE(kLibrariesMissing);
    const HttpClientOptions options({.connectTimeout = 1s, .totalTimeout = 2s, .bodyLimit = 100});
    const auto response = CurlHttpClient::Fetch("http://127.0.0.1:9/check", options);
    EXPECT_FALSE(response.Arrived());
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.errorText.find("the network library does not load"), std::string::npos)
        << response.errorText;
}

}  // namespace
}  // namespace corvela::backends
