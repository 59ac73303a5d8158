#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldTraits.h"
#include "engine/core/Math.h"

namespace engine {

class ContentLibrary;
class StateBehaviour;

// An animation state machine from content (content/animators/<name>.json):
// {
//   "parameters": [{"name": "Aim", "type": "bool", "default": false},
//                  {"name": "BreathingSpeed", "type": "float"}, {"name": "Inspect", "type": "trigger"}],
//   "layers": [{
//     "name": "Base", "weight": 1, "defaultState": "Idle",
//     "states": [{"name": "Aim In", "length": 0.5, "loop": false, "speed": 1,
//                 "events": [{"time": 0.5, "function": "OnAimed"}],
//                 "behaviours": [{"PlaySoundScript": {"soundClip": "aim"}}],
//                 "curves": [{"path": "Arms", "property": "localPosition",
//                             "keys": [[0, 0, 0, 0], [0.5, 0, 0.1, 0.2]]}]}],
//     "transitions": [{"from": "Idle", "to": "Aim In", "conditions": [{"parameter": "Aim", "mode": "if"}],
//                      "hasExitTime": false, "exitTime": 1}]
//   }]
// }
// Condition modes: "if", "ifNot" (bools and triggers), "greater", "less" (floats, with "threshold").
// "from" may be "Any" for a transition from every state (never into the state already current).
// Curve properties: "localPosition", "localEulerAngles" (three values), or "Type.field", a float
// field of a component on the object at `path` ("Camera.fieldOfView"; "fieldOfView" is short for
// it); keys are [time in seconds into the state, values...], interpolated linearly.
// Events run in time order; their times are normalised (0 the start of the state, 1 its end).
struct AnimatorController {
    struct Parameter {
        std::string name;
        enum class Type { Bool, Float, Trigger } type;
        float defaultValue = 0;
    };
    struct Event {
        float normalizedTime;
        std::string function;
    };
    struct Curve {
        std::string path;
        std::string property;
        std::vector<std::vector<float>> keys;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
        std::vector<Event> events;
        std::vector<Curve> curves;
        std::vector<nlohmann::json> behaviours;  // made into StateBehaviour objects per animator
    };
    struct Condition {
        std::string parameter;
        enum class Mode { If, IfNot, Greater, Less } mode;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "Any" for every state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Reading: nothing and an error naming the file and place when the description is wrong.
    static std::unique_ptr<AnimatorController> Parse(const std::string& name, const std::string& file,
                                                     const nlohmann::json& document, std::string& error);
    // content/animators/<name>.json through the library, read once; its behaviours are checked
    // against the registered behaviour types.
    static const AnimatorController* Find(const std::string& name, ContentLibrary& library, std::string& error);
    static std::string FileOf(const std::string& name) { return "animators/" + name + ".json"; }
};

using AnimatorControllerRef = AssetRef<const AnimatorController>;

}  // namespace engine
