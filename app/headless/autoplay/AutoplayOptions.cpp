#include "app/headless/autoplay/AutoplayOptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "app/headless/ScriptParser.h"

namespace {

constexpr double kMostSkill = 100;
constexpr int kMostRuns = 100000;
constexpr int kRooms = 5;
constexpr double kMostHours = 10000;

using Mode = AutoplayOptions::Mode;
using Words = AutoplayOptions::Words;

// How a mode takes a flag.
enum class Use { Refused, Optional, Needed };

struct FlagUse {
    const char* flag;
    std::optional<std::string> Words::*word;
    const char* value;  // how the flag is written, for "needs --room I"
    std::array<Use, 4> byMode;  // campaign, merge, duel, career
};

constexpr Use R = Use::Refused;
constexpr Use O = Use::Optional;
constexpr Use N = Use::Needed;

// Which mode takes which flag: everything the command line can say to the autoplay.
constexpr std::array<FlagUse, 7> kFlagUses{{
    {"--skill", &Words::skill, "S", {O, R, O, O}},
    {"--runs", &Words::runs, "N", {O, R, O, R}},
    {"--levels", &Words::levels, "A-B", {O, R, R, R}},
    {"--room", &Words::room, "I", {R, R, N, R}},
    {"--hours", &Words::hours, "H", {R, R, R, N}},
    {"--seed", &Words::seed, "N", {O, R, O, O}},
    {"--report", &Words::report, "FILE", {N, N, O, O}},
}};

constexpr std::array<const char*, 4> kModeNames{"campaign", "merge", "duel", "career"};

std::optional<Mode> ReadMode(const std::string& name) {
    for (std::size_t i = 0; i < kModeNames.size(); ++i)
        if (name == kModeNames[i]) return static_cast<Mode>(i);
    return std::nullopt;
}

template <class Number>
std::optional<Number> ReadNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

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
std::string ModesTaking(const FlagUse& use) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kModeNames.size(); ++i)
        if (use.byMode[i] != Use::Refused) names.push_back(kModeNames[i]);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

// Every flag given is one the mode takes, and every flag it needs is given.
bool CheckFlagsOfMode(const Words& words, Mode mode, std::string& error) {
    const std::string modeName = kModeNames[static_cast<std::size_t>(mode)];
    for (const FlagUse& use : kFlagUses) {
        const Use byMode = use.byMode[static_cast<std::size_t>(mode)];
        const bool given = (words.*use.word).has_value();
        if (given && byMode == Use::Refused) {
            error = std::string(use.flag) + " is for --autoplay " + ModesTaking(use) + ", not " + modeName;
            return false;
        }
        if (!given && byMode == Use::Needed) {
            error = "--autoplay " + modeName + " needs " + use.flag + " " + use.value;
            return false;
        }
    }
    if ((mode == Mode::Merge) == words.parts.empty()) {
        error = mode == Mode::Merge ? "--autoplay merge needs the reports to merge after its options"
                                    : "--autoplay " + modeName + " takes no report files to merge";
        return false;
    }
    return true;
}

// The values of the flags given; those not given keep their defaults.
bool ReadValues(const Words& words, AutoplayOptions& options, std::string& error) {
    const auto quoted = [](const std::optional<std::string>& word) { return "\"" + *word + "\""; };
    if (words.skill) {
        const auto skill = ReadNumber<double>(*words.skill);
        if (!skill || !std::isfinite(*skill) || *skill < 0 || *skill > kMostSkill) {
            error = "--skill takes the aiming error in mils, a number from 0 to 100, not " + quoted(words.skill);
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
        if (!room || *room < 1 || *room > kRooms) {
            error = "--room takes a room's id, a whole number from 1 to 5, not " + quoted(words.room);
            return false;
        }
        options.room = *room;
    }
    if (words.hours) {
        const auto hours = ReadNumber<double>(*words.hours);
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
        if (words.report->empty()) {
            error = "--report needs a file, not an empty name";
            return false;
        }
        options.reportPath = *words.report;
    }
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
    AutoplayOptions options;
    options.mode = *mode;
    if (!CheckFlagsOfMode(words, *mode, error) || !ReadValues(words, options, error)) return std::nullopt;
    return options;
}

std::optional<std::string> AutoplayOptions::FirstFlagGiven(const Words& words) {
    for (const FlagUse& use : kFlagUses)
        if ((words.*use.word).has_value()) return use.flag;
    if (!words.parts.empty()) return "the reports to merge";
    return std::nullopt;
}
