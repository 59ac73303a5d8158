/*
 * Both handle versions resolve the handle at each call and skip a null result; plain words are
 * assigned here, while phrases go through Translations::SayOn.
 */
#include "uifw/widgets/ShowText.h"

#include "uifw/text/Translations.h"

namespace uifw {

void ShowText(Text* text, std::string_view words) {
    if (text && text->text != words) text->text = words;
}

void ShowText(const engine::Handle<Text>& text, std::string_view words) { ShowText(text.Get(), words); }

void SayText(const engine::Handle<Text>& text, std::string pattern, std::vector<std::string> arguments, Arguments kind) {
    if (Text* shown = text.Get()) Translations::SayOn(*shown, std::move(pattern), std::move(arguments), kind);
}

}  // namespace uifw
