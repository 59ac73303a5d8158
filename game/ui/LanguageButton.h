#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

// The Settings popup's language button: its label names the language in use in that language's
// own name ("Language: 简体中文"); a press goes on to the next shipped language.
class LanguageButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LanguageButton";
    static void Describe(engine::FieldSet<LanguageButton>& fields) {
        fields.Field("label", &LanguageButton::label).Method("Press", &LanguageButton::Press);
    }

    void Press();

    engine::Handle<uifw::Text> label;

protected:
    void Update() override;

private:
    std::string shownLanguage_;
};
