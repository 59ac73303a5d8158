/*
 * Turns a controller's JSON document into an AnimatorController whose names and ranges are
 * checked, so the runtime can resolve them without handling gaps. Parameters are read before
 * layers, and a layer's states before its transitions, because each step looks up names read
 * earlier. The helpers carry a path to the value at hand; the first fault throws it in a
 * ParseFault, which Parse turns into an error text and a null result. Find supplies this as the
 * loader for the content library and also tries out the state behaviours.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside Parse only: where in the document, and what is wrong there.
struct ParseFault {
    // Path of the faulty value, such as layers[0].states[2].name; empty for the document itself.
    std::string where;
    std::string what;
};

// Marked noreturn so that functions which end in a fault, such as FindParameter, need no return
// value after it.
[[noreturn]] void Fail(const std::string& where, std::string what) { throw ParseFault{where, std::move(what)}; }

// Leaves out the dot at the top level: an empty path and "layers" give "layers", while "layers[0]"
// and "name" give "layers[0].name".
std::string Member(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Indices count from 0, as in the document's own lists.
std::string Element(const std::string& where, std::size_t index) { return where + "[" + std::to_string(index) + "]"; }

// Refuses keys outside the list, so a misspelt optional key fails the load instead of silently
// leaving the default in force. A missing key is not noticed here; Require sees to that.
void ExpectObject(const json& value, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!value.is_object()) Fail(where, "expected an object, found " + JsonTypeName(value));
    for (const auto& [key, member] : value.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(Member(where, key), "unknown key");
}

// Null means the key is absent. A key written with a JSON null is still found, and then fails the
// type check of whichever reader asked for it.
const json* Lookup(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Reports the enclosing object's path, as the missing member has no value to point at.
const json& Require(const json& object, std::string_view key, const std::string& where) {
    const json* found = Lookup(object, key);
    if (!found) Fail(where, "missing \"" + std::string(key) + "\"");
    return *found;
}

float NumberValue(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "expected a number, found " + JsonTypeName(value));
    const double number = value.get<double>();
    // Tested as a double before the cast, since a value beyond float's range, such as 1e39, has no
    // defined conversion to float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(where, "number out of range");
    return static_cast<float>(number);
}

// The fallback applies to an absent key alone; a value of the wrong type is a fault.
float Number(const json& object, std::string_view key, const std::string& where, float fallback) {
    const json* found = Lookup(object, key);
    return found ? NumberValue(*found, Member(where, key)) : fallback;
}

// Takes JSON booleans only, so 0 and 1 are refused.
bool Bool(const json& object, std::string_view key, const std::string& where, bool fallback) {
    const json* found = Lookup(object, key);
    if (!found) return fallback;
    if (!found->is_boolean()) Fail(Member(where, key), "expected true or false, found " + JsonTypeName(*found));
    return found->get<bool>();
}

std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "expected a string, found " + JsonTypeName(value));
    return value.get<std::string>();
}

// The key is required and its text must not be empty, which suits names that other entries refer
// to.
std::string Name(const json& object, std::string_view key, const std::string& where) {
    std::string name = Text(Require(object, key, where), Member(where, key));
    if (name.empty()) Fail(Member(where, key), "must not be empty");
    return name;
}

// An absent list reads as empty. The shared static array lets this return a reference either way;
// callers that need an entry test for emptiness themselves.
const json& List(const json& object, std::string_view key, const std::string& where) {
    static const json empty = json::array();
    const json* found = Lookup(object, key);
    if (!found) return empty;
    if (!found->is_array()) Fail(Member(where, key), "expected a list, found " + JsonTypeName(*found));
    return *found;
}

using Parameter = AnimatorController::Parameter;
using State = AnimatorController::State;
using Curve = AnimatorController::Curve;
using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;
using Layer = AnimatorController::Layer;

Parameter ReadParameter(const json& value, const std::string& where) {
    ExpectObject(value, where, {"name", "type", "default"});
    // Bool is a placeholder until the type has been read below.
    Parameter parameter{Name(value, "name", where), Parameter::Type::Bool, 0};
    const std::string type = Text(Require(value, "type", where), Member(where, "type"));
    if (type == "bool") parameter.type = Parameter::Type::Bool;
    else if (type == "float") parameter.type = Parameter::Type::Float;
    else if (type == "trigger") parameter.type = Parameter::Type::Trigger;
    else Fail(Member(where, "type"), "unknown type \"" + type + "\" (bool, float or trigger)");
    // The default must suit the type: true is refused for a float, and 1 for a bool. A trigger
    // with the default true starts out set, so it can let a transition through at the first
    // evaluation.
    if (parameter.type == Parameter::Type::Float) parameter.defaultValue = Number(value, "default", where, 0);
    else parameter.defaultValue = Bool(value, "default", where, false) ? 1.0f : 0.0f;
    return parameter;
}

// The number of values after the time in each key of a property's curve.
std::size_t ValuesPerKey(const std::string& property, const std::string& where) {
    if (property == "localPosition" || property == "localEulerAngles") return 3;
    const std::size_t dot = property.find('.');
    // Asks for exactly one dot with text on both sides: "Camera.fieldOfView" passes, while
    // "Camera.", ".fieldOfView" and "a.b.c" fail.
    if (dot == std::string::npos || dot == 0 || dot + 1 == property.size() ||
        property.find('.', dot + 1) != std::string::npos)
        Fail(where, "unknown property \"" + property + "\" (localPosition, localEulerAngles or Type.field)");
    return 1;
}

Curve ReadCurve(const json& value, const std::string& where) {
    ExpectObject(value, where, {"path", "property", "keys"});
    Curve curve;
    if (const json* path = Lookup(value, "path")) curve.path = Text(*path, Member(where, "path"));
    curve.property = Name(value, "property", where);
    // The short form is rewritten before the property is checked, because ValuesPerKey refuses a
    // name without a dot.
    if (curve.property == "fieldOfView") curve.property = "Camera.fieldOfView";
    const std::size_t values = ValuesPerKey(curve.property, Member(where, "property"));
    const json& keys = List(value, "keys", where);
    if (keys.empty()) Fail(Member(where, "keys"), "a curve needs at least one key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = Element(Member(where, "keys"), i);
        // The time comes first, then the values: a localPosition key has four numbers, such as
        // [0.5, 1, 2, 3], and a field key has two.
        if (!keys[i].is_array() || keys[i].size() != values + 1)
            Fail(at, "expected [time, " + std::to_string(values) + (values == 1 ? " value]" : " values]"));
        std::vector<float> key;
        for (std::size_t k = 0; k < keys[i].size(); ++k) key.push_back(NumberValue(keys[i][k], Element(at, k)));
        // Equal times are accepted, so two keys can share a moment; only a step back in time
        // fails.
        if (!curve.keys.empty() && key[0] < curve.keys.back()[0]) Fail(at, "keys must be in time order");
        curve.keys.push_back(std::move(key));
    }
    return curve;
}

State ReadState(const json& value, const std::string& where) {
    ExpectObject(value, where, {"name", "length", "loop", "speed", "events", "behaviours", "curves"});
    State state;
    state.name = Name(value, "name", where);
    // ReadTransition and the animator read this name in "from" as a wildcard, so a state called
    // that could not be addressed.
    if (state.name == "Any") Fail(Member(where, "name"), "\"Any\" stands for every state and cannot name one");
    state.length = Number(value, "length", where, 1);
    // Normalised time is seconds divided by this length, so 0 must not get through.
    if (state.length <= 0) Fail(Member(where, "length"), "expected a length above 0 seconds");
    state.loop = Bool(value, "loop", where, false);
    state.speed = Number(value, "speed", where, 1);
    const json& events = List(value, "events", where);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = Element(Member(where, "events"), i);
        ExpectObject(events[i], at, {"time", "function"});
        const float time = NumberValue(Require(events[i], "time", at), Member(at, "time"));
        // There is no upper limit: in a state of length 2 that does not loop, an event at 1.5 is
        // due after 3 seconds.
        if (time < 0) Fail(Member(at, "time"), "expected a normalised time of 0 or more");
        state.events.push_back({time, Name(events[i], "function", at)});
    }
    // The animator sends events in list order, so they are sorted by time here; the stable sort
    // keeps events at the same time in document order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.normalizedTime < b.normalizedTime; });
    const json& behaviours = List(value, "behaviours", where);
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        const json& behaviour = behaviours[i];
        // Only the shape is checked here: one member, whose key names the type and whose value
        // holds the fields. CheckBehaviours finds out whether they fit.
        if (!behaviour.is_object() || behaviour.size() != 1 || !behaviour.begin()->is_object())
            Fail(Element(Member(where, "behaviours"), i), "expected {\"TypeName\": {fields}}");
        // Kept as JSON because each animator later makes its own instance from it.
        state.behaviours.push_back(behaviour);
    }
    const json& curves = List(value, "curves", where);
    for (std::size_t i = 0; i < curves.size(); ++i)
        state.curves.push_back(ReadCurve(curves[i], Element(Member(where, "curves"), i)));
    return state;
}

// The reference points into the caller's vector, so it must not outlive a change to that vector.
const Parameter& FindParameter(const std::vector<Parameter>& parameters, const std::string& name,
                               const std::string& where) {
    for (const Parameter& parameter : parameters)
        if (parameter.name == name) return parameter;
    Fail(where, "no parameter \"" + name + "\"");
}

Condition ReadCondition(const json& value, const std::string& where, const std::vector<Parameter>& parameters) {
    ExpectObject(value, where, {"parameter", "mode", "threshold"});
    Condition condition{Name(value, "parameter", where), Condition::Mode::If, 0};
    const Parameter& parameter = FindParameter(parameters, condition.parameter, Member(where, "parameter"));
    const std::string mode = Text(Require(value, "mode", where), Member(where, "mode"));
    const bool isFloat = parameter.type == Parameter::Type::Float;
    // Ties the mode to the parameter's type: if and ifNot go with bools and triggers, greater and
    // less with floats. The animator's Holds depends on this, as it compares plain floats without
    // looking at the type.
    if (mode == "if" && !isFloat) condition.mode = Condition::Mode::If;
    else if (mode == "ifNot" && !isFloat) condition.mode = Condition::Mode::IfNot;
    else if (mode == "greater" && isFloat) condition.mode = Condition::Mode::Greater;
    else if (mode == "less" && isFloat) condition.mode = Condition::Mode::Less;
    else
        Fail(Member(where, "mode"), "\"" + mode + "\" does not fit the " + (isFloat ? "float" : "bool or trigger") +
                                        " parameter \"" + parameter.name + "\" (" +
                                        (isFloat ? "greater or less" : "if or ifNot") + ")");
    // Accepted with any mode, though if and ifNot make no use of it.
    condition.threshold = Number(value, "threshold", where, 0);
    return condition;
}

bool HasState(const Layer& layer, const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(), [&](const State& s) { return s.name == name; });
}

// Needs the layer's complete list of states and the controller's parameters, as each name is
// looked up in them.
Transition ReadTransition(const json& value, const std::string& where, const Layer& layer,
                          const std::vector<Parameter>& parameters) {
    ExpectObject(value, where, {"from", "to", "conditions", "hasExitTime", "exitTime"});
    Transition transition;
    transition.from = Name(value, "from", where);
    // The wildcard is allowed as a source alone. As a target it fails the check below, since no
    // state can have that name.
    if (transition.from != "Any" && !HasState(layer, transition.from))
        Fail(Member(where, "from"), "no state \"" + transition.from + "\" in this layer");
    transition.to = Name(value, "to", where);
    if (!HasState(layer, transition.to)) Fail(Member(where, "to"), "no state \"" + transition.to + "\" in this layer");
    const json& conditions = List(value, "conditions", where);
    for (std::size_t i = 0; i < conditions.size(); ++i)
        transition.conditions.push_back(
            ReadCondition(conditions[i], Element(Member(where, "conditions"), i), parameters));
    transition.hasExitTime = Bool(value, "hasExitTime", where, false);
    // Defaults to 1, one full pass of the state. It is kept even without hasExitTime, where it has
    // no effect.
    transition.exitTime = Number(value, "exitTime", where, 1);
    return transition;
}

Layer ReadLayer(const json& value, const std::string& where, std::size_t index, const std::vector<Parameter>& parameters) {
    ExpectObject(value, where, {"name", "weight", "defaultState", "states", "transitions"});
    Layer layer;
    // The made-up name counts from 0, so the first unnamed layer is "Layer 0". A name that is
    // present but empty is a fault and does not fall back.
    layer.name = Lookup(value, "name") ? Name(value, "name", where) : "Layer " + std::to_string(index);
    layer.weight = Number(value, "weight", where, 1);
    const json& states = List(value, "states", where);
    // Also guards the call of front() below, which needs at least one state.
    if (states.empty()) Fail(Member(where, "states"), "a layer needs at least one state");
    for (std::size_t i = 0; i < states.size(); ++i) {
        State state = ReadState(states[i], Element(Member(where, "states"), i));
        // Lookups by name stop at the first match, so a second state of the same name could never
        // be reached.
        if (HasState(layer, state.name))
            Fail(Member(Element(Member(where, "states"), i), "name"), "a second state \"" + state.name + "\"");
        layer.states.push_back(std::move(state));
    }
    // Without a defaultState the first state listed is the one to start in.
    layer.defaultState = Lookup(value, "defaultState") ? Name(value, "defaultState", where) : layer.states.front().name;
    if (!HasState(layer, layer.defaultState))
        Fail(Member(where, "defaultState"), "no state \"" + layer.defaultState + "\" in this layer");
    // Read after all states, so a transition can lead to a state listed later. Document order is
    // kept, because the animator takes the first transition that holds.
    const json& transitions = List(value, "transitions", where);
    for (std::size_t i = 0; i < transitions.size(); ++i)
        layer.transitions.push_back(
            ReadTransition(transitions[i], Element(Member(where, "transitions"), i), layer, parameters));
    return layer;
}

// Fills the controller as it goes, so a fault leaves it partly filled; Parse then discards it.
void ReadController(const json& document, AnimatorController& controller) {
    ExpectObject(document, "", {"parameters", "layers"});
    const json& parameters = List(document, "parameters", "");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        Parameter parameter = ReadParameter(parameters[i], Element("parameters", i));
        // Compared with the parameters already accepted, so the path in the fault is that of the
        // second one.
        for (const Parameter& earlier : controller.parameters)
            if (earlier.name == parameter.name)
                Fail(Element("parameters", i) + ".name", "a second parameter \"" + parameter.name + "\"");
        controller.parameters.push_back(std::move(parameter));
    }
    const json& layers = List(document, "layers", "");
    if (layers.empty()) Fail("layers", "a controller needs at least one layer");
    // By now the parameters are complete, so a condition in any layer can name any of them.
    for (std::size_t i = 0; i < layers.size(); ++i)
        controller.layers.push_back(ReadLayer(layers[i], Element("layers", i), i, controller.parameters));
}

// Makes each behaviour once, so a wrong type or field fails the load instead of every animator.
bool CheckBehaviours(const AnimatorController& controller, ContentLibrary& library, const std::string& file,
                     std::string& error) {
    LoadContext context(library, file);
    for (std::size_t l = 0; l < controller.layers.size(); ++l) {
        const Layer& layer = controller.layers[l];
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            for (std::size_t b = 0; b < layer.states[s].behaviours.size(); ++b) {
                std::string fault;
                // The instance is dropped at once, as only success or failure matters here.
                if (!StateBehaviourRegistry::Create(layer.states[s].behaviours[b], context, fault)) {
                    // Builds a path in the same form as the parser's, such as
                    // layers[0].states[1].behaviours[0], and the first fault ends the check.
                    error = file + ": " + Element(Element(Element("layers", l) + ".states", s) + ".behaviours", b) +
                            ": " + fault;
                    return false;
                }
            }
    }
    return true;
}

}  // namespace

// Returns null and sets the error on a fault, and leaves the error untouched on success.
// Behaviours are checked for shape only, since making them needs the content library that Find
// has.
std::unique_ptr<AnimatorController> AnimatorController::Parse(const std::string& name, const std::string& file,
                                                              const nlohmann::json& document, std::string& error) {
    auto controller = std::make_unique<AnimatorController>();
    controller->name = name;
    try {
        ReadController(document, *controller);
    } catch (const ParseFault& fault) {
        // Reads like "file: layers[0].name: must not be empty"; the middle part is left out for a
        // fault at the top of the document.
        error = file + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.what;
        return nullptr;
    }
    return controller;
}

// Looks the controller up by its file and passes a loader that reads, parses and then tries the
// behaviours. Whichever step fails has filled in the fault, and null is returned.
const AnimatorController* AnimatorController::Find(const std::string& name, ContentLibrary& library,
                                                   std::string& error) {
    return library.FindAsset<AnimatorController>(
        FileOf(name), error, [&](const std::string& file, std::string& fault) -> std::unique_ptr<AnimatorController> {
            const auto document = ContentLibrary::ReadJson(file, fault);
            if (!document) return nullptr;
            auto controller = Parse(name, file, *document, fault);
            // The order matters: CheckBehaviours dereferences the controller, so a failed parse
            // must end the test first.
            if (!controller || !CheckBehaviours(*controller, library, file, fault)) return nullptr;
            return controller;
        });
}

}  // namespace engine
