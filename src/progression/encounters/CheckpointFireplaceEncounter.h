#pragma once
// The checkpoint fireplace: walking up lights the fire, heals the character to full, and,
// once the screen has faded to black, marks the checkpoint reached and commits. A lit
// fireplace does nothing more.
#include "engine/core/Routine.h"
#include "progression/encounters/Encounter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class CheckpointFireplace;
class LevelSection;
class TeleportGate;

class CheckpointFireplaceEncounter : public Encounter {
 public:
  static constexpr float cFadeSeconds = 2.0f;
  static constexpr float cFadeDelay = 2.0f;
  static constexpr float cFadeBackSeconds = 1.0f;
  static constexpr const char* cBannerTitle = "Checkpoint Reached";
  static constexpr const char* cBannerText = "You will return here if you die or quit";

  engine::Ref<engine::GameObject> _fireInActiveVFX, _fireActivateVFX, _fireActiveVFX;
  engine::Ref<engine::GameObject> _cameraConfigVolume;
  engine::Ref<engine::Transform> _activationAreaTransform;
  engine::Ref<engine::Transform> _firePlaceModelTransform;

  void Start() override;
  // Takes the state from the record holder beside it and shows the fire lit or unlit.
  void Init();
  void BeginEncounter() override;

  bool CheckpointActive() const;
  int CheckpointNumber() const;
  // Lit, healed and faded, waiting for the screen to turn black (for tests).
  bool LightingInProgress() const { return _lighting; }

 private:
  CheckpointFireplace* Record() const;
  void CheckpointReached();
  engine::Routine FadeToBlackRoutine();
  void OnScreenBlack();
  void ShowLit(bool lit);
  engine::Ref<TeleportGate> _checkPointTeleportGate;
  bool _initialised = false;
  bool _lighting = false;
};

}  // namespace Quenzo
