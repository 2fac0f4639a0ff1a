#pragma once
#include <string>

namespace engine {

// The DejaVu font the game's text is drawn in; empty when it is nowhere to be found.
std::string TextFontPath();

// How wide `text` lays out at `fontSize` (rich-text colour and size tags applied when
// `richText`): its widest line, lines split at "\n", without wrapping. 0 without the font.
float PreferredTextWidth(const std::string& text, float fontSize, bool richText);

}  // namespace engine
