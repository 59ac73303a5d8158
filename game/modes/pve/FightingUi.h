#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "uifw/widgets/ProgressBar.h"
#include "uifw/widgets/Text.h"

namespace Pve {

struct LevelAsset;

// The campaign level's heads-up display: the winning score, the kind of limit and what is left
// of it, the wind, the running score and the star progress bar with its three marks.
class FightingUi : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FightingUi";
    static void Describe(engine::FieldSet<FightingUi>& fields);

    // The HUD of the level being played; set when it first becomes active.
    static inline engine::Handle<FightingUi> Instance;

    // Read-outs
    // Sets everything up for the current level and draws the level's wind.
    void InitUi();
    // The running score and the star bar.
    void UpdateScore(int totalScore);
    // The bullets or seconds left.
    void UpdateProgress(std::string_view text);

    // The HUD's pause button: opens the pause popup.
    void Pause();

    // Where a score puts the star bar (0 to 1): linear from 0 to the first mark at star1Cond,
    // between the marks from one star score to the next, full from star3Cond on.
    static float StarProgress(int score, const LevelAsset& level, float t1, float t2, float t3);

    engine::Handle<uifw::Text> targetScore;
    engine::Handle<uifw::Text> modeTitle;
    engine::Handle<uifw::Text> progressText;
    engine::Handle<uifw::Text> windStrengthText;
    engine::Handle<engine::Transform> windAnchor;  // the wind arrow, turned about the screen normal
    engine::Handle<uifw::ProgressBar> progressor;
    engine::Handle<uifw::Text> displayText1;  // the running score
    engine::Handle<uifw::Text> displayText2;  // "/" and the winning score
    float star1Threshold = 0.3f;
    float star2Threshold = 0.6f;
    float star3Threshold = 1.0f;

protected:
    void OnEnable() override;
};

}  // namespace Pve
