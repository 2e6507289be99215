/*
 * Loads sound files on first request and answers later requests from two maps, one for effects and
 * one for music. The pointers handed out stay owned by the maps, which never drop an entry, so
 * they hold for as long as the library lives.
 */
#include "sdl/ClipLibrary.h"

namespace corvela::backends {

namespace {

// Clip names stay inside the assets folder.
bool IsPlainClipName(std::string_view clip) {
    // A leading slash would make the path join discard the assets folder. Two dots are refused
    // anywhere, so "a..b" fails too.
    return !clip.empty() && clip.front() != '/' && clip.find("..") == std::string_view::npos;
}

}  // namespace

ClipLibrary::ClipLibrary(std::filesystem::path assets, platform::Log& log)
    : assets_(std::move(assets)), log_(log) {}

std::filesystem::path ClipLibrary::FileOf(std::string_view clip) const {
    // The ending is appended to the text, so a dot in the name survives: "v1.2" gives "v1.2.ogg".
    return assets_ / (std::string(clip) + ".ogg");
}

Mix_Chunk* ClipLibrary::Effect(std::string_view clip) {
    auto found = effects_.find(clip);
    if (found == effects_.end()) {
        ChunkHandle chunk;
        if (IsPlainClipName(clip)) {
            chunk.reset(Mix_LoadWAV(FileOf(clip).string().c_str()));
        }
        if (!chunk) {
            log_.Write("sound '" + std::string(clip) + "' does not load: " + Mix_GetError());
        }
        // A failed clip is stored as a null handle, which keeps it from being loaded and logged
        // again.
        found = effects_.emplace(std::string(clip), std::move(chunk)).first;
    }
    return found->second.get();
}

Mix_Music* ClipLibrary::Music(std::string_view clip) {
    auto found = music_.find(clip);
    if (found == music_.end()) {
        MusicHandle music;
        if (IsPlainClipName(clip)) {
            music.reset(Mix_LoadMUS(FileOf(clip).string().c_str()));
        }
        if (!music) {
            log_.Write("music '" + std::string(clip) + "' does not load: " + Mix_GetError());
        }
        found = music_.emplace(std::string(clip), std::move(music)).first;
    }
    return found->second.get();
}

}  // namespace corvela::backends
