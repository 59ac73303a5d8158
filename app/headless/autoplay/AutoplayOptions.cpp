/*
 * Turns the command line's words into checked options. The checks run in a fixed order and stop at
 * the first fault, so one message is reported even when several words are wrong. Options are
 * filled in a local value that is returned only after the last check, so a caller never sees
 * half-read ones.
 */
#include "app/headless/autoplay/AutoplayOptions.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kMostSkill = 100;
constexpr int kMostRuns = 100000;
constexpr int kRooms = 5;

// The whole text must be the number: "12x", " 5", "+5" and the empty text all give none, as does a
// value too large for the type.
template <class Number>
std::optional<Number> ReadNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ReadLevels(const std::string& text, AutoplayOptions& options) {
    // Splits at the first dash: "3-7" gives 3 and 7. "-3-7" has nothing before its first dash and
    // is refused, as is a lone "5".
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    const auto first = ReadNumber<int>(text.substr(0, dash));
    const auto last = ReadNumber<int>(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) return false;
    options.firstLevel = *first;
    options.lastLevel = *last;
    return true;
}

}  // namespace

std::optional<AutoplayOptions> AutoplayOptions::Read(const Words& words, std::string& error) {
    AutoplayOptions options;
    if (words.mode == "campaign") options.mode = Mode::Campaign;
    else if (words.mode == "merge") options.mode = Mode::Merge;
    else if (words.mode == "duel") options.mode = Mode::Duel;
    else {
        error = "--autoplay takes campaign, merge or duel, not \"" + words.mode + "\"";
        return std::nullopt;
    }
    const auto skill = ReadNumber<double>(words.skill);
    // from_chars also reads "inf" and "nan". NaN would slip past both range comparisons, since
    // each is false for it, so the finite check is needed.
    if (!skill || !std::isfinite(*skill) || *skill < 0 || *skill > kMostSkill) {
        error = "--skill takes the aiming error in mils, a number from 0 to 100, not \"" + words.skill + "\"";
        return std::nullopt;
    }
    options.skill = *skill;
    const auto runs = ReadNumber<int>(words.runs);
    if (!runs || *runs < 1 || *runs > kMostRuns) {
        error = "--runs takes a whole number from 1 to 100000, not \"" + words.runs + "\"";
        return std::nullopt;
    }
    options.runs = *runs;
    // Without the option, the defaults stay: from level 1, with no last level set.
    if (!words.levels.empty() && !ReadLevels(words.levels, options)) {
        error = "--levels takes A-B, two level numbers with 1 <= A <= B, not \"" + words.levels + "\"";
        return std::nullopt;
    }
    const bool duel = options.mode == Mode::Duel;
    // True in both wrong cases: a duel without a room, and a room given to another mode.
    if (duel != !words.room.empty()) {
        error = duel ? "--autoplay duel needs --room I" : "--room is for --autoplay duel";
        return std::nullopt;
    }
    if (duel) {
        const auto room = ReadNumber<int>(words.room);
        if (!room || *room < 1 || *room > kRooms) {
            error = "--room takes a room's id, a whole number from 1 to 5, not \"" + words.room + "\"";
            return std::nullopt;
        }
        options.room = *room;
    }
    if (words.report.empty() && !duel) {
        error = "--autoplay needs --report FILE";
        return std::nullopt;
    }
    options.reportPath = words.report;
    // Both sides are true for a merge without parts and both false for another mode with parts;
    // either equality is an error.
    if ((options.mode == Mode::Merge) == words.parts.empty()) {
        error = options.mode == Mode::Merge ? "--autoplay merge needs the reports to merge after its options"
                                            : "--autoplay " + words.mode + " takes no report files to merge";
        return std::nullopt;
    }
    options.parts = words.parts;
    return options;
}
