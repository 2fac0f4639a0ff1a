/*
 * Hands text to SDL's clipboard while its video subsystem is up, and otherwise serves a string
 * that lives for the process.
 */
#include "platform/device/Clipboard.h"

#include <SDL2/SDL.h>

namespace platform::device {

namespace {
std::string& Kept() {
  static std::string text;
  return text;
}
bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool SetClipboardText(const std::string& text) {
  // Kept first, whether or not SDL takes the text.
  Kept() = text;
  return HasDesktop() && SDL_SetClipboardText(text.c_str()) == 0;
}

std::string ClipboardText() {
  if (!HasDesktop()) return Kept();
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace platform::device
