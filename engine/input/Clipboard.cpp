#include "engine/input/Clipboard.h"

#include <utility>

namespace engine {

namespace {
struct State {
  std::string own;
  Clipboard::Getter get;
  Clipboard::Setter set;
};

State& Board() {
  static State state;
  return state;
}
}  // namespace

std::string Clipboard::GetText() {
  State& b = Board();
  return b.get ? b.get() : b.own;
}

void Clipboard::SetText(const std::string& text) {
  State& b = Board();
  if (b.set)
    b.set(text);
  else
    b.own = text;
}

void Clipboard::SetSystem(Getter get, Setter set) {
  State& b = Board();
  b.get = std::move(get);
  b.set = std::move(set);
}

}  // namespace engine
