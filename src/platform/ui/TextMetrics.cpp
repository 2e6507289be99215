/*
 * Measures text from the font's advance table and uses those measures to wrap and shrink label
 * text. Widths add up character advances in font units and are then scaled to the font size.
 * FitLabelText drives the rest: it wraps at a size, measures the result, and repeats at a smaller
 * size until the text fits or the size limit is reached.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/ui/FontAdvances.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"

namespace corvela::ui {

namespace {

// Decodes one UTF-8 sequence at `at`; a broken one counts as one character of its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = 0;
    // ASCII bytes, and stray continuation bytes, stand for their own value.
    char32_t code = lead;
    if (lead >= 0xF0) {
        extra = 3;
        code = lead & 0x07u;
    } else if (lead >= 0xE0) {
        extra = 2;
        code = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        extra = 1;
        code = lead & 0x1Fu;
    }
    for (; extra > 0 && at < text.size(); --extra) {
        const auto next = static_cast<unsigned char>(text[at]);
        // Stops without consuming this byte, so the next call starts a new character with it.
        if ((next & 0xC0u) != 0x80u) {
            break;
        }
        // Each continuation byte adds six bits: 0xC3 0xA9 gives 3 * 64 + 41 = 233.
        code = (code << 6) | (next & 0x3Fu);
        ++at;
    }
    return code;
}

int AdvanceOf(char32_t code) {
    const font::Advance* begin = font::kAdvances;
    const font::Advance* end = font::kAdvances + font::kAdvanceCount;
    // The binary search needs kAdvances sorted by ascending code point.
    const font::Advance* found = std::lower_bound(
        begin, end, code,
        [](const font::Advance& a, char32_t c) { return static_cast<char32_t>(a.codePoint) < c; });
    return found != end && static_cast<char32_t>(found->codePoint) == code ? found->advance
                                                                           : font::kFallbackAdvance;
}

// The drawn width of a line with markup: the tags themselves take no room.
float MarkedUpWidth(std::string_view line, float fontSize) {
    float width = 0;
    // The base colour does not matter here, since only the runs' text is measured.
    for (const engine::TextRun& run : ParseMarkup(line, engine::Color{})) {
        width += TextWidth(run.text, fontSize);
    }
    return width;
}

// Pieces are views into `text`. Empty text gives one empty line, and a final line feed adds an
// empty last line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
        if (end == std::string_view::npos) {
            return lines;
        }
        begin = end + 1;
    }
}

// Below this the words are too small to read on a phone.
constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.95f;

}  // namespace

float TextWidth(std::string_view utf8, float fontSize) {
    // Summed as whole units, so rounding happens once, at the end.
    long units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, at);
        if (code != U'\n') {
            units += AdvanceOf(code);
        }
    }
    return static_cast<float>(units) * fontSize / static_cast<float>(font::kUnitsPerEm);
}

float LineBoxHeight(float fontSize) {
    return static_cast<float>(font::kAscent + font::kDescent) * fontSize /
           static_cast<float>(font::kUnitsPerEm);
}

TextSize MeasureLabel(const engine::LabelItem& label) {
    TextSize size;
    if (label.lines.empty()) {
        return size;
    }
    for (const auto& line : label.lines) {
        float width = 0;
        for (const engine::TextRun& run : line) {
            width += TextWidth(run.text, label.fontSize);
        }
        size.width = std::max(size.width, width);
    }
    // Line height counts between baselines, so three lines at 36 add 72 to a single line box.
    size.height = static_cast<float>(label.lines.size() - 1) * label.lineHeight +
                  LineBoxHeight(label.fontSize);
    return size;
}

TextSize MeasureText(std::string_view text, float fontSize, float lineSpacing) {
    TextSize size;
    if (text.empty()) {
        return size;
    }
    const std::vector<std::string_view> lines = Lines(text);
    for (std::string_view line : lines) {
        size.width = std::max(size.width, MarkedUpWidth(line, fontSize));
    }
    // Uses the same formula as MeasureLabel, with font size times spacing as the line height.
    size.height =
        static_cast<float>(lines.size() - 1) * fontSize * lineSpacing + LineBoxHeight(fontSize);
    return size;
}

std::string WrapToWidth(std::string_view text, float fontSize, float maxWidth) {
    std::string wrapped;
    bool firstLine = true;
    for (std::string_view line : Lines(text)) {
        if (!firstLine) {
            wrapped += '\n';
        }
        firstLine = false;
        std::string current;
        std::size_t begin = 0;
        // The `<=` lets an empty line run once; after the last word, `begin` is past the size and
        // the loop ends.
        while (begin <= line.size()) {
            std::size_t end = line.find(' ', begin);
            if (end == std::string_view::npos) {
                end = line.size();
            }
            const std::string_view word = line.substr(begin, end - begin);
            begin = end + 1;
            // Drops the empty word between two spaces, so a run of spaces shrinks to one.
            if (word.empty() && !current.empty()) {
                continue;
            }
            std::string candidate =
                current.empty() ? std::string(word) : current + " " + std::string(word);
            // A word is never broken: one wider than maxWidth stays whole on its own line.
            if (!current.empty() && MarkedUpWidth(candidate, fontSize) > maxWidth) {
                wrapped += current;
                wrapped += '\n';
                current = std::string(word);
            } else {
                current = std::move(candidate);
            }
        }
        wrapped += current;
    }
    return wrapped;
}

void FitLabelText(Label& label, std::string_view text, float maxWidth, float maxHeight) {
    // Starts from the designed size, not the current one, so a label fitted before can grow back
    // for a shorter text.
    const float designed = label.DesignedFontSize();
    float size = designed;
    std::string wrapped = WrapToWidth(text, size, maxWidth);
    // At most 14 steps run, since 0.95 to the 14th is about 0.49: a designed size of 30 ends no
    // lower than about 14.6. The text is then set even if it still does not fit.
    while (size > designed * kSmallestShare) {
        const TextSize measured = MeasureText(wrapped, size, label.LineSpacing());
        // A maxHeight of zero or less leaves the height free.
        if (measured.width <= maxWidth && (maxHeight <= 0 || measured.height <= maxHeight)) {
            break;
        }
        size *= kShrinkStep;
        // Wraps the original text again, because smaller words may need fewer lines.
        wrapped = WrapToWidth(text, size, maxWidth);
    }
    label.SetFontSize(size);
    label.SetText(std::move(wrapped));
}

}  // namespace corvela::ui
