#pragma once

#include <string>

// Rows of the configuration tables; a list index is the row's place among the data rows.

// One rifle: row i is rifle index i.
struct GunConfig {
    std::string Sniper;  // name
    float VA = 0;        // muzzle velocity
    float DS = 0;        // breathing sway weight
    float FS = 0;        // breathing sway speed
    float CS = 0;        // touch camera sensitivity
    float SS = 0;        // touch sway sensitivity
};

// One step of the player level ladder: row n applies while the player level is n.
struct PlayerSetUpConfig {
    int Level = 0;
    int LevelUp = 0;      // experience that completes this level
    std::string Rewards;  // only "Gem" pays anything
    int RewardCount = 0;
};

struct GradeConfig {
    float VT = 0;
    float VW = 0;
    float AT = 0;
};

// One finished duel of the battle history.
struct RecordConfig {
    std::string date;    // year:month:day
    std::string name;    // the rival
    std::string scores;  // player's total:rival's total
    bool isWin = false;

    bool operator==(const RecordConfig&) const = default;
};
