#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/ButtonBinding.h"

namespace engine {
class GameObject;
}

// The way from the menu to the training range and back. Entering loads the range over the menu
// and puts the menu's page away; leaving unloads the range, brings the page back and calls what
// the menu wants called on return (its state controller's BackToMenu).
class TrainingEntrance : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TrainingEntrance";
    static void Describe(engine::FieldSet<TrainingEntrance>& fields) {
        fields.Field("scene", &TrainingEntrance::scene)
            .Field("menuCanvas", &TrainingEntrance::menuCanvas)
            .Field("onLeave", &TrainingEntrance::onLeave)
            .Method("Enter", &TrainingEntrance::Enter)
            .Method("Leave", &TrainingEntrance::Leave);
    }

    // Each does nothing when the range is already where it would go.
    void Enter();
    void Leave();
    // The range is loaded or on its way in.
    bool isInside() const;

    std::string scene = "Range";
    engine::Handle<engine::GameObject> menuCanvas;  // hidden while the range is open
    std::vector<uifw::ButtonBinding> onLeave;
};
