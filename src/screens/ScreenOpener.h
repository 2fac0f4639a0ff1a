#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "foundation/KindRegistry.h"
#include "foundation/TypeName.h"
#include "screens/Screens.h"

namespace Quenzo {

// A screen's name, as `--show-screen` spells it ("pause"), to what opens it over the running
// battle; it answers false when the screen cannot open.
using ScreenKindRegistry = KindRegistry<bool()>;

// The screens that open by name, filled by RegisterScreenKinds on first use.
ScreenKindRegistry& ScreenKinds();

// One line per screen.
void RegisterScreenKinds(ScreenKindRegistry& screens);

// True while the home's screen is up (the home's screens open only over it).
bool HomeScreenUp();

// Brings the screen to the front of the main view stack and shows it. A screen the battle's
// screens did not set up is built there first (hidden, filling the stack), so a new screen
// needs only its own files and its line. False without a main view stack.
template <class T>
bool ShowScreenOnTop() {
  ViewStack* stack = MainViewStack();
  if (!stack) return false;
  if (!stack->HasViewModel<T>()) AddStackedScreen<T>(*stack, TypeName::Simple(typeid(T)).c_str());
  T* screen = stack->GetViewModelAndPushToTop<T>();
  if (!screen) return false;
  screen->Show();
  return true;
}

// Opens one screen by name a moment after the HUD first shows, so a picture of the running
// game (`--screenshot`) can show it.
class ScreenOpener : public engine::Component {
 public:
  static constexpr int cFramesAfterHud = 30;
  // Every name ScreenKinds knows, in registration order.
  static std::vector<std::string> ScreenNames();

  void SetScreen(std::string name) { _screen = std::move(name); }
  void Start() override;
  // Opens the screen now; false (logged) for a name that is not known or a screen not there.
  static bool Open(const std::string& name);

 private:
  engine::Routine OpenRoutine();
  std::string _screen;
};

// Puts an opener for that screen over the scene just built (nothing for an empty name).
void OpenScreenAfterHud(const std::string& name);

}  // namespace Quenzo
