#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/ComponentType.h"
#include "engine/core/Component.h"

namespace enginetest {

// A component that journals every lifecycle hook as "<label>.<Hook>" and can run a test's action
// in any hook, so a test can act at an exact point of the frame.
class Probe : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Probe";
    static void Describe(engine::FieldSet<Probe>& fields);

    // The name it journals under: `label`, or its object's name when that is empty.
    std::string Label() const;

    // Actions by hook name ("Update", "OnDestroy", ...), run after the hook is journaled.
    std::map<std::string, std::function<void(Probe&)>, std::less<>> on;
    std::string label;
    // Journals only the hooks of its life, not Update, LateUpdate and FixedUpdate (actions still run).
    bool quiet = false;
    int updates = 0;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        ++updates;
        RecordFrameHook("Update");
    }
    void LateUpdate() override { RecordFrameHook("LateUpdate"); }
    void FixedUpdate() override { RecordFrameHook("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(std::string_view hook);
    void RecordFrameHook(std::string_view hook);
    void RunAction(std::string_view hook);
};

}  // namespace enginetest
