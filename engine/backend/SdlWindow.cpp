/*
 * Opens an OpenGL window through SDL and turns its events and device state into the engine's
 * input. Create builds window, context and renderer in that order and gives null if a step fails.
 * PumpEvents refreshes the sizes, feeds the current world's InputSystem and may file a screenshot
 * request; Present then draws at those sizes and writes the picture before the swap. A failed
 * Create and the destructor shut down SDL as a whole, not just this window.
 */
#include "engine/backend/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/backend/GlRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Letters and the digits 1 to 9 are mapped by offset, so both enums must keep them in unbroken
// runs: SDL_SCANCODE_C is A + 2 and gives KeyCode::A + 2. SDL puts 0 after 9, hence its own case.
// Scancodes name places on the keyboard, not the letters of the user's layout. Keys without a
// mapping give None, which the callers drop.
KeyCode KeyOf(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return KeyCode(int(KeyCode::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return KeyCode(int(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  switch (s) {
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_F1:
      return KeyCode::F1;
    case SDL_SCANCODE_F2:
      return KeyCode::F2;
    case SDL_SCANCODE_F3:
      return KeyCode::F3;
    case SDL_SCANCODE_F4:
      return KeyCode::F4;
    case SDL_SCANCODE_F12:
      return KeyCode::F12;
    default:
      return KeyCode::None;
  }
}
}  // namespace

// Only ever shrinks, and one scale serves both sides: 2000x1000 on a usable 1000x1000 gives min(1,
// 0.45, 0.9) = 0.45, so 900x450. If a size is zero or negative, the request stays as it was.
void SdlWindow::FitSize(int& width, int& height, int usableWidth, int usableHeight) {
  if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= 0) return;
  // Keep the shape; leave a margin for the window's frame.
  double scale = std::min({1.0, 0.9 * usableWidth / width, 0.9 * usableHeight / height});
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}

// If SDL cannot tell the usable area of the first display, the requested size stands.
void SdlWindow::FitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) FitSize(width, height, usable.w, usable.h);
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Warning(std::string("[SdlWindow] No display: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window there would be
  // invisible for ever, so the caller goes headless instead.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string driverName = driver ? driver : "";
  if (driverName.empty() || driverName == "offscreen" || driverName == "dummy" || driverName == "evdev") {
    Log::Warning("[SdlWindow] No display (video driver '" + driverName + "')");
    SDL_Quit();
    return nullptr;
  }
  FitToDisplay(width, height);
  // These attributes must be set before the window is created, because SDL picks the window's
  // pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Multisampled edges, so shadow and mesh edges do not step; a display that refuses them
  // gets a plain window.
  constexpr Uint32 cFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, GlRenderer::cSamples);
  SDL_Window* w =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, cFlags);
  if (!w) {
    // The attributes stay set between calls, so multisampling has to be switched off before the
    // second try.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, cFlags);
  }
  if (!w) {
    Log::Warning(std::string("[SdlWindow] Cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  auto out = std::unique_ptr<SdlWindow>(new SdlWindow());
  out->_window = w;
  out->_glContext = SDL_GL_CreateContext(w);
  // From here on `out` owns the window, so a plain return cleans up through the destructor, with
  // no SDL_Quit of its own.
  if (!out->_glContext) {
    Log::Warning(std::string("[SdlWindow] No OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  // Present at the display's pace; adaptive sync first, plain sync if that is refused.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  out->_renderer = std::make_unique<GlRenderer>();
  if (!out->_renderer->Init()) return nullptr;
  out->UpdateSize();
  // Typing is taken only while a text field asks for it (it opens a phone's keyboard).
  SDL_StopTextInput();
  Clipboard::SetSystem(
      [] {
        // The text is allocated by SDL, so it is copied and then given back with SDL_free.
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
      },
      [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0)
          Log::Warning(std::string("[SdlWindow] Cannot set the clipboard: ") + SDL_GetError());
      });
  out->onEscape = [raw = out.get()] { raw->DefaultEscape(); };
  return out;
}

SdlWindow::~SdlWindow() {
  // The clipboard hooks call SDL, so they go before it shuts down.
  Clipboard::SetSystem({}, {});
  // The renderer's GL objects need the context, so it goes first.
  _renderer.reset();
  if (_glContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_glContext));
  if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
  SDL_Quit();
}

// On a high-DPI display the window size and the drawable size differ: the mouse is reported in the
// first, while drawing and Screen use the second. The size is kept here even when there is no
// world yet to tell.
void SdlWindow::UpdateSize() {
  auto* w = static_cast<SDL_Window*>(_window);
  SDL_GetWindowSize(w, &_width, &_height);
  SDL_GL_GetDrawableSize(w, &_drawableWidth, &_drawableHeight);
  if (World::HasCurrent()) Screen::SetSize(_drawableWidth, _drawableHeight);
}

void SdlWindow::DefaultEscape() {
  _paused = !_paused;
  World::Current().SendApplicationPause(_paused);
}

bool SdlWindow::PumpEvents() {
  UpdateSize();
  bool screenshot = false, escape = false;
  // Presses seen in this pump: one that is already over again (a quick click or key tap
  // between two frames) still counts for one frame.
  std::vector<KeyCode> keysPressed;
  std::array<bool, 3> buttonsPressed{};
  Vector2 pressedAt;
  // Without an input event the device state is what it was: the live state is left as the
  // input system holds it, so scripted frames (the bot) play the same as without a window.
  bool inputEvent = !_inputSent;
  auto& input = World::Current().Get<InputSystem>();
  // SDL is told only when the wish changes, and before the events are read, so text in this pump
  // is judged by the new setting.
  if (input.textInputActive != _textInput) {
    _textInput = input.textInputActive;
    if (_textInput)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  std::string typed;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Leaves at once: later events stay unread and no input is passed on.
    if (e.type == SDL_QUIT) return false;
    switch (e.type) {
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
      case SDL_TEXTINPUT:
        inputEvent = true;
        break;
      default:
        break;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Current().SendApplicationPause(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().SendApplicationPause(false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
    }
    if (e.type == SDL_TEXTINPUT && _textInput) typed += e.text.text;
    // Held keys repeat while typing.
    if (e.type == SDL_KEYDOWN && _textInput) {
      // SDL sends no text event for these keys, so they join the typed text as control characters,
      // in order with the letters around them.
      const SDL_Scancode code = e.key.keysym.scancode;
      if (code == SDL_SCANCODE_BACKSPACE) typed += '\b';
      if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) typed += '\n';
    }
    // Repeats are dropped here, so holding F12 or Escape acts once.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) escape = true;
      if (e.key.keysym.scancode == SDL_SCANCODE_F12) screenshot = true;
      if (KeyCode k = KeyOf(e.key.keysym.scancode); k != KeyCode::None) keysPressed.push_back(k);
    }
    // SDL also makes mouse events out of touches; those presses are not noted here.
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
      const int index = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      buttonsPressed[static_cast<size_t>(index)] = true;
      // Still in window units with y down; scaled below if the click was missed.
      if (index == 0) pressedAt = {float(e.button.x), float(e.button.y)};
    }
  }

  // What is held now becomes the live input state; pixels from the bottom-left corner.
  InputState state;
  int mx = 0, my = 0;
  Uint32 buttons = SDL_GetMouseState(&mx, &my);
  // Drawable pixels per window unit; 1 while the window has no size, to avoid dividing by zero.
  float sx = _width > 0 ? float(_drawableWidth) / float(_width) : 1.0f;
  float sy = _height > 0 ? float(_drawableHeight) / float(_height) : 1.0f;
  // With an 800x600 window and a 1600x1200 drawable, the mouse at (100, 50) becomes (200, 1200 -
  // 100) = (200, 1100).
  state.mousePosition = {float(mx) * sx, float(_drawableHeight) - float(my) * sy};
  state.mouseButtons = {(buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0,
                        (buttons & SDL_BUTTON_MMASK) != 0};
  // The held left button also counts as a touch at the same place.
  if (state.mouseButtons[0]) state.touches.push_back({0, state.mousePosition, false});
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  for (int s = 0; s < count; ++s)
    if (keys[s])
      if (KeyCode k = KeyOf(SDL_Scancode(s)); k != KeyCode::None) state.keys.push_back(k);
  // `tap` is the present state plus the presses that are already over. If Space goes down and up
  // within one pump, `state` lacks it but `keysPressed` has it, so `tap` gets it.
  InputState tap = state;
  bool missed = false;
  for (KeyCode k : keysPressed)
    if (!tap.Holds(k)) {
      tap.keys.push_back(k);
      missed = true;
    }
  for (size_t b = 0; b < tap.mouseButtons.size(); ++b)
    if (buttonsPressed[b] && !tap.mouseButtons[b]) {
      tap.mouseButtons[b] = true;
      missed = true;
      if (b == 0) {
        // The click belongs where the button went down, as the pointer may have moved on since.
        tap.mousePosition = {pressedAt.x * sx, float(_drawableHeight) - pressedAt.y * sy};
        tap.touches.push_back({0, tap.mousePosition, false});
      }
    }
  // The order matters: first the press, then what is really held, so that the tap is also
  // released.
  if (missed) {
    input.Push(tap);
    input.Push(state);
  }
  if (!typed.empty()) input.AddTyped(typed);
  if (inputEvent) input.SetLive(state);
  // Until this is set a pump counts as having input, so the first one sends the live state even
  // without an event.
  _inputSent = true;

  // Runs after the input is handed over, and once per pump however often Escape was pressed.
  if (escape && onEscape) onEscape();
  if (screenshot) {
    std::filesystem::path folder = screenshotFolder.empty() ? Application::persistentDataPath() : screenshotFolder;
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    // Only files the request; the next Present draws the frame and writes it.
    _screenshots.Request((folder / (std::string("screenshot-") + stamp + ".png")).string());
  }
  return true;
}

void SdlWindow::Present() {
  _renderer->Render(0, _drawableWidth, _drawableHeight);
  // The pixels must be read before the swap, after which the back buffer's content is undefined.
  if (_screenshots.Due()) _screenshots.Write(*_renderer, _drawableWidth, _drawableHeight);
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window));
}

// Draws a frame of its own but does not swap, so the window keeps showing the last presented one.
bool SdlWindow::SaveScreenshot(const std::string& path) {
  _renderer->Render(0, _drawableWidth, _drawableHeight);
  _screenshots.Request(path);
  // Called for its count alone, so this frame is numbered like a presented one; Write does not ask
  // whether it is due.
  _screenshots.Due();
  return _screenshots.Write(*_renderer, _drawableWidth, _drawableHeight);
}

}  // namespace engine
