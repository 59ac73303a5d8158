#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/TimedLine.h"

namespace Pvp {

// The words of the duel's score calls on its HUD: "You: 10 points" as the call sounds, and
// "Rival: miss" for a shot that scored nothing (which has no call), each for a few seconds.
class ShotCallCaption : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ShotCallCaption";
    static void Describe(engine::FieldSet<ShotCallCaption>& fields) { fields.Field("caption", &ShotCallCaption::caption); }

    static std::string Words(bool playersShot, int points);  // 0 points: a miss
    static constexpr float kShownSeconds = 2.5f;

    engine::Handle<uifw::Text> caption;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Say(std::string words);
    void SayMissesRecorded();

    int watcher_ = 0;
    uifw::TimedLine shownFor_;
    std::size_t seenPlayerShots_ = 0;
    std::size_t seenRivalShots_ = 0;
};

}  // namespace Pvp
