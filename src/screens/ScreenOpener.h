#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

// Opens one battle screen by name a moment after the HUD first shows, so a picture of the
// running game (`--screenshot`) can show it: "hud", "pause", "level-complete", "failed",
// "continue", "boss-complete".
class ScreenOpener : public engine::Component {
 public:
  static constexpr int cFramesAfterHud = 30;
  static const std::vector<std::string>& ScreenNames();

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
