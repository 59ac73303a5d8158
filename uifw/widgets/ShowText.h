#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "uifw/text/Phrase.h"
#include "uifw/widgets/Text.h"

namespace uifw {

// Puts `words` on a text that may be absent (not bound in content, or destroyed): nothing then.
// A text that reads so already is left alone, so a read-out kept up every frame costs nothing
// while it stays the same.
void ShowText(Text* text, std::string_view words);
void ShowText(const engine::Handle<Text>& text, std::string_view words);

// Puts a phrase, words built around values ("Score {0}"), on a text that may be absent.
void SayText(const engine::Handle<Text>& text, std::string pattern, std::vector<std::string> arguments = {},
             Arguments kind = Arguments::AsTheyAre);

}  // namespace uifw
