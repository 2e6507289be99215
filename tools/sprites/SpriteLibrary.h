#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Surface.h"
#include "SvgHeader.h"

namespace corvela::sprites {

struct SpriteFile {
    std::string name;  // the file name without ".svg"
    std::string text;  // empty when unreadable
    bool readable = false;
};

// The sprite files of a folder, sorted by name.
std::vector<SpriteFile> ReadSpriteFolder(const std::filesystem::path& folder);

// Sprites by name, drawn on demand at a number of pixels per unit.
class SpriteLibrary {
  public:
    explicit SpriteLibrary(const std::vector<SpriteFile>& files);

    bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
    std::vector<std::string> Names() const;

    // The sprite at its own size times pixelsPerUnit; null when unknown or not drawable.
    SurfacePtr Draw(std::string_view name, float pixelsPerUnit) const;

    // The sprite at an exact size in pixels, its aspect ratio given up (the game stretches
    // segments and panels the same way).
    SurfacePtr DrawStretched(std::string_view name, int width, int height) const;

  private:
    struct Entry {
        std::string text;
        SvgHeader header;
    };
    std::map<std::string, Entry, std::less<>> sprites_;
};

}  // namespace corvela::sprites
