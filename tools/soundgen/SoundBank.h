#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Every sound the game plays, made from scratch: the ten rifles' shots and the silenced one,
// the score calls, the diamond sparkle, the handling noises of the rifle, the screens' answers
// (a button's click, a purchase, a prize, a victory and a defeat) and the background music,
// two tunes for each of the menu, the duel and the campaign.
class SoundBank {
public:
    struct Sound {
        std::string name;  // the file is <name>.wav
        std::vector<std::int16_t> samples;
    };
    static std::vector<Sound> All();

private:
    static std::vector<std::int16_t> Shot(int rifle);
    static std::vector<std::int16_t> SilencedShot();
    static std::vector<std::int16_t> ScoreCall(int score);
    static std::vector<std::int16_t> Sparkle();
    static std::vector<std::int16_t> Aim();
    static std::vector<std::int16_t> Holster();
    static std::vector<std::int16_t> TakeOut();
    static std::vector<std::int16_t> Reload();
    static std::vector<std::int16_t> Click();
    static std::vector<std::int16_t> Purchase();
    static std::vector<std::int16_t> Prize();
    static std::vector<std::int16_t> Victory();
    static std::vector<std::int16_t> Defeat();
    static std::vector<std::int16_t> Tune(int index);
};

}  // namespace soundgen
