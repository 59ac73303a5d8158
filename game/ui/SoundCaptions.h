#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/TimedLine.h"

// Captions of the sounds that carry meaning, while the player has them on: in the campaign and
// on the range the score call ("Score call: 10 points") and a shot that scored nothing ("Miss");
// in a duel, whose HUD already words each call and miss, the end of each turn ("Your turn is
// over", "Time is up: your turn is over", "The rival's turn is over"). Each shows on `line` for
// a few seconds.
class SoundCaptions : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SoundCaptions";
    static void Describe(engine::FieldSet<SoundCaptions>& fields) { fields.Field("line", &SoundCaptions::line); }

    // The words of each caption, as keys of the language tables ("{0}" the points).
    static std::string_view ScoreCallPattern(int points);
    static std::string_view TurnEndWords(bool playersTurn, bool timeRanOut);
    static constexpr std::string_view kMissWords = "Miss";
    static constexpr float kShownSeconds = 3;

    engine::Handle<uifw::Text> line;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool InDuel();
    void SayTurnsEnded();
    void Say(std::string_view pattern, std::vector<std::string> arguments = {});

    int scoreWatcher_ = 0;
    int hitWatcher_ = 0;
    uifw::TimedLine shownFor_;
    std::size_t seenPlayerShots_ = 0;
    std::size_t seenRivalShots_ = 0;
};
