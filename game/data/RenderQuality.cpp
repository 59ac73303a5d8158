/*
 * Keeps one quality choice in memory for the run and one integer for it in the profile store.
 * Reads and changes pass through EnsureLoaded, which consults the store once, so later calls
 * answer from stored_. An empty stored_ means that nothing is chosen: Current then answers High,
 * and ChooseFromFrameTime may still decide.
 */
#include "game/data/RenderQuality.h"

#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"

RenderQuality::Level RenderQuality::Current() {
    EnsureLoaded();
    return stored_.value_or(Level::High);
}

bool RenderQuality::Chosen() {
    EnsureLoaded();
    return stored_.has_value();
}

void RenderQuality::Set(Level level) {
    // Loading first marks the run as loaded, so a later first read cannot replace this level with
    // what the store holds.
    EnsureLoaded();
    stored_ = level;
    engine::Prefs::SetInt(kKey, level == Level::High ? 1 : 0);
}

void RenderQuality::ChooseFromFrameTime(double medianMilliseconds) {
    if (Chosen()) return;
    // The limit itself still counts as fast: a median of 12 ms gives High, 12.5 ms gives Low.
    const Level level = medianMilliseconds > kSlowFrameMilliseconds ? Level::Low : Level::High;
    engine::Log::Info("quality " + std::string(level == Level::High ? "High" : "Low") + ": the first frames took " +
                      std::to_string(medianMilliseconds) + " ms");
    Set(level);
}

void RenderQuality::RegisterInspectables() {
    engine::Inspector::Register(
        "RenderQuality.High", [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return High(); },
        [](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            const std::optional<bool> high = engine::InspectAsBool(value);
            if (!high) return "RenderQuality.High takes true or false";
            Set(*high ? Level::High : Level::Low);
            if (engine::Prefs::Store().IsPending(kKey)) return "store: " + engine::Prefs::Store().WriteError();
            return {};
        });
}

const engine::RunState::Registration RenderQuality::runState_("RenderQuality", &RenderQuality::ResetRunState);

void RenderQuality::ResetRunState() {
    loaded_ = false;
    // EnsureLoaded leaves stored_ alone when the key is absent or bad, so the old run's choice has
    // to be cleared here.
    stored_.reset();
}

// A stored value other than 0 or 1 is named in the log and counts as no choice.
void RenderQuality::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    if (!engine::Prefs::HasKey(kKey)) return;
    const int first = engine::Prefs::GetInt(kKey, 0);
    // A key that holds no integer answers with the default it is asked with, so a first answer of
    // 0 proves nothing. Asked again with 1, a stored 0 still answers 0, while a stored text
    // answers 1 and falls through to the warning.
    if (first == 1 || (first == 0 && engine::Prefs::GetInt(kKey, 1) == 0)) {
        stored_ = first == 1 ? Level::High : Level::Low;
        return;
    }
    engine::Log::Warning(std::string("profile: \"") + kKey + "\" holds neither 0 (Low) nor 1 (High); the quality is chosen again");
}
