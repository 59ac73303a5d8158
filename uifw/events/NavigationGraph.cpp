/*
 * Reads which steps answer a UI event and runs them when the event comes. OnEnable registers
 * Answer with UiEvents and OnDisable withdraws it; Start calls Load, and until a load has filled
 * graph_ Answer returns false. Load gathers the files into a local graph, looks for events that
 * send each other in a circle, binds the object paths, and hands the graph to graph_ if all of
 * that succeeded. The reading and checking helpers return an error text, where an empty one means
 * success.
 */
#include "uifw/events/NavigationGraph.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "engine/core/World.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "uifw/ObjectPath.h"
#include "uifw/events/EventCycleSearch.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace uifw {
namespace {

constexpr const char* kScreenEventsFolder = "navigation";

// Fills `step` from an object whose single key picks the kind. The readers for views and calls
// write into the step's own fields and get the context, where paths to objects are kept for
// BindPaths to resolve later.
std::string ReadStep(const nlohmann::json& j, NavigationGraph::Step& step, engine::LoadContext& context) {
    using Kind = NavigationGraph::Step::Kind;
    // Two steps need two entries in the list: the keys of a JSON object have no order that could
    // say which runs first.
    if (!j.is_object() || j.size() != 1) return "a step is {\"show\"|\"hide\"|\"popup\"|\"call\": ...}";
    const std::string key = j.begin().key();
    const nlohmann::json& value = j.begin().value();
    if (key == "show" || key == "hide") {
        step.kind = key == "show" ? Kind::Show : Kind::Hide;
        if (!value.is_string()) return key + ": expected the path of a view";
        return engine::FieldTraits<engine::Handle<View>>::Read(value, step.view, context);
    }
    if (key == "popup") {
        step.kind = Kind::Popup;
        if (!value.is_string()) return "popup: expected a popup name";
        step.popup = value.get<std::string>();
        return {};
    }
    if (key == "call") {
        step.kind = Kind::Call;
        return engine::FieldTraits<ButtonBinding>::Read(value, step.call, context);
    }
    return "unknown step \"" + key + "\"";
}

// Builds the graph from the document; the error names the place.
std::string ReadGraph(const nlohmann::json& document, NavigationGraph::Graph& graph, engine::LoadContext& context) {
    if (!document.is_object() || !document.contains("events") || !document["events"].is_object())
        return context.Where("") + "a graph is an object with \"events\"";
    for (const auto& [event, steps] : document["events"].items()) {
        context.PushPlace("events[\"" + event + "\"]");
        if (!steps.is_array()) return context.Where("") + "expected a list of steps";
        // Sized first: references are bound into the steps where they stay.
        std::vector<NavigationGraph::Step>& list = graph[event];
        list.resize(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            context.PushPlace("[" + std::to_string(i) + "]");
            // The place has to be still pushed when Where builds the message. After an error the
            // places stay on the context, which does no harm as Load then makes no further use of
            // it.
            if (auto error = ReadStep(steps[i], list[i], context); !error.empty()) return context.Where("") + error;
            context.PopPlace();
        }
        context.PopPlace();
    }
    return {};
}

// The graph's file, then the screens' own files of events (navigation/*.json, by name).
std::vector<std::string> GraphFiles(const std::string& graphFile) {
    std::vector<std::string> files{graphFile};
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(engine::AppPaths::ContentDirectory()) / kScreenEventsFolder;
    std::vector<std::string> screens;
    // With the error code passed in, a missing folder gives an empty iteration instead of an
    // exception, and the graph's own file is then read alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            screens.push_back(std::string(kScreenEventsFolder) + "/" + entry.path().filename().string());
    // Directory order is unspecified. Sorting fixes the order of reading, and with it which of two
    // files answering the same event is named in the error.
    std::sort(screens.begin(), screens.end());
    files.insert(files.end(), screens.begin(), screens.end());
    return files;
}

// Adds a file's events to the graph; an event that another file answers already is refused.
std::string ReadGraphPart(const nlohmann::json& document, NavigationGraph::Graph& graph, engine::LoadContext& context) {
    // Read apart from the shared graph, because ReadGraph writes to graph[event] and would
    // overwrite the steps of an earlier file before the duplicate could be noticed.
    NavigationGraph::Graph part;
    if (std::string error = ReadGraph(document, part, context); !error.empty()) return error;
    for (auto& [event, steps] : part) {
        if (graph.contains(event)) return context.Where("") + "the event \"" + event + "\" is answered by another file already";
        // Moving the vector hands over its storage, so the steps keep their addresses and the
        // pending bindings still reach them. A copy would leave those bindings pointing at
        // destroyed steps.
        graph.emplace(event, std::move(steps));
    }
    return {};
}

// How the graph's events lead to one another, through the sends the called operations declare.
EventLinks EventLinksOf(const NavigationGraph::Graph& graph) {
    EventLinks links;
    for (const auto& [event, steps] : graph)
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const NavigationGraph::Step& step = steps[i];
            // Show, hide and popup steps add no links, so a circle that closes through one of them
            // is not found here.
            if (step.kind != NavigationGraph::Step::Kind::Call) continue;
            const engine::ComponentType* type = engine::TypeRegistry::Find(step.call.component);
            const engine::InspectValue* argument = step.call.argument ? &*step.call.argument : nullptr;
            // The argument is passed along because what a method sends can depend on it. Sent
            // events that the graph doesn't answer are left out, since they lead no further.
            for (const std::string& sent : type ? type->SendsOf(step.call.method, argument) : std::vector<std::string>{})
                if (graph.contains(sent))
                    links[event].push_back({event, sent,
                                            "events[\"" + event + "\"][" + std::to_string(i) + "] calls " +
                                                step.call.component + "." + step.call.method + ", which sends \"" +
                                                sent + "\""});
        }
    return links;
}

// Events that send each other round and round would be answered without end within one frame.
std::string CheckEventCycles(const NavigationGraph::Graph& graph, engine::LoadContext& context) {
    const EventLinks links = EventLinksOf(graph);
    // The search object is gone after this line, but the pointers it returned lead into `links`,
    // which must therefore outlive the loop below.
    const std::vector<const EventLink*> cycle = EventCycleSearch(links).Find();
    if (cycle.empty()) return {};
    std::string events = "\"" + cycle.front()->from + "\"";
    std::string how;
    // The last link leads back to the first event, so two events that send each other read as "a"
    // -> "b" -> "a".
    for (const EventLink* link : cycle) {
        events += " -> \"" + link->to + "\"";
        how += (how.empty() ? "" : "; ") + link->how;
    }
    return context.Where("") + "the events " + events + " send each other without end (" + how + ")";
}

// Resolves the paths kept while reading against the current world, so the scenes they name must be
// loaded by now. The first path that finds no object, or an object that can't be bound, ends the
// work with its place in the message.
std::string BindPaths(engine::LoadContext& context) {
    for (const auto& deferred : context.deferred()) {
        std::string error;
        engine::GameObject* target = FindObjectAtPath(engine::World::Current(), deferred.path, error);
        if (!target) return deferred.where + ": " + error;
        if (error = deferred.bind(target); !error.empty()) return deferred.where + ": \"" + deferred.path + "\": " + error;
    }
    return {};
}

}  // namespace

bool NavigationGraph::Load() {
    // Emptied before reading, so a failed reload leaves no event answered rather than keeping the
    // previous graph.
    graph_.clear();
    Graph graph;
    std::string error;
    // One context per file, kept past the reading loop because its deferred bindings run after the
    // files are read and the cycles checked.
    std::vector<std::unique_ptr<engine::LoadContext>> contexts;
    for (const std::string& file : GraphFiles(graphFile)) {
        contexts.push_back(std::make_unique<engine::LoadContext>(engine::World::Current().content(), file));
        const auto document = engine::ContentLibrary::ReadJson(file, error);
        if (document) error = ReadGraphPart(*document, graph, *contexts.back());
        if (!error.empty()) break;
    }
    // GraphFiles returns at least the graph's own file, so there is a first context even when the
    // folder holds nothing.
    if (error.empty()) error = CheckEventCycles(graph, *contexts.front());
    // Binding comes after reading, when the steps have reached their final storage. The first
    // error stops the remaining contexts from being bound.
    for (const auto& context : contexts)
        if (error.empty()) error = BindPaths(*context);
    if (!error.empty()) {
        engine::Log::Error("navigation graph: " + error + "; no UI event is answered");
        return false;
    }
    graph_ = std::move(graph);
    return true;
}

// Runs the event's steps in their listed order. True means that the graph has an entry for the
// event, even if its list is empty or a view or popup was not there; false means that it has none.
bool NavigationGraph::Answer(std::string_view event) {
    const auto found = graph_.find(event);
    if (found == graph_.end()) return false;
    for (const Step& step : found->second) switch (step.kind) {
            case Step::Kind::Show:
                // A handle without a view skips this step, and the steps after it still run.
                if (View* view = step.view.Get()) view->Show();
                break;
            case Step::Kind::Hide:
                if (View* view = step.view.Get()) view->Hide();
                break;
            case Step::Kind::Popup:
                if (Popup* popup = PopupCatalogue::Get(step.popup)) popup->Show();
                break;
            case Step::Kind::Call:
                CallBinding(step.call, "navigation graph, \"" + std::string(event) + "\"");
                break;
        }
    return true;
}

void NavigationGraph::OnEnable() {
    // The callback captures `this`, so it must be withdrawn before the component is destroyed;
    // answererId_ is kept for OnDisable to do that.
    answererId_ = UiEvents::AddAnswerer([this](std::string_view event) { return Answer(event); });
}

void NavigationGraph::Start() { Load(); }

void NavigationGraph::OnDisable() { UiEvents::RemoveAnswerer(answererId_); }

}  // namespace uifw
