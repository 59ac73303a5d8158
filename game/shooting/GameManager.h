#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// The match manager of a mode scene. Its core is the fire permission: whether the player may
// raise the rifle and shoot. `single` is never empty: before the first mode scene and between
// scenes it is an object that is not a live match manager.
class GameManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    static void Describe(engine::FieldSet<GameManager>& fields) { fields.Field("isFire", &GameManager::isFire); }

    // The current match manager
    static GameManager& single();
    bool IsLive() const;  // a component of a loaded scene, not the stand-in

    // Battle history: appends a finished duel (rival's name, player's total, rival's total) and
    // writes the history file at once, or, inside a store transaction (the settlement's), as soon
    // as it has committed.
    void AddHistory(const std::string& enemyName, int scores, int enemyScores);

    static void RegisterInspectables();

    bool isFire = false;

protected:
    void Awake() override;
    void OnEnable() override;  // the music fades out for the match
    void Start() override;
    void OnDestroy() override;  // and the menu's comes back
};
