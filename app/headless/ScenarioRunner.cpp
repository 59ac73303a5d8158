/*
 * Carries out script commands by handing each one to the Execute overload for its type, which
 * answers with a reason, empty for success. Input commands go to the world's input feed or the
 * PadRouter, and value, text and trace checks compare what the game holds with what the script
 * expects. Commands that take time step the world by frameSeconds_, so the game moves on only as
 * far as the script asks. The trace cursors and the opened font last for the whole run, shared by
 * the commands that need them.
 */
#include "app/headless/PadRouter.h"
#include "app/headless/ScenarioRunner.h"

#include <cmath>

#include "app/headless/ComponentCalls.h"
#include "app/headless/InspectableNames.h"
#include "app/headless/ObjectPaths.h"
#include "app/headless/WidgetUse.h"
#include "engine/core/SceneSteps.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "uifw/events/UiEvents.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/Text.h"

namespace {

using engine::FormatInspectValue;
using engine::InspectValue;

// Names the kind for a failure message; whatever is neither a bool nor a string is called a
// number.
std::string KindOf(const InspectValue& value) {
    if (std::holds_alternative<bool>(value)) return "a bool";
    if (std::holds_alternative<std::string>(value)) return "a string";
    return "a number";
}

std::string ComponentList(const engine::GameObject& object) {
    std::string list;
    for (const auto& component : object.components()) list += (list.empty() ? "" : ",") + component->type().name;
    return list;
}

// Says how many records were searched and quotes the last of them, so a near miss or a misspelt
// text shows in the message. With nothing searched it ends at "(0 searched)".
std::string DescribeMiss(const std::string& kind, std::string_view text, const TraceCursors::Search& search) {
    std::string reason = "no " + kind + " record since the start or the last match contains " +
                         FormatInspectValue(std::string(text)) + " (" + std::to_string(search.passed.size()) +
                         " searched";
    if (!search.passed.empty()) reason += "; the latest: " + FormatInspectValue(search.passed.back());
    return reason + ")";
}

}  // namespace

ScenarioRunner::ScenarioRunner(engine::World& world, std::ostream& output) : world_(world), output_(output) {}

std::optional<ScriptError> ScenarioRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        // The visit picks the overload by the command's type, so a new command type does not
        // compile until it has an Execute.
        std::string reason = std::visit([this](const auto& action) { return Execute(action); }, command.action);
        if (!reason.empty()) return ScriptError{command.line, std::move(reason)};
    }
    return std::nullopt;
}

// ---- Set-up and time -------------------------------------------------------------------------

std::string ScenarioRunner::Execute(const script::Seed& command) {
    engine::Random::Seed(command.value);
    return {};
}

std::string ScenarioRunner::Execute(const script::Screen& command) {
    // Later layout checks measure at this size, and the pad's trigger takes the middle of the
    // screen from it.
    world_.screenSize = command.size;
    return {};
}

std::string ScenarioRunner::Execute(const script::Load& command) {
    // Takes the current frame length, so an earlier `frame-rate` applies to loading as well.
    return engine::SceneSteps::Load(world_, command.scene, frameSeconds_);
}

std::string ScenarioRunner::Execute(const script::Unload& command) {
    return engine::SceneSteps::Await(world_, *world_.UnloadSceneAsync(command.scene), "unload", frameSeconds_);
}

std::string ScenarioRunner::Execute(const script::Frames& command) {
    StepFrames(command.count);
    return {};
}

std::string ScenarioRunner::Execute(const script::Wait& command) {
    StepFrames(FramesFor(command.seconds));
    return {};
}

std::string ScenarioRunner::Execute(const script::FrameRate& command) {
    framesPerSecond_ = command.framesPerSecond;
    // The rate and its inverse must change together: FramesFor counts frames with one and
    // StepFrames steps by the other. At 30 frames a second a wait of 0.5 s is 15 steps of 1/30 s.
    frameSeconds_ = 1.0f / static_cast<float>(command.framesPerSecond);
    return {};
}

void ScenarioRunner::StepFrames(int count) {
    // A count of zero steps nothing.
    for (int i = 0; i < count; ++i) world_.Step(frameSeconds_);
}

// Frames are whole: a wait covers at least the time asked for, and 0.1 s is 6 frames, not 7.
int ScenarioRunner::FramesFor(double seconds) const {
    constexpr double kRoundingSlack = 1e-6;
    // At 60 frames a second 0.11 s is 6.6 frames and becomes 7. The slack keeps a product a hair
    // above a whole number from costing an extra frame, and a wait of 0 stays 0 frames.
    return static_cast<int>(std::ceil(seconds * framesPerSecond_ - kRoundingSlack));
}

// ---- Input -----------------------------------------------------------------------------------

std::string ScenarioRunner::Execute(const script::Pointer& command) {
    // Like a real mouse, the simulated pointer takes the hints back from the pad. No frame is
    // stepped here, so the script sets with `frames` or `wait` how long the pointer stays down.
    world_.Get<PadRouter>().OtherDeviceUsed();
    engine::InputFeed& feed = world_.inputFeed();
    switch (command.action) {
        case script::PointerAction::Down: feed.PointerDown(command.position); break;
        case script::PointerAction::Up: feed.PointerUp(command.position); break;
        case script::PointerAction::Move: feed.PointerMove(command.position); break;
    }
    return {};
}

std::string ScenarioRunner::Execute(const script::Touch& command) {
    world_.Get<PadRouter>().OtherDeviceUsed();
    world_.inputFeed().TouchEvent(command.fingerId, command.phase, command.position);
    return {};
}

std::string ScenarioRunner::Execute(const script::Key& command) {
    world_.Get<PadRouter>().OtherDeviceUsed();
    // The key is down for one whole frame and up for another, so the game has run a frame on both
    // the press and the release before the next command.
    world_.inputFeed().KeyDown(command.name);
    StepFrames(1);
    world_.inputFeed().KeyUp(command.name);
    StepFrames(1);
    return {};
}

std::string ScenarioRunner::Execute(const script::Pad& command) {
    PadRouter& pad = world_.Get<PadRouter>();
    // Connecting comes before the check below, as the one action that makes sense without a pad.
    if (command.action == script::PadAction::Connect) {
        pad.Connect();
        return {};
    }
    if (!pad.connected()) return "no pad is connected (pad connect)";
    switch (command.action) {
    // Already returned above; listed so that the switch names every action.
    case script::PadAction::Connect: break;
    case script::PadAction::Disconnect: pad.Disconnect(); break;
    case script::PadAction::Stick: pad.Stick(command.value); break;
    // The pull is a single number and travels in the value's x.
    case script::PadAction::Trigger: pad.Trigger(command.value.x); break;
    case script::PadAction::Button: {
        const PadRouter::Button button = *PadRouter::ButtonNamed(command.button);
        // The same rhythm as `key`, but through the router, which also marks the pad as in use.
        pad.Press(button);
        StepFrames(1);
        pad.Release(button);
        StepFrames(1);
        break;
    }
    }
    return {};
}

// ---- UI ----------------------------------------------------------------------------------------

std::string ScenarioRunner::Execute(const script::Press& command) {
    return WidgetUse::PressButton(world_, command.path);
}

std::string ScenarioRunner::Execute(const script::Toggle& command) {
    return WidgetUse::FlipToggle(world_, command.path);
}

std::string ScenarioRunner::Execute(const script::Send& command) {
    // The game lets an unanswered event pass with a debug line; a script names it on purpose, so
    // one that nothing answers is a typo or a missing step of the navigation graph.
    bool unanswered = false;
    // Watches before the event is sent, so nothing reported during Send or Flush is missed. The
    // name is compared because answering one event can raise others, and an unanswered one of
    // those does not fail the command.
    const int watcher = uifw::UiEvents::AddUnansweredWatcher(
        [&](std::string_view event) { unanswered = unanswered || event == command.event; });
    uifw::UiEvents::Send(command.event);
    uifw::UiEvents::Flush();
    // The watcher refers to this call's local variables, so it has to go before the function
    // returns.
    uifw::UiEvents::RemoveUnansweredWatcher(watcher);
    if (unanswered) return "no handler for UI event " + FormatInspectValue(command.event) + ": nothing answers it";
    return {};
}

std::string ScenarioRunner::Execute(const script::Call& command) {
    std::string error = ComponentCalls::Call(world_, command);
    // Flushes even when the call failed, so no event it raised waits for a later command. The
    // error is kept from before the flush.
    uifw::UiEvents::Flush();
    return error;
}

std::string ScenarioRunner::Execute(const script::ExpectText& command) {
    std::string error;
    const engine::GameObject* object = ObjectPaths::Find(world_, command.path, error);
    if (!object) return error;
    const auto* text = object->GetComponent<uifw::Text>();
    if (!text) return "no Text on \"" + command.path + "\"";
    // `shown` compares the text as Translations gives it for display; otherwise the component's
    // own text field is compared.
    const std::string said = command.shown ? uifw::Translations::Shown(*text) : text->text;
    if (said != command.text)
        return "expected the Text on \"" + command.path + "\" to " + (command.shown ? "show " : "say ") +
               FormatInspectValue(command.text) + ", actual " + FormatInspectValue(said);
    return {};
}

std::string ScenarioRunner::Execute(const script::CheckLayout& command) {
    // The screen's name only labels the faults; what is checked is whatever is loaded now.
    const std::vector<std::string> faults = layoutCheck_.Run(command.screen, world_.screenSize);
    if (faults.empty()) return {};
    // Puts all faults into one reason, as in "2 layout faults; FIRST; SECOND", since a command can
    // return only one.
    std::string reason = std::to_string(faults.size()) + " layout fault" + (faults.size() == 1 ? "" : "s");
    for (const std::string& fault : faults) reason += "; " + fault;
    return reason;
}

// ---- Values ------------------------------------------------------------------------------------

std::string ScenarioRunner::Execute(const script::Tree&) {
    // One line per object: its path, a tab, then its component types joined by commas. An object
    // without components keeps the tab with nothing after it.
    for (const engine::GameObject* object : ObjectPaths::All(world_))
        output_ << object->Path() << '\t' << ComponentList(*object) << '\n';
    return {};
}

std::string ScenarioRunner::Execute(const script::Get& command) {
    const auto result = InspectableNames::Get(world_, command.name);
    // A name that cannot be read fails the run instead of printing an empty value.
    if (!result.value) return "cannot read " + command.name + ": " + result.error;
    output_ << command.name << " = " << FormatInspectValue(*result.value) << '\n';
    return {};
}

std::string ScenarioRunner::Execute(const script::Set& command) {
    const std::string error = InspectableNames::Set(world_, command.name, command.value);
    if (!error.empty()) return "cannot set " + command.name + " to " + FormatInspectValue(command.value) + ": " + error;
    return {};
}

std::string ScenarioRunner::Execute(const script::Expect& command) {
    const auto result = InspectableNames::Get(world_, command.name);
    // An unreadable value fails whatever the operator, so a misspelt name cannot pass as "not
    // equal".
    if (!result.value) return "cannot read " + command.name + ": " + result.error;
    const auto outcome = ValueComparison::Compare(*result.value, command.op, command.value);
    if (outcome == ValueComparison::Outcome::Holds) return {};
    std::string reason = "expected " + command.name + " " + std::string(ValueComparison::Spelling(command.op)) + " " +
                         FormatInspectValue(command.value) + ", actual " + FormatInspectValue(*result.value);
    // Separates a wrong value from a comparison that has no meaning: a number checked against a
    // string adds "a number does not compare with a string by" and the operator.
    if (outcome == ValueComparison::Outcome::Incomparable)
        reason += " (" + KindOf(*result.value) + " does not compare with " + KindOf(command.value) + " by " +
                  std::string(ValueComparison::Spelling(command.op)) + ")";
    return reason;
}

std::string ScenarioRunner::Execute(const script::ExpectTrace& command) {
    // Next rather than Peek: the search runs on from the last match, so a script lists the records
    // it expects in the order they were logged.
    const TraceCursors::Search search = traces_.Next(command.kind, command.text);
    return search.found ? std::string() : DescribeMiss(command.kind, command.text, search);
}

std::string ScenarioRunner::Execute(const script::ExpectNone& command) {
    // Here a found record is the failure, and it is quoted in the reason.
    const TraceCursors::Search search = traces_.Peek(command.kind, command.text);
    if (!search.found) return {};
    return "expected no " + command.kind + " record since the start or the last match to contain " +
           FormatInspectValue(command.text) + ", found " + FormatInspectValue(search.record);
}

// ---- Test hooks --------------------------------------------------------------------------------

std::string ScenarioRunner::Execute(const script::Fire& command) {
    BulletDemo* solver = engine::FindObjectOfType<BulletDemo>();
    if (!solver) return "no active BulletDemo in the loaded scenes";
    std::string error;
    // The target is looked up before anything is fired, so a wrong path leaves the game untouched.
    engine::GameObject* target = ObjectPaths::Find(world_, command.targetPath, error);
    if (!target) return error;
    // Fires straight through the solver, without any input. No frame is stepped, so a script must
    // let time pass before it checks what comes of the shot.
    solver->Fire(command.point, target);
    return {};
}
