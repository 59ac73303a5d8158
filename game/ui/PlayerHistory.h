#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uifw/widgets/ProgressBar.h"
#include "uifw/widgets/Text.h"

// The profile page's history: the player's level, the experience bar with its numbers ("35 / 100")
// and one row per duel, rebuilt on every visit.
class PlayerHistory : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PlayerHistory";
    static void Describe(engine::FieldSet<PlayerHistory>& fields);

    // Appends rows without removing earlier ones, so ClearChildText has to run between two calls.
    // A null argument adds nothing.
    void SpawenChildText(engine::GameObject* parent, const engine::Template* child);
    void ClearChildText();

    engine::Handle<uifw::Text> NameText;
    engine::Handle<uifw::Text> LevelText;
    engine::TemplateRef childPrefab;
    engine::Handle<engine::GameObject> historyParent;
    std::vector<engine::Handle<engine::GameObject>> childList;
    engine::Handle<uifw::ProgressBar> progressor;
    engine::Handle<uifw::Text> progressText;  // the experience within the level, over what it needs

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLevel();
    void ShowExperience();
    void Warn(std::string_view missing) const;
};
