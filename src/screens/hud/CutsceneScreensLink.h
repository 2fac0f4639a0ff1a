#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// Gives the battle's cutscenes what they drive on the screens and in the game: the banners,
// the music, the time scale, the hero's hold and the boss's behaviour graph.
class CutsceneScreensLink : public engine::Component {
 public:
  void Update() override;
  bool Linked() const { return _linked; }

 private:
  bool _linked = false;
};

}  // namespace Quenzo
