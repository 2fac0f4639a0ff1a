#pragma once

namespace Quenzo {

// The home screen the flow returns to between quests: the tab menu on its play page. The
// menu screens register one as `Service<HomeScreen>`; without one the flow goes straight on
// into the next quest.
class HomeScreen {
 public:
  virtual ~HomeScreen() = default;
  // Shows the home on the play page; `questComplete` after a quest just won (the quest page
  // then celebrates it).
  virtual void ShowHome(bool questComplete) = 0;
  virtual void HideHome() = 0;
  virtual bool HomeShown() const = 0;
};

}  // namespace Quenzo
