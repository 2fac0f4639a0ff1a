/*
 * Turns queued or live input states into the frame's touches, pointer and buttons. BeginFrame
 * shifts the current state to previous, picks the next state, adds keyboard text, then derives
 * touch phases and the simulated mouse by comparing the two. The scripting helpers never touch the
 * current frame: each copies the last scripted state, changes one thing and queues the result, so
 * calls chain in the order they are made.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

namespace {
// The pointer is into `v` and holds only until that vector changes; null means the finger is
// absent.
const TouchPoint* FindFinger(const std::vector<TouchPoint>& v, int id) {
  for (const auto& p : v)
    if (p.fingerId == id) return &p;
  return nullptr;
}
}  // namespace

bool InputState::Holds(KeyCode k) const { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

void InputSystem::BeginFrame() {
  // Must come before _current is reassigned, since edges and phases need last frame's state.
  _previous = std::move(_current);
  if (!_queue.empty()) {
    _live = std::move(_queue.front());
    _queue.pop_front();
  }
  _current = _live;
  // What was typed counts once, even when the live state stays held.
  _live.typed.clear();
  // Appended after the queued state's own text, so scripted and keyboard text can share a frame.
  _current.typed += _typed;
  _typed.clear();
  BuildTouches();
  SimulateMouse();
}

void InputSystem::SimulateMouse() {
  // A button that is really held wins over touches, and its own pointer position is kept.
  if (!simulateMouseWithTouches || _current.mouseButtons[0]) {
    _touchDrivesMouse = false;
    return;
  }
  for (const auto& t : _current.touches) {
    if (t.canceled) continue;
    // Written to _current and not to _live, so the simulated press does not outlast the touch.
    _current.mouseButtons[0] = true;
    _current.mousePosition = t.position;
    _touchDrivesMouse = true;
    return;
  }
  // The pointer stays where the finger left the screen.
  if (_touchDrivesMouse && _current.mousePosition == Vector2{}) _current.mousePosition = _previous.mousePosition;
  _touchDrivesMouse = false;
}

void InputSystem::BuildTouches() {
  _touches.clear();
  for (const auto& c : _current.touches) {
    const TouchPoint* p = FindFinger(_previous.touches, c.fingerId);
    // A finger canceled last frame counts as up, so the same id coming back starts with Began.
    const bool wasDown = p && !p->canceled;
    Touch t;
    t.fingerId = c.fingerId;
    t.position = c.position;
    if (c.canceled) {
      if (p && p->canceled) continue;  // reported once already
      t.phase = TouchPhase::Canceled;
    } else if (!wasDown) {
      t.phase = TouchPhase::Began;
    } else {
      // From (10, 20) to (13, 20) the delta is (3, 0) and the phase Moved; a zero delta gives
      // Stationary.
      t.deltaPosition = c.position - p->position;
      t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    _touches.push_back(t);
  }
  // A lifted finger is missing from the current state, so its Ended touch is built from the last
  // known position.
  for (const auto& p : _previous.touches) {
    if (p.canceled || FindFinger(_current.touches, p.fingerId)) continue;
    Touch t;
    t.fingerId = p.fingerId;
    t.position = p.position;
    t.phase = TouchPhase::Ended;
    _touches.push_back(t);
  }
}

void InputSystem::Push(const InputState& state) { _queue.push_back(state); }

void InputSystem::Hold(const InputState& state, int frames) {
  // A count of zero or less queues nothing, so a helper called with it has no effect.
  for (int i = 0; i < frames; ++i) _queue.push_back(state);
}

InputState InputSystem::LastScripted() const {
  InputState s = _queue.empty() ? _live : _queue.back();
  // Text belongs to one frame, so states built on this one must not repeat it.
  s.typed.clear();
  return s;
}

void InputSystem::PressMouse(Vector2 position, int frames) {
  InputState s = LastScripted();
  s.mouseButtons[0] = true;
  s.mousePosition = position;
  Hold(s, frames);
}

void InputSystem::ReleaseMouse(int frames) {
  InputState s = LastScripted();
  s.mouseButtons[0] = false;
  Hold(s, frames);
}

void InputSystem::Tap(Vector2 position) {
  PressMouse(position, 1);
  ReleaseMouse(1);
}

void InputSystem::Drag(Vector2 from, Vector2 to, int frames) {
  InputState s = LastScripted();
  s.mouseButtons[0] = true;
  const int n = std::max(1, frames);
  for (int i = 0; i < n; ++i) {
    // Three frames give f = 0, 0.5 and 1; a single frame goes straight to `to`, avoiding 0 / 0.
    // The button stays down afterwards until a release is queued.
    float f = n == 1 ? 1.0f : static_cast<float>(i) / static_cast<float>(n - 1);
    s.mousePosition = from + (to - from) * f;
    _queue.push_back(s);
  }
}

void InputSystem::PressKey(KeyCode key, int frames) {
  InputState s = LastScripted();
  if (!s.Holds(key)) s.keys.push_back(key);
  Hold(s, frames);
}

void InputSystem::ReleaseKey(KeyCode key, int frames) {
  InputState s = LastScripted();
  std::erase(s.keys, key);
  Hold(s, frames);
}

void InputSystem::TouchDown(int fingerId, Vector2 position, int frames) {
  InputState s = LastScripted();
  // Removing the old entry first keeps one point per finger, which is what lets TouchMove reuse
  // this method.
  std::erase_if(s.touches, [&](const TouchPoint& p) { return p.fingerId == fingerId; });
  s.touches.push_back({fingerId, position, false});
  Hold(s, frames);
}

void InputSystem::Type(const std::string& text) {
  InputState s = LastScripted();
  s.typed = text;
  _queue.push_back(s);
}

void InputSystem::TouchMove(int fingerId, Vector2 position, int frames) { TouchDown(fingerId, position, frames); }

void InputSystem::TouchUp(int fingerId, int frames) {
  InputState s = LastScripted();
  std::erase_if(s.touches, [&](const TouchPoint& p) { return p.fingerId == fingerId; });
  Hold(s, frames);
}

}  // namespace engine
