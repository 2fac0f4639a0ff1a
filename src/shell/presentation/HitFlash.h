#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/OwnedEvent.h"

namespace Quenzo {

class Character;

// A short white flash over whatever a ball hits, fading as it goes. Drawn through each
// renderer's own values, so it sits over the colour the target shows (a brick's health
// band, an enemy's own) without changing it.
class HitFlash : public engine::Component {
 public:
  static constexpr float cDuration = 0.14f;
  static constexpr float cStrength = 0.75f;

  void Flash();
  // How much of the flash shows now, 0 to `cStrength`.
  float Amount() const;
  void LateUpdate() override;

 private:
  void Show(float amount);
  float _left = 0;
  bool _shown = false;
};

// Flashes what the player's balls hit: listens to the hero's hits, whichever hero stands.
// The main scene keeps one among its services.
class HitFlashLink : public engine::Component {
 public:
  void Update() override;

 private:
  engine::Ref<Character> _heard;
  engine::Connection _connection;
};

}  // namespace Quenzo
