/*
 * Breaks text into lines and places the finished block. Wrap cuts the text at "\n" and hands each
 * paragraph to WrapParagraph, which fills lines word by word and leaves a word too wide for a line
 * to BreakWord. All of them append to one list of lines, and widths come only from the caller's
 * measure.
 */
#include "uifw/layout/TextLayout.h"

namespace uifw {

namespace {

// The length of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    // Counts the continuation bytes (10xxxxxx) that follow. The length is at least 1 even on
    // malformed text, so BreakWord moves on each time.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    return length;
}

}  // namespace

std::vector<std::string> TextLayout::Wrap(std::string_view text, float maxWidth, const Measure& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        WrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                      maxWidth, width, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

void TextLayout::WrapParagraph(std::string_view paragraph, float maxWidth, const Measure& width,
                               std::vector<std::string>& lines) {
    std::string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        const std::size_t wordStart = paragraph.find_first_not_of(' ', at);
        if (wordStart == std::string_view::npos) break;
        const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        // Blanks inside a line are kept as written.
        const std::string joined =
            line.empty() ? std::string(word) : line + std::string(paragraph.substr(at, wordEnd - at));
        if (width(joined) <= maxWidth) {
            line = joined;
        } else if (width(word) <= maxWidth) {
            // At one unit per character and a width of 5, "ab  cd" measures 6: "ab" is finished
            // and "cd" starts the next line without the blanks.
            if (!line.empty()) lines.push_back(line);
            line = std::string(word);
        } else {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            BreakWord(word, maxWidth, width, line, lines);
        }
        at = wordEnd;
    }
    // Pushed even when empty, so a blank line between two "\n" is kept.
    lines.push_back(line);
}

void TextLayout::BreakWord(std::string_view word, float maxWidth, const Measure& width, std::string& line,
                           std::vector<std::string>& lines) {
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t length = CharacterLength(word, at);
        const std::string_view character = word.substr(at, length);
        // A line holds at least one character, however narrow the rectangle.
        if (!line.empty() && width(line + std::string(character)) > maxWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += character;
        // The last piece stays in `line` unpushed, so the next word can still join it.
        at += length;
    }
}

float TextLayout::Column(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }

float TextLayout::Row(TextAlignment alignment) {
    // Relies on the alignments being numbered left to right, upper row first: 5 gives 5 / 3 = 1,
    // row 0.5, and in Column 5 % 3 = 2, column 1.
    return 1 - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

engine::Rect TextLayout::Place(engine::Rect rect, engine::Vector2 size, TextAlignment alignment) {
    return {rect.x + (rect.width - size.x) * Column(alignment), rect.y + (rect.height - size.y) * Row(alignment),
            size.x, size.y};
}

}  // namespace uifw
