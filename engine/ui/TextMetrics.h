#pragma once
#include <string>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

// The DejaVu font the game's text is drawn in; empty when it is nowhere to be found.
std::string TextFontPath();

// That font at `pixelSize`, opened once for the process and shared by measuring and
// drawing (main thread only); null, with one log line, when it cannot be opened.
_TTF_Font* TextFont(int pixelSize);

// How wide `text` lays out at `fontSize` (rich-text colour and size tags applied when
// `richText`): its widest line, lines split at "\n", without wrapping. 0 without the font.
float PreferredTextWidth(const std::string& text, float fontSize, bool richText);

}  // namespace engine
