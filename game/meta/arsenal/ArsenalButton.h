#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

class ArsenalSystem;
class StoreUIControl;

// One item of the weapon or the scope panel: a rifle or a scope by index, with its price and
// currency. While locked a cover lies over it, whose press selects it for purchase; once owned,
// a press equips it. Its in-use mark follows the equipped index every frame.
class ArsenalButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ArsenalButton";
    static void Describe(engine::FieldSet<ArsenalButton>& fields);

    // Presses
    // A locked item: shows its price badge, price, name and model, and selects it for purchase.
    void LockButtonFunction();
    // An owned item: equips it (logging "Equiping W: " and "Equiping S: " with the equipped
    // indices) and shows its name and model. A press on an item still locked changes nothing.
    void UnlockedButtonFunction();
    // Shows the purchase button, the statistics, the big name's holder and the highlight.
    void TurnOnTopFunction();

    // Every frame: the cover hides once the item is owned (nothing shows it again), and the
    // in-use mark shows exactly while the item is the equipped one of its panel.
    void UnLock();
    void SwitchSprite();

    engine::Handle<uifw::Button> lockButton;
    engine::Handle<uifw::Button> buyButton;
    engine::Handle<uifw::Text> gunName;
    engine::Handle<engine::GameObject> stat;
    engine::Handle<engine::GameObject> bigNameParent;
    engine::Handle<engine::GameObject> light;
    engine::Handle<uifw::Text> bigGunName;
    engine::Handle<uifw::Text> gunValueDisplay;
    engine::Handle<uifw::Image> buyButtonCoin;
    engine::Handle<uifw::Image> buyButtonDiamond;
    engine::Handle<ArsenalSystem> arsenalSystem;
    engine::Handle<engine::GameObject> inUse;
    int gunValue = 2000;
    bool isCoin = true;
    int gunIndex = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void HideBadges();
    void ShowOnly(int modelIndex);  // of the viewer's models
    void ShowPanelParts();  // the statistics, the big name's holder and the highlight

    engine::Handle<StoreUIControl> store_;  // the page whose open panel says what this item is
};
