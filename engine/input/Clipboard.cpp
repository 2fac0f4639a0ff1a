/*
 * Routes text to installed clipboard functions, or to a string held by the process when there are
 * none; all calls share one state.
 */
#include "engine/input/Clipboard.h"

#include <utility>

namespace engine {

namespace {
struct ClipboardState {
  std::string own;
  Clipboard::Getter get;
  Clipboard::Setter set;
};

// Built on first call, so it is ready even during static initialisation.
ClipboardState& Board() {
  static ClipboardState state;
  return state;
}
}  // namespace

std::string Clipboard::GetText() {
  ClipboardState& b = Board();
  return b.get ? b.get() : b.own;
}

void Clipboard::SetText(const std::string& text) {
  ClipboardState& b = Board();
  if (b.set)
    b.set(text);
  else
    b.own = text;
}

void Clipboard::SetSystem(Getter get, Setter set) {
  ClipboardState& b = Board();
  b.get = std::move(get);
  b.set = std::move(set);
}

}  // namespace engine
