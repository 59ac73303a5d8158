/*
 * Journals a probe's lifecycle hooks and then runs the action a test keyed to that hook, so the
 * line is written before the action can change or destroy anything.
 */
#include "Probe.h"

#include "Journal.h"
#include "engine/core/GameObject.h"

namespace enginetest {

void Probe::Describe(engine::FieldSet<Probe>& fields) {
    fields.Field("label", &Probe::label).Field("quiet", &Probe::quiet);
}

std::string Probe::Label() const { return label.empty() ? gameObject().name() : label; }

void Probe::Record(std::string_view hook) {
    Journal::Record(Label() + "." + std::string(hook));
    RunAction(hook);
}

void Probe::RecordFrameHook(std::string_view hook) {
    if (quiet) RunAction(hook);
    else Record(hook);
}

void Probe::RunAction(std::string_view hook) {
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    if (const auto it = on.find(hook); it != on.end()) {
        // A copy: the action may replace or erase itself.
        const auto action = it->second;
        action(*this);
    }
}

}  // namespace enginetest
