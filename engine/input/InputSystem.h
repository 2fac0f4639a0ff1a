#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace engine {

// A finger on the screen as the input source reports it.
struct TouchPoint {
  int fingerId = 0;
  Vector2 position;
  bool canceled = false;  // the system took the touch away (reported once as Canceled)
};

// Everything held down in one frame. Phases and down/up edges are worked out by comparing
// with the frame before.
struct InputState {
  std::vector<TouchPoint> touches;
  Vector2 mousePosition;
  std::array<bool, 3> mouseButtons{};
  std::vector<KeyCode> keys;
  // Typed in this frame only (see Input::inputString); never held over to the next.
  std::string typed;

  bool Holds(KeyCode k) const;
};

// Feeds Input frame by frame. A scripted source (tests, the headless autoplay) queues one
// state per frame; the window backend sets the live state. Each frame takes the next queued
// state, which then becomes the live state, or the live state when the queue is empty, so
// what is held stays held.
class InputSystem : public System {
 public:
  void BeginFrame() override;

  // Queues the state of one coming frame.
  void Push(const InputState& state);
  // Queues `frames` frames of the same state.
  void Hold(const InputState& state, int frames);
  // The state used when nothing is queued.
  void SetLive(const InputState& state) { _live = state; }
  const InputState& live() const { return _live; }
  int queued() const { return static_cast<int>(_queue.size()); }
  void ClearQueue() { _queue.clear(); }

  // Scripting helpers; each queues frames after the ones already queued, starting from the
  // last queued (or live) state.
  void PressMouse(Vector2 position, int frames = 1);
  void ReleaseMouse(int frames = 1);
  // Down for one frame, up the next.
  void Tap(Vector2 position);
  // Holds the primary button and moves from `from` to `to` over `frames` frames.
  void Drag(Vector2 from, Vector2 to, int frames);
  void PressKey(KeyCode key, int frames = 1);
  void ReleaseKey(KeyCode key, int frames = 1);
  void TouchDown(int fingerId, Vector2 position, int frames = 1);
  void TouchMove(int fingerId, Vector2 position, int frames = 1);
  void TouchUp(int fingerId, int frames = 1);
  // Types `text` in one frame, as the keyboard would ('\b' a backspace, '\n' Return).
  void Type(const std::string& text);
  // Text the keyboard gave since the last frame: the next frame has it, however many
  // scripted frames are queued, so what is typed arrives in the order it was typed.
  void AddTyped(const std::string& text) { _typed += text; }

  // This frame, as Input reports it.
  const std::vector<Touch>& touches() const { return _touches; }
  const InputState& current() const { return _current; }
  const InputState& previous() const { return _previous; }

  // The first touch also acts as the primary mouse button and pointer, as on a phone.
  bool simulateMouseWithTouches = true;

  int screenWidth = 1080;
  int screenHeight = 1920;
  int sleepTimeout = 0;
  // A text field is taking typed text (Input::SetTextInputActive).
  bool textInputActive = false;

 private:
  InputState LastScripted() const;
  void BuildTouches();
  void SimulateMouse();

  std::deque<InputState> _queue;
  InputState _live;
  InputState _current;
  InputState _previous;
  std::vector<Touch> _touches;
  std::string _typed;
  bool _touchDrivesMouse = false;
};

}  // namespace engine
