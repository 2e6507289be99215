#pragma once

#include <stdexcept>
#include <string>

#include "platform/Advertising.h"
#include "platform/Audio.h"
#include "platform/BackgroundWork.h"
#include "platform/Calendar.h"
#include "platform/GameServices.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PhonePlatform.h"
#include "platform/Preferences.h"
#include "platform/engine/TextResources.h"

namespace corvela::platform {

// The roles the game's controllers reach, lent by the program (or a test) before the first
// scene loads; they must outlive every scene. Screens share them much as they share their
// static play state, so one place holds them for the process.
struct PlatformServices {
    Preferences* preferences = nullptr;
    Audio* audio = nullptr;
    Log* log = nullptr;
    GameServices* gameServices = nullptr;
    Advertising* advertising = nullptr;
    HttpClient* http = nullptr;
    PhonePlatform* phone = nullptr;
    BackgroundWork* background = nullptr;
    Calendar* calendar = nullptr;
    // Level files a designer names by path, outside the game's resources; none where there
    // are no such files (the browser).
    const engine::TextResources* levelFiles = nullptr;
};

inline PlatformServices& InstalledServices() {
    static PlatformServices services;
    return services;
}

inline void InstallServices(const PlatformServices& services) {
    InstalledServices() = services;
}

namespace detail {
template <class T>
T& Require(T* role, const char* name) {
    if (role == nullptr) {
        throw std::logic_error(std::string("no ") + name + " installed before the game started");
    }
    return *role;
}
}  // namespace detail

inline Preferences& Prefs() {
    return detail::Require(InstalledServices().preferences, "preferences store");
}
inline Audio& AudioOut() {
    return detail::Require(InstalledServices().audio, "audio");
}
inline Log& DiagnosticLog() {
    return detail::Require(InstalledServices().log, "log");
}
inline GameServices& Games() {
    return detail::Require(InstalledServices().gameServices, "game services");
}
inline Advertising& Ads() {
    return detail::Require(InstalledServices().advertising, "advertising");
}
inline HttpClient& Http() {
    return detail::Require(InstalledServices().http, "HTTP client");
}
inline PhonePlatform& Phone() {
    return detail::Require(InstalledServices().phone, "phone platform");
}
inline Calendar& Dates() {
    return detail::Require(InstalledServices().calendar, "calendar");
}
inline BackgroundWork& Background() {
    return detail::Require(InstalledServices().background, "background work");
}

}  // namespace corvela::platform
