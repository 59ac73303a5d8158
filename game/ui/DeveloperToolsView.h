#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The tools meant for the game's developers (the range's frame counter and aim sliders) show
// only while the player's setting "Developer tools" is on; a new player's is off.
class DeveloperToolsView : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DeveloperToolsView";
    static void Describe(engine::FieldSet<DeveloperToolsView>& fields) { fields.Field("tools", &DeveloperToolsView::tools); }

    std::vector<engine::Handle<engine::GameObject>> tools;

protected:
    void Awake() override { ShowTools(); }
    void Update() override { ShowTools(); }

private:
    void ShowTools();
};
