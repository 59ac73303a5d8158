#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/views/View.h"
#include "uifw/widgets/ButtonBinding.h"

namespace uifw {

// Answers UI events as the navigation graph in content says: on each event, its steps in the
// authored order. The graph file (content/navigation.json):
//   {"events": {"Go To Home": [{"show": "Main Menu/Canvas/Home"}, {"hide": "Main Menu/Canvas/Store"},
//                              {"popup": "ToolTip"},
//                              {"call": {"target": "Main Menu/Loader", "component": "SceneLoader",
//                                        "method": "DestroyPveScene"}}]}}
// A screen may keep its events in a file of its own, content/navigation/<screen>.json, of the same
// shape: the graph reads them after its own file, and refuses an event that two files answer.
// Paths are object paths from a loaded scene's name down. The graph is read when the component
// starts; a step naming a missing object, component or operation fails the whole graph with a
// message naming the file and the step, and nothing is answered. So do events that send each
// other round and round through the operations they call (as the operations declare their
// sends): "Go To Home" calling MenuStateCtrl.BackToMenu, which sends "Go To Home" again.
class NavigationGraph : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "NavigationGraph";
    static void Describe(engine::FieldSet<NavigationGraph>& fields) { fields.Field("graphFile", &NavigationGraph::graphFile); }

    // Reading the graph again (tests, a content change); false, with the reason logged, when it
    // does not load.
    bool Load();
    // The steps of `event`, run now; false when the graph has none for it.
    bool Answer(std::string_view event);

    std::string graphFile = "navigation.json";  // below the content folder

    struct Step {
        enum class Kind { Show, Hide, Popup, Call };
        Kind kind = Kind::Call;
        engine::Handle<View> view;
        std::string popup;
        ButtonBinding call;
    };
    using Graph = std::map<std::string, std::vector<Step>, std::less<>>;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Graph graph_;
    int answererId_ = 0;
};

}  // namespace uifw
