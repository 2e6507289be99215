#include <gtest/gtest.h>

#include "DummyVideo.h"
#include "fake/RecordingLog.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlPhone.h"

namespace corvela::backends {
namespace {

class SdlPhoneTest : public ::testing::Test {
  protected:
    DummyVideo video;
    SdlLibraries libraries{SDL_INIT_VIDEO};
    RecordingLog log;
    SdlHost host{log, "en", 540, 960};
};

TEST_F(SdlPhoneTest, SharingPutsTheTextOnTheClipboardAndSaysSo) {
    SdlPhone phone(log, host, "DE", "");
    ASSERT_TRUE(phone.Share({"Subject", "Title", "Play Corvela ★ х"}));
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "Play Corvela ★ х");
    SDL_free(clipboard);
    EXPECT_TRUE(log.Contains("clipboard"));
    EXPECT_TRUE(log.Contains("Play Corvela ★ х"));
}

TEST_F(SdlPhoneTest, TheStorePageAddressTakesThePackage) {
    EXPECT_EQ(SdlPhone(log, host, {}, "https://store.example/app?id={id}&hl=en")
                  .StorePageAddress("com.example.game"),
              "https://store.example/app?id=com.example.game&hl=en");
    EXPECT_EQ(SdlPhone(log, host, {}, "https://store.example/apps/com.example.game")
                  .StorePageAddress("com.example.game"),
              "https://store.example/apps/com.example.game");
}

TEST_F(SdlPhoneTest, WithoutAStorePageNothingOpens) {
    SdlPhone phone(log, host, {}, "");
    EXPECT_FALSE(phone.OpenStorePage("com.example.game"));
    EXPECT_TRUE(log.Contains("no store page"));
}

TEST_F(SdlPhoneTest, TheHostOpensWebAddressesOnly) {
    host.OpenUrl("file:///etc/passwd");
    host.OpenUrl("javascript:alert(1)");
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_TRUE(log.Contains("not a web address, not opened: file:///etc/passwd"));
}

TEST_F(SdlPhoneTest, TheHostReportsTheScreenSizeItIsGiven) {
    EXPECT_EQ(host.ScreenWidth(), 540);
    host.SetScreenSize(1080, 2160);
    EXPECT_EQ(host.ScreenWidth(), 1080);
    EXPECT_EQ(host.ScreenHeight(), 2160);
    host.SetScreenSize(0, -5);  // a window shrunk to nothing still has a pixel
    EXPECT_EQ(host.ScreenWidth(), 1);
    EXPECT_EQ(host.ScreenHeight(), 1);
}

TEST_F(SdlPhoneTest, QuittingQueuesTheEventThatClosingTheWindowSends) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    host.Quit();
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event) != 0) {
        quit = quit || event.type == SDL_QUIT;
    }
    EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace corvela::backends
