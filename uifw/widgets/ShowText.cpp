#include "uifw/widgets/ShowText.h"

namespace uifw {

void ShowText(Text* text, std::string_view words) {
    if (text && text->text != words) text->text = words;
}

void ShowText(const engine::Handle<Text>& text, std::string_view words) { ShowText(text.Get(), words); }

}  // namespace uifw
