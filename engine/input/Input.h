#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  // Pixels from the bottom-left corner of the screen.
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  F1,
  F2,
  F3,
  F4,
  F12,
  Count,
};

// What the player does this frame, read by the game. The state is taken once per frame,
// before anything else runs, from the world's InputSystem; "down" and "up" hold for exactly
// the frame in which the button or key changed.
class Input {
 public:
  static int touchCount();
  // The i-th touch of this frame; a default touch (and an error line) when out of range.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();

  // 0 the primary button (the first touch counts as it), 1 the secondary, 2 the middle.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Pixels from the bottom-left corner; z is 0.
  static Vector3 mousePosition();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  // A key or mouse button went down this frame.
  static bool anyKeyDown();
  // The text typed this frame, UTF-8: '\b' for each backspace, '\n' for Return.
  static const std::string& inputString();
  // Whether a text field wants typing; the window opens its text input (and on a phone the
  // on-screen keyboard) while it does.
  static bool textInputActive();
  static void SetTextInputActive(bool active);
};

// The size of the screen (the window, or the headless frame) in pixels.
class Screen {
 public:
  static constexpr int cNeverSleep = -1;
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
