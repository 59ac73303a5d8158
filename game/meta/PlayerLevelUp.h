#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/audio/MenuReturnListener.h"
#include "uifw/views/View.h"
#include "uifw/widgets/Text.h"

// On the main menu: credits the pending experience (GameData.PlayerExperience) once the player
// is back on a menu page, climbing the level ladder (ReadCSV.playerSetUpList) and paying each
// passed level's diamonds with a level-up window. The windows of several levels passed at once
// show one after another, each saying the level it reached. What was credited shows for a few
// seconds beside the player's level ("+45 XP"). The ladder's last row is as far as a player climbs.
class PlayerLevelUp : public engine::Component, private MenuReturnListener {
public:
    static constexpr std::string_view kTypeName = "PlayerLevelUp";
    static void Describe(engine::FieldSet<PlayerLevelUp>& fields) {
        fields.Field("levelUp", &PlayerLevelUp::levelUp)
            .Field("loseNameList", &PlayerLevelUp::loseNameList)
            .Field("time", &PlayerLevelUp::time)
            .Field("gainText", &PlayerLevelUp::gainText);
    }

    // Crediting: the diamonds of the levels passed, the level and the experience stored in it
    // are one store transaction; the sum of the experience stops at the int range.
    void AddExperience(int experience);
    // Pays ladder row `rewardIndex`'s reward and queues its window; a row that is not "Gem" pays nothing.
    void GetReward(int rewardIndex);
    // At least one of the menu views is visible.
    bool LostName() const;

    // PlayerLevelUp.isShow, read-only.
    static void RegisterInspectables();

    // Armed by each return to the main menu (AudioControl.InToMainRoom), cleared by each crediting.
    static inline bool isShow = false;

    engine::TemplateRef levelUp;  // the window, carrying a LevelUpConfig
    std::vector<engine::Handle<uifw::View>> loseNameList;
    float time = 0;  // engine time of the next check
    engine::Handle<uifw::Text> gainText;  // the experience just credited, for a few seconds

    static constexpr int kFirstPendingExperience = 50;
    static constexpr const char* kMissingWindowWarning = "请拖入需要弹出的升级窗口。";
    static constexpr float kGainShownSeconds = 4;
    static void SayReached(uifw::Text& text, int level);  // "You reached level 5"

protected:
    void Awake() override;  // listens for the returns to the menu
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct LevelUpWindow {
        int reachedLevel;
        std::string reward;  // "+10"
    };

    void OnMenuReturn() override;  // back on the menu: the pending experience may be credited
    void Check();
    void ShowNextWindow();
    engine::Routine ShowGain(int experience);

    std::vector<LevelUpWindow> waitingWindows_;  // the windows that come next
    bool windowOpen_ = false;
    bool toldTopOfLadder_ = false;
};
