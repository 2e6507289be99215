// The preferences fake is held to the real store's rules in
// sqlite/PreferencesContractTest.cpp; these are the other stand-ins.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fake/FakeHttpClient.h"
#include "fake/MemoryPreferences.h"
#include "fake/RecordingLog.h"
#include "fake/SilentAudio.h"

namespace corvela::backends {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Four threads write 250 lines each, so any line lost to a race leaves fewer than 1000. The
// threads are numbered from 0, hence no line from thread 4.
TEST(RecordingLog, KeepsEveryLineFromEveryThread) {
    RecordingLog log;
    std::vector<std::thread> writers;
    writers.reserve(4);
    for (int t = 0; t < 4; ++t) {
        // The number is captured by value because the loop changes it while the thread may still
        // be running.
        writers.emplace_back([&log, t] {
            for (int i = 0; i < 250; ++i) {
                log.Write("thread " + std::to_string(t));
            }
        });
    }
    // All writers must have finished before the lines are counted.
    for (auto& writer : writers) {
        writer.join();
    }
    EXPECT_THAT(log.Lines(), SizeIs(1000));
    EXPECT_TRUE(log.Contains("thread 3"));
    EXPECT_FALSE(log.Contains("thread 4"));
}

// A clip keeps the volume and mute state of the moment it started: the later change to 1.0 leaves
// the first at 0.5, and a muted clip is still recorded. The effects' settings do not reach the
// music.
TEST(SilentAudio, RecordsEachClipWithTheSettingsItStartedUnder) {
    SilentAudio audio;
    audio.Effects().SetVolume(0.5f);
    audio.Effects().PlayOnce("sounds/button");
    audio.Effects().SetMuted(true);
    audio.Effects().SetVolume(1.0f);
    audio.Effects().PlayOnce("sounds/win");
    audio.Music().PlayLooped("music/theme");

    EXPECT_THAT(audio.Effects().Played(),
                ElementsAre(PlayedClip{"sounds/button", 0.5f, false, false},
                            PlayedClip{"sounds/win", 1.0f, true, false}));
    EXPECT_EQ(audio.Effects().Current(), "sounds/win");
    EXPECT_THAT(audio.Music().Played(), ElementsAre(PlayedClip{"music/theme", 1.0f, false, true}));

    // Stopping clears the current clip of the music alone.
    audio.Music().Stop();
    EXPECT_EQ(audio.Music().Current(), "");
    EXPECT_EQ(audio.Effects().Current(), "sounds/win");
}

// Requests are made before there is anything to post through, so the answers must first be held
// back, then handed over as calls that the test runs itself.
TEST(FakeHttpClient, AnswersFromItsScriptThroughThePostAndIsOfflineElsewhere) {
    FakeHttpClient http;
    http.Answer("http://check/", 200, "<html>WebPage");
    http.Answer("http://missing/", 404, "");
    http.Fail("http://slow/", platform::HttpError::TimedOut);

    std::map<std::string, platform::HttpResponse> answers;
    const auto ask = [&](const std::string& url) {
        // The address is copied into the callback, since the string behind the reference is gone
        // by the time the callback runs.
        http.Get(url, [&answers, url](platform::HttpResponse r) { answers[url] = std::move(r); });
    };
    for (const char* url :
         {"http://check/", "http://missing/", "http://slow/", "http://elsewhere/"}) {
        ask(url);
    }
    EXPECT_TRUE(answers.empty()) << "kept until there is a post";
    std::vector<std::function<void()>> posted;
    http.PostThrough([&posted](std::function<void()> call) { posted.push_back(std::move(call)); });
    EXPECT_TRUE(answers.empty()) << "posted, not run inside the call";
    for (auto& call : posted) {
        call();
    }

    EXPECT_TRUE(answers.at("http://check/").Arrived());
    EXPECT_EQ(answers.at("http://check/").status, 200);
    EXPECT_EQ(answers.at("http://check/").body, "<html>WebPage");
    EXPECT_TRUE(answers.at("http://missing/").Arrived());
    EXPECT_EQ(answers.at("http://missing/").status, 404);
    EXPECT_EQ(answers.at("http://slow/").error, platform::HttpError::TimedOut);
    EXPECT_EQ(answers.at("http://slow/").status, 0);
    // An address without a script looks like a failed request: no arrival and status 0, unlike the
    // 404, which did arrive.
    EXPECT_FALSE(answers.at("http://elsewhere/").Arrived());
    EXPECT_EQ(answers.at("http://elsewhere/").status, 0);

    // Requests are listed in the order made, whether or not they were answered.
    EXPECT_THAT(http.Requests(), ElementsAre("http://check/", "http://missing/", "http://slow/",
                                             "http://elsewhere/"));
}

// The second flush counts although nothing changed in between.
TEST(MemoryPreferences, CountsFlushes) {
    MemoryPreferences prefs;
    prefs.SetInt("Hints", 2);
    prefs.Flush();
    prefs.Flush();
    EXPECT_EQ(prefs.FlushCount(), 2);
    EXPECT_EQ(prefs.GetInt("Hints"), 2);
}

}  // namespace
}  // namespace corvela::backends
