/*
 * Answers the game's static input and screen calls by forwarding them to the InputSystem of the
 * current World; no state is kept here. Press and release edges are worked out on demand from that
 * system's current and previous states, which change only in its BeginFrame, so asking repeatedly
 * within a frame gives the same answer. The setters write straight into the system and show at
 * once.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& InputSys() { return World::Current().Get<InputSystem>(); }
// Guards the three-element mouseButtons array: callers test it first, so && stops before an
// invalid index is read.
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

int Input::touchCount() { return static_cast<int>(InputSys().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& t = InputSys().touches();
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Error("[Input] Touch index " + std::to_string(index) + " out of range; " + std::to_string(t.size()) +
               " touches this frame");
    // This default has fingerId 0 and phase Began, like a real first touch, so check touchCount()
    // beforehand.
    return {};
  }
  return t[index];
}

// Returns a copy, which stays valid after the next frame rebuilds the system's list.
std::vector<Touch> Input::touches() { return InputSys().touches(); }

bool Input::GetMouseButtonDown(int b) {
  auto& s = InputSys();
  return ValidButton(b) && s.current().mouseButtons[b] && !s.previous().mouseButtons[b];
}

bool Input::GetMouseButton(int b) { return ValidButton(b) && InputSys().current().mouseButtons[b]; }

bool Input::GetMouseButtonUp(int b) {
  auto& s = InputSys();
  return ValidButton(b) && !s.current().mouseButtons[b] && s.previous().mouseButtons[b];
}

Vector3 Input::mousePosition() { return Vector3(InputSys().current().mousePosition); }

bool Input::GetKey(KeyCode k) { return InputSys().current().Holds(k); }

bool Input::GetKeyDown(KeyCode k) {
  auto& s = InputSys();
  return s.current().Holds(k) && !s.previous().Holds(k);
}

bool Input::GetKeyUp(KeyCode k) {
  auto& s = InputSys();
  return !s.current().Holds(k) && s.previous().Holds(k);
}

bool Input::anyKey() {
  auto& s = InputSys();
  if (!s.current().keys.empty()) return true;
  for (bool b : s.current().mouseButtons)
    if (b) return true;
  return false;
}

bool Input::anyKeyDown() {
  auto& s = InputSys();
  // Compares key by key, so with A held and B newly pressed the result is true because of B.
  for (KeyCode k : s.current().keys)
    if (!s.previous().Holds(k)) return true;
  for (int b = 0; b < 3; ++b)
    if (s.current().mouseButtons[b] && !s.previous().mouseButtons[b]) return true;
  return false;
}

// The reference is into the system's current state, whose text the next BeginFrame replaces; copy
// it to keep it.
const std::string& Input::inputString() { return InputSys().current().typed; }

bool Input::textInputActive() { return InputSys().textInputActive; }

void Input::SetTextInputActive(bool active) { InputSys().textInputActive = active; }

int Screen::width() { return InputSys().screenWidth; }
int Screen::height() { return InputSys().screenHeight; }

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("[Screen] Ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  InputSys().screenWidth = width;
  InputSys().screenHeight = height;
}

int Screen::sleepTimeout() { return InputSys().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { InputSys().sleepTimeout = timeout; }

}  // namespace engine
