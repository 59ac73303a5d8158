#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/shooting/PvpEventCtrl.h"
#include "uifw/widgets/Text.h"

class BoltActionSniperRifle;

// The training range's read-outs: rounds left, the wind and its arrow, and the last shot's
// score from the shot bus.
class RangeHud : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RangeHud";
    static void Describe(engine::FieldSet<RangeHud>& fields);

    engine::Handle<uifw::Text> ammoText;
    engine::Handle<uifw::Text> windText;
    engine::Handle<engine::Transform> windArrow;  // turned by minus the arrow angle about the screen normal
    engine::Handle<uifw::Text> scoreText;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPlayerBulletHit(std::string_view sender, const Pvp::BulletHitEventArgs& hit);
    void ShowAmmo();
    void ShowWind();

    engine::Handle<BoltActionSniperRifle> rifle_;
};
