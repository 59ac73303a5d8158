/*
 * Writes the label only when the language differs from the one last written; that one is
 * remembered after the write, so a missing label is tried again next frame.
 */
#include "game/ui/LanguageButton.h"

#include "game/data/LanguageSetting.h"
#include "uifw/text/Translations.h"

void LanguageButton::Press() { LanguageSetting::ChooseNext(); }

void LanguageButton::Update() {
    uifw::Text* shown = label.Get();
    const std::string& language = LanguageSetting::Language();
    if (!shown || language == shownLanguage_) return;
    uifw::Translations::SayOn(*shown, "Language: {0}", {uifw::Translations::NameOf(language)});
    shownLanguage_ = language;
}
