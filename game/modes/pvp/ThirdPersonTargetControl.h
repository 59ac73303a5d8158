#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Pvp {

// The duel target as the rival sees it: every point tagged "TargetPoint", sorted by difficulty
// level when the component first becomes active, and the rival's shot, which lands on one point
// of the level in use (ModeCtrl::aiLevel) chosen uniformly at random and leaves a bullet hole
// there for 10 s. One in the duel scene.
class ThirdPersonTargetControl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ThirdPersonTargetControl";
    static constexpr std::string_view kPointTag = "TargetPoint";
    static constexpr float kHoleSeconds = 10;
    static void Describe(engine::FieldSet<ThirdPersonTargetControl>& fields);

    using PointList = std::vector<engine::Handle<engine::GameObject>>;

    // The rival's shot
    // Places the shot on a point of level ModeCtrl::aiLevel and sets `score` to the point's.
    // A level with no point left (an authoring fault) logs it and scores 0 with no hole, so the
    // duel still goes on.
    void BulletHole();

    // Levels
    // The sorted points of a level counted from 1; none outside 1 to 7.
    const PointList* LevelPoints(int level) const;

    PointList points;
    PointList levelOnePoints;
    PointList levelTwoPoints;
    PointList levelThreePoints;
    PointList levelFourPoints;
    PointList levelFivePoints;
    PointList levelSixPoints;
    PointList levelSevenPoints;
    PointList tempLevelPoints;
    int score = 0;
    engine::TemplateRef bulletTrace;

protected:
    void Start() override;

private:
    void SortPoints();
    void MakeHole(engine::GameObject& point) const;
};

}  // namespace Pvp
