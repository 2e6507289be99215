/*
 * Reads SVG files from a folder and rasterises them by name on request. ReadSpriteFolder keeps
 * files it could not open, marked as not readable, and the SpriteLibrary constructor leaves those
 * out together with files that have no usable header. The library copies the text it needs, so the
 * file list may go away afterwards. Nothing drawn is cached: each call rasterises the stored text
 * again.
 */
#include "SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace corvela::sprites {

std::vector<SpriteFile> ReadSpriteFolder(const std::filesystem::path& folder) {
    std::vector<SpriteFile> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        SpriteFile file{entry.path().stem().string(), "", false};
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // False when the file could not be opened. An empty file stays readable, because inserting
        // nothing fails text, not in.
        file.readable = static_cast<bool>(in);
        file.text = text.str();
        files.push_back(std::move(file));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end(),
              [](const SpriteFile& a, const SpriteFile& b) { return a.name < b.name; });
    return files;
}

SpriteLibrary::SpriteLibrary(const std::vector<SpriteFile>& files) {
    for (const auto& file : files) {
        if (auto read = ReadSvgHeader(file.text); file.readable && read.header) {
            sprites_.emplace(file.name, Entry{file.text, *read.header});
        }
    }
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : sprites_) {
        names.push_back(name);
    }
    return names;
}

SurfacePtr SpriteLibrary::Draw(std::string_view name, float pixelsPerUnit) const {
    const auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        return nullptr;
    }
    const SvgHeader& header = it->second.header;
    // Rounded to the nearest pixel but at least 1: a width of 250 at 0.25 pixels per unit is 62.5
    // and becomes 63.
    const int width = std::max(1, static_cast<int>(std::lround(header.width * pixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(header.height * pixelsPerUnit)));
    return RasteriseSvg(it->second.text, width, height).surface;
}

SurfacePtr SpriteLibrary::DrawStretched(std::string_view name, int width, int height) const {
    const auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        return nullptr;
    }
    // With preserveAspectRatio="none" the viewBox fills whatever size the root asks for.
    const SvgHeader& header = it->second.header;
    const std::string text =
        WithCanvas(it->second.text, static_cast<float>(width), static_cast<float>(height),
                   header.viewBoxX, header.viewBoxY, header.viewBoxWidth, header.viewBoxHeight);
    return RasteriseSvg(text, width, height).surface;
}

}  // namespace corvela::sprites
