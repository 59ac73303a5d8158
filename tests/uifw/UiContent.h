#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "support/engine/ContentFixture.h"
#include "UiWorldFixture.h"

// Notes what the UI framework calls on it, in order.
class CallRecorder : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CallRecorder";
    static void Describe(engine::FieldSet<CallRecorder>& fields) {
        fields.Method("Note", &CallRecorder::Note).Method("Ping", &CallRecorder::Ping);
    }
    void Note(std::string text) { calls.push_back(text); }
    void Ping() { calls.push_back("ping"); }
    std::vector<std::string> calls;
};

// A running game over a content folder of the test's own: the popups, scenes and graph it writes.
class UiContentTest : public UiWorldFixture {
protected:
    UiContentTest();
    ~UiContentTest() override;

    // A popup template whose root carries a Popup with `popupFields`, and two labels.
    void WritePopup(const std::string& name, const std::string& popupFields = "{}") const;
    // A scene "Main Menu" of the given root objects (a JSON list's contents).
    engine::Scene& LoadMenu(const std::string& objects);

    ContentFixture content_;
};
