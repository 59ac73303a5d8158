#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

namespace UiCtrl::Popup {

// The duel's settlement. When it first shows it works out the payout from the result and the
// room's fee, pays it, closes the duel's entry and writes the duel into the battle history, all
// in one store transaction (the history file follows once it has committed), and sends
// "AcvPVPRoom{id}", before the player presses anything; then an interstitial. A claim goes back
// to the rooms; a claim after a rewarded video first pays the coins a second time.
class PvpSettlementPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PvpSettlementPopup";
    static void Describe(engine::FieldSet<PvpSettlementPopup>& fields) {
        fields.Field("coinText", &PvpSettlementPopup::coinText)
            .Field("coinDoubleText", &PvpSettlementPopup::coinDoubleText)
            .Field("expText", &PvpSettlementPopup::expText)
            .Field("_coins", &PvpSettlementPopup::_coins)
            .Field("_exp", &PvpSettlementPopup::_exp)
            .Method("Claim", &PvpSettlementPopup::Claim)
            .Method("RvClaim", &PvpSettlementPopup::RvClaim)
            .Method("ShowBanner", &PvpSettlementPopup::ShowBanner)
            .Method("HideBanner", &PvpSettlementPopup::HideBanner);
    }

    // Win: twice the fee and the player's total as experience; draw: the fee and half the
    // total; fail: nothing. Sums stop at the int range (SaturatingSum). Settles once.
    void Settle();
    // The buttons. Once either has claimed, both do nothing: a press while the popup hides, or a
    // video's reward arriving after a plain claim, adds nothing.
    void Claim();
    void RvClaim();
    // Bound to the popup's show and hide: the medium banner.
    void ShowBanner();
    void HideBanner();

    engine::Handle<uifw::Text> coinText;
    engine::Handle<uifw::Text> coinDoubleText;
    engine::Handle<uifw::Text> expText;
    int _coins = 0;
    int _exp = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void PayTheVideosDouble();

    bool settled_ = false;
    bool claimed_ = false;
};

}  // namespace UiCtrl::Popup
