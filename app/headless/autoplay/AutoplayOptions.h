#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What `sniper --headless --autoplay MODE ...` was asked to do, checked before anything runs.
//   campaign: play every level of the campaign (or `--levels A-B`) `--runs` times at `--skill`,
//             and write the report to `--report`;
//   merge:    join the reports given after the options (one range of levels each) into `--report`;
//   duel:     play `--runs` duels in room `--room` at `--skill`, print the win, draw and fail rates
//             and, with `--report`, write them too.
struct AutoplayOptions {
    enum class Mode { Campaign, Merge, Duel };

    // The command line's words as given; empty where an option was not given.
    struct Words {
        std::string mode;
        std::string skill = "1";
        std::string runs = "20";
        std::string levels;
        std::string room;
        std::string report;
        std::vector<std::string> parts;
    };

    // Reading. None, with the reason, for an unknown mode, a skill that is not a number of mils
    // from 0 to 100, runs that are not a whole number from 1 to 100000, levels that are not `A-B`
    // with 1 <= A <= B, a room that is not a whole number from 1 to 5 (or one given to another
    // mode than duel, or none to duel), no report (campaign and merge), or parts given to the
    // wrong mode.
    static std::optional<AutoplayOptions> Read(const Words& words, std::string& error);

    Mode mode = Mode::Campaign;
    double skill = 1;
    int runs = 20;
    int firstLevel = 1;
    std::optional<int> lastLevel;  // none: to the campaign's last
    int room = 0;                  // duel: the room's id
    std::string reportPath;  // empty for a duel without a report
    std::vector<std::string> parts;
    std::uint64_t seed = 1;
};
