#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What `sniper --headless --autoplay MODE ...` was asked to do, checked before anything runs.
//   campaign: play every level of the campaign (or `--levels A-B`) `--runs` times at `--skill`,
//             and write the report to `--report`;
//   merge:    join the reports given after the options (one range of levels each) into `--report`;
//   duel:     play `--runs` duels in room `--room` at `--skill` with the rifle `--rifle` and the
//             scopes up to `--scope`, print the win, draw and fail rates and, with `--report`,
//             write them too;
//   career:   play a career of `--hours` game hours at `--skill` in one process, the campaign in
//             order and duels beside it, and with `--report` write its course hour by hour.
// Each mode takes only the flags it uses; another is refused, so that nothing given is ignored.
struct AutoplayOptions {
    enum class Mode { Campaign, Merge, Duel, Career };
    // How a mode takes a flag.
    enum class FlagUse { Refused, Optional, Needed };

    // The command line's words as given; none where a flag was not given (an empty word was).
    struct Words {
        std::string mode;
        std::optional<std::string> skill;
        std::optional<std::string> runs;
        std::optional<std::string> levels;
        std::optional<std::string> room;
        std::optional<std::string> hours;
        std::optional<std::string> rifle;
        std::optional<std::string> scope;
        std::optional<std::string> seed;
        std::optional<std::string> report;
        std::vector<std::string> parts;
    };

    // Reading. None, with the reason, for an unknown mode, a flag the mode does not take or one
    // it needs and lacks, a skill that is not a number of mils from 0 to 100, runs that are not a
    // whole number from 1 to 100000, levels that are not `A-B` with 1 <= A <= B, a room that is
    // not a whole number from 1 to 5, hours that are not a number above 0 up to 10000, a rifle
    // that is not a whole number from 0 to 9 or a scope from 0 to 4, a seed
    // that is not a whole number from 0 to 2^64-1, or an empty report name.
    static std::optional<AutoplayOptions> Read(const Words& words, std::string& error);
    // The first autoplay flag among `words` (not the mode, which names none), for a command line
    // that gives one without --autoplay; none when there is none.
    static std::optional<std::string> FirstFlagGiven(const Words& words);

    // The flags, "--skill" and the like, and how each mode takes each: what `Read` holds a
    // command line to, for the reference to be checked against.
    static std::vector<std::string> FlagNames();
    static FlagUse UseOf(std::string_view flag, Mode mode);  // Refused for a name that is no flag

    Mode mode = Mode::Campaign;
    double skill = 1;
    int runs = 20;
    int firstLevel = 1;
    std::optional<int> lastLevel;  // none: to the campaign's last
    int room = 0;                  // duel: the room's id
    double hours = 0;              // career: game hours to play
    int rifle = 1;                 // duel: the rifle owned and equipped (a new profile's Kar98K)
    int scope = 0;                 // duel: the best scope owned, those before it too (the red dot)
    std::string reportPath;        // empty for a duel or a career without a report
    std::vector<std::string> parts;
    std::uint64_t seed = 1;
};
