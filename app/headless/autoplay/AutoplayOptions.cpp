/*
 * Turns the command line's words into checked options, or into one message about the first fault
 * found. Read goes in three steps: the mode's name, then whether each flag suits that mode, then
 * the values themselves; a later step runs only when the one before it passed. One table,
 * kAutoplayFlags, decides which mode takes which flag, and the queries at the end answer from the
 * same table, so a flag's row there is what both the check and the reference see.
 */
#include "app/headless/autoplay/AutoplayOptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "app/headless/ScriptParser.h"

namespace {

// ReadValues repeats these limits as plain text in its messages, so a limit changed here has to be
// changed there and in the header's account of Read as well.
constexpr double kMostSkill = 100;
constexpr int kMostRuns = 100000;
constexpr int kMostRoomId = 5;
constexpr double kMostHours = 10000;
// The two counts are one above the largest index: rifle 9 passes and 10 is refused, while the
// kMost limits above are themselves accepted.
constexpr int kRifleCount = 10;
constexpr int kScopeCount = 5;

using FlagUse = AutoplayOptions::FlagUse;

struct AutoplayFlag {
    const char* name;
    // A pointer to a member of Words, so that a row can name the field its flag fills;
    // `words.*flag.word` then reads that field from whichever Words is being checked.
    std::optional<std::string> AutoplayOptions::Words::*word;
    const char* value;              // how the flag's value is written, for "needs --room I"
    // Indexed by the Mode cast to a number, so the four entries must stay in the enum's order.
    std::array<FlagUse, 4> byMode;  // campaign, merge, duel, career
};

constexpr FlagUse kRefused = FlagUse::Refused;
constexpr FlagUse kOptional = FlagUse::Optional;
constexpr FlagUse kNeeded = FlagUse::Needed;

// Which mode takes which flag: everything the command line can say to the autoplay.
constexpr std::array<AutoplayFlag, 9> kAutoplayFlags{{
    {"--skill", &AutoplayOptions::Words::skill, "S", {kOptional, kRefused, kOptional, kOptional}},
    {"--runs", &AutoplayOptions::Words::runs, "N", {kOptional, kRefused, kOptional, kRefused}},
    {"--levels", &AutoplayOptions::Words::levels, "A-B", {kOptional, kRefused, kRefused, kRefused}},
    {"--room", &AutoplayOptions::Words::room, "I", {kRefused, kRefused, kNeeded, kRefused}},
    {"--hours", &AutoplayOptions::Words::hours, "H", {kRefused, kRefused, kRefused, kNeeded}},
    {"--rifle", &AutoplayOptions::Words::rifle, "I", {kRefused, kRefused, kOptional, kRefused}},
    {"--scope", &AutoplayOptions::Words::scope, "I", {kRefused, kRefused, kOptional, kRefused}},
    {"--seed", &AutoplayOptions::Words::seed, "N", {kOptional, kRefused, kOptional, kOptional}},
    {"--report", &AutoplayOptions::Words::report, "FILE", {kNeeded, kNeeded, kOptional, kOptional}},
}};

// In the order of the Mode enum, since ReadMode casts a position here straight to a Mode: "duel"
// stands at 2 and becomes Mode::Duel. A new mode needs its name here and a column in every flag's
// row.
constexpr std::array<const char*, 4> kModeNames{"campaign", "merge", "duel", "career"};

std::optional<AutoplayOptions::Mode> ReadMode(const std::string& name) {
    for (std::size_t i = 0; i < kModeNames.size(); ++i)
        if (name == kModeNames[i]) return static_cast<AutoplayOptions::Mode>(i);
    return std::nullopt;
}

template <class Number>
std::optional<Number> ReadNumber(const std::string& text) {
    // The whole text must be the number: from_chars skips no leading space, takes no plus sign and
    // stops at the first character that does not fit, so "12x" ends early and is refused. A number
    // too large for the type comes back as an error, not cut down. For a double, "inf" and "nan"
    // do parse, which is why the callers ask isfinite.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first dash, so "3-7" gives 3 and 7, "-3-7" fails on its empty first half, and
// "3--7" reads its end as -7 and fails as below the start. The options are touched only once both
// ends hold. Whether the campaign has that many levels is not known yet; CampaignRun::Play checks
// it.
bool ReadLevels(const std::string& text, AutoplayOptions& options) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    const auto first = ReadNumber<int>(text.substr(0, dash));
    const auto last = ReadNumber<int>(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) return false;
    options.firstLevel = *first;
    options.lastLevel = *last;
    return true;
}

// "campaign, duel or career"
std::string ModesTaking(const AutoplayFlag& flag) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kModeNames.size(); ++i)
        if (flag.byMode[i] != FlagUse::Refused) names.push_back(kModeNames[i]);
    std::string text;
    // The first name gets no joint, the last gets " or " and those between get ", ". The test for
    // the first comes before that for the last, so a single name stands alone.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

// Every flag given is one the mode takes, and every flag it needs is given.
bool CheckFlagsOfMode(const AutoplayOptions::Words& words, AutoplayOptions::Mode mode, std::string& error) {
    // Faults are reported in the table's order, not the command line's. A career given --runs gets
    // "--runs is for --autoplay campaign or duel, not career"; a duel without its room gets
    // "--autoplay duel needs --room I". Only presence counts here, so an empty word passes as
    // given and is left to ReadValues.
    const std::string modeName = kModeNames[static_cast<std::size_t>(mode)];
    for (const AutoplayFlag& flag : kAutoplayFlags) {
        const FlagUse use = flag.byMode[static_cast<std::size_t>(mode)];
        const bool given = (words.*flag.word).has_value();
        if (given && use == FlagUse::Refused) {
            error = std::string(flag.name) + " is for --autoplay " + ModesTaking(flag) + ", not " + modeName;
            return false;
        }
        if (!given && use == FlagUse::Needed) {
            error = "--autoplay " + modeName + " needs " + flag.name + " " + flag.value;
            return false;
        }
    }
    const bool merge = mode == AutoplayOptions::Mode::Merge;
    // Equal in just the two faulty cases: a merge with no reports (both true) and another mode
    // with some (both false).
    if (merge == words.parts.empty()) {
        error = merge ? "--autoplay merge needs the reports to merge after its options"
                                    : "--autoplay " + modeName + " takes no report files to merge";
        return false;
    }
    return true;
}

// The values of the flags given; those not given keep their defaults.
bool ReadValues(const AutoplayOptions::Words& words, AutoplayOptions& options, std::string& error) {
    // Dereferences the word, so it may be called only for a flag that was given.
    const auto quoted = [](const std::optional<std::string>& word) { return "\"" + *word + "\""; };
    if (words.skill) {
        const auto skill = ReadNumber<double>(*words.skill);
        // NaN is neither below 0 nor above the limit, so the two comparisons alone would let it
        // through. Both 0 and 100 are accepted.
        if (!skill || !std::isfinite(*skill) || *skill < 0 || *skill > kMostSkill) {
            error = "--skill takes the player's skill, a number from 0 to 100, not " + quoted(words.skill);
            return false;
        }
        options.skill = *skill;
    }
    if (words.runs) {
        const auto runs = ReadNumber<int>(*words.runs);
        if (!runs || *runs < 1 || *runs > kMostRuns) {
            error = "--runs takes a whole number from 1 to 100000, not " + quoted(words.runs);
            return false;
        }
        options.runs = *runs;
    }
    if (words.levels && !ReadLevels(*words.levels, options)) {
        error = "--levels takes A-B, two level numbers with 1 <= A <= B, not " + quoted(words.levels);
        return false;
    }
    if (words.room) {
        const auto room = ReadNumber<int>(*words.room);
        if (!room || *room < 1 || *room > kMostRoomId) {
            error = "--room takes a room's id, a whole number from 1 to 5, not " + quoted(words.room);
            return false;
        }
        options.room = *room;
    }
    if (words.rifle) {
        const auto rifle = ReadNumber<int>(*words.rifle);
        if (!rifle || *rifle < 0 || *rifle >= kRifleCount) {
            error = "--rifle takes a rifle's index, a whole number from 0 to 9, not " + quoted(words.rifle);
            return false;
        }
        options.rifle = *rifle;
    }
    if (words.scope) {
        const auto scope = ReadNumber<int>(*words.scope);
        if (!scope || *scope < 0 || *scope >= kScopeCount) {
            error = "--scope takes a scope's index, a whole number from 0 to 4, not " + quoted(words.scope);
            return false;
        }
        options.scope = *scope;
    }
    if (words.hours) {
        const auto hours = ReadNumber<double>(*words.hours);
        // Unlike the skill, zero is refused: a career needs some time to play.
        if (!hours || !std::isfinite(*hours) || *hours <= 0 || *hours > kMostHours) {
            error = "--hours takes the game hours to play, a number above 0 up to 10000, not " + quoted(words.hours);
            return false;
        }
        options.hours = *hours;
    }
    if (words.seed) {
        const auto seed = ScriptParser::ParseSeed(*words.seed);
        if (!seed) {
            error = "--seed takes a whole number from 0 to 2^64-1, not " + quoted(words.seed);
            return false;
        }
        options.seed = *seed;
    }
    if (words.report) {
        // An empty reportPath means "no report" further on, so an empty name taken here would make
        // a duel drop the report it was asked for.
        if (words.report->empty()) {
            error = "--report needs a file, not an empty name";
            return false;
        }
        options.reportPath = *words.report;
    }
    // Copied without a test, as CheckFlagsOfMode has already refused reports for any mode but
    // merge.
    options.parts = words.parts;
    return true;
}

}  // namespace

std::optional<AutoplayOptions> AutoplayOptions::Read(const Words& words, std::string& error) {
    const auto mode = ReadMode(words.mode);
    if (!mode) {
        error = "--autoplay takes campaign, merge, duel or career, not \"" + words.mode + "\"";
        return std::nullopt;
    }
    // ReadValues fills this as it goes and may leave it half filled on a fault; it is returned
    // only when everything passed.
    AutoplayOptions options;
    options.mode = *mode;
    if (!CheckFlagsOfMode(words, *mode, error) || !ReadValues(words, options, error)) return std::nullopt;
    return options;
}

// First in the table's order: with both --seed and --runs given, the answer is "--runs". Reports
// without a flag are named by a phrase instead, and only when no flag is given.
std::optional<std::string> AutoplayOptions::FirstFlagGiven(const Words& words) {
    for (const AutoplayFlag& flag : kAutoplayFlags)
        if ((words.*flag.word).has_value()) return flag.name;
    if (!words.parts.empty()) return "the reports to merge";
    return std::nullopt;
}

std::vector<std::string> AutoplayOptions::FlagNames() {
    std::vector<std::string> names;
    for (const AutoplayFlag& flag : kAutoplayFlags) names.emplace_back(flag.name);
    return names;
}

AutoplayOptions::FlagUse AutoplayOptions::UseOf(std::string_view flag, Mode mode) {
    for (const AutoplayFlag& known : kAutoplayFlags)
        if (flag == known.name) return known.byMode[static_cast<std::size_t>(mode)];
    return FlagUse::Refused;
}
