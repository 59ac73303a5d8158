#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// An arsenal item that opens at a player level: until then its cover lies over it, takes the
// presses meant for the item and says in a tool tip what it says on it ("Unlock at Level 30");
// once the player has reached the level the cover goes for good. The cover is shown with its
// text by the main menu's lock overlays (InternetDetection).
class PlayerLevelLock : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PlayerLevelLock";
    static void Describe(engine::FieldSet<PlayerLevelLock>& fields) {
        fields.Field("requiredLevel", &PlayerLevelLock::requiredLevel)
            .Field("cover", &PlayerLevelLock::cover)
            .Method("SayLocked", &PlayerLevelLock::SayLocked);
    }

    // The cover's press: the tool tip with the cover's own words.
    void SayLocked();
    bool IsLocked() const;

    int requiredLevel = 0;
    engine::Handle<engine::GameObject> cover;

protected:
    void Update() override;
};
