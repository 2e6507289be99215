/*
 * Parses colour markup in three passes: Tokenize cuts the text into plain pieces and tags, Pair
 * matches the tags, and ParseMarkup walks the tokens with a stack of colours to make runs. Pairing
 * comes first because an opening tag can only be judged once the rest of the text is known.
 * SplitLines then cuts finished runs at line feeds.
 */
#include "platform/ui/Markup.h"

#include <optional>
#include <string>

namespace corvela::ui {

namespace {

struct Token {
    enum class Kind { Text, Open, Close };
    Kind kind;
    // A view into the caller's text, which must outlive the tokens.
    std::string_view text;  // as written, shown when the tag has no partner
    engine::Color color;
    bool paired = false;
};

std::optional<engine::Color> ParseTagColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Six digits fill three channels, so alpha stays 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (char c : hex.substr(i, 2)) {
            int digit = -1;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            }
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, which becomes about 0.5.
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    // Emits the plain text gathered since the last tag; two tags side by side leave nothing to
    // emit.
    const auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            tokens.push_back({Token::Kind::Text, text.substr(textStart, end - textStart), {}});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '[') {
            continue;
        }
        const std::size_t close = text.find(']', i + 1);
        if (close == std::string_view::npos) {
            // With no closing bracket left, no further tag is possible and the rest is text.
            break;
        }
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        const std::string_view whole = text.substr(i, close - i + 1);
        if (inside == "-") {
            flushText(i);
            tokens.push_back({Token::Kind::Close, whole, {}});
        } else if (std::optional<engine::Color> color = ParseTagColor(inside)) {
            flushText(i);
            tokens.push_back({Token::Kind::Open, whole, *color});
        } else {
            // Moves on by one character, not past the bracket, so a tag can still begin inside:
            // "[a[FF0000]" gives the text "[a" and then a tag.
            continue;
        }
        textStart = close + 1;
        i = close;
    }
    flushText(text.size());
    return tokens;
}

// Pairs opening and closing tags like brackets; what stays unpaired becomes text.
void Pair(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. In "[FF0000]a[00FF00]b[-]" the closing
    // tag takes the inner one, and "[FF0000]" stays unpaired.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[open.back()].paired = true;
            tokens[i].paired = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<engine::TextRun> ParseMarkup(std::string_view text, const engine::Color& base) {
    std::vector<Token> tokens = Tokenize(text);
    Pair(tokens);
    // The base colour stays at the bottom: only paired closing tags pop, and each has pushed a
    // colour before it.
    std::vector<engine::Color> colors = {base};
    std::vector<engine::TextRun> runs;
    const auto append = [&](std::string_view piece) {
        // Joins pieces of equal colour, so an unpaired tag shown as text merges with the words
        // around it.
        if (!runs.empty() && runs.back().color == colors.back()) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), colors.back()});
        }
    };
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Text || !token.paired) {
            append(token.text);
        } else if (token.kind == Token::Kind::Open) {
            engine::Color color = token.color;
            color.a *= base.a;
            colors.push_back(color);
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

std::vector<std::vector<engine::TextRun>> SplitLines(const std::vector<engine::TextRun>& runs) {
    // Starts with one line, so no runs still give one empty line, and "a\n" gives two lines, the
    // second empty.
    std::vector<std::vector<engine::TextRun>> lines(1);
    for (const engine::TextRun& run : runs) {
        std::string_view rest = run.text;
        for (std::size_t feed = rest.find('\n'); feed != std::string_view::npos;
             feed = rest.find('\n')) {
            // A feed at the start of the rest adds no empty run, only the new line.
            if (feed > 0) {
                lines.back().push_back({std::string(rest.substr(0, feed)), run.color});
            }
            lines.emplace_back();
            rest.remove_prefix(feed + 1);
        }
        if (!rest.empty()) {
            lines.back().push_back({std::string(rest), run.color});
        }
    }
    return lines;
}

}  // namespace corvela::ui
