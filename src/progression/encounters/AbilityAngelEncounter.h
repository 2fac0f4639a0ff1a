#pragma once
// The angel brings, once, the battle ability the character's level has earned and it does
// not own yet; after the gift it flies off and stays gone.
#include <memory>

#include "engine/core/Routine.h"
#include "progression/encounters/Encounter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class AbilityAngel;
class AbilityConfig;
class MarketOwner;

class AbilityAngelEncounter : public Encounter {
 public:
  static constexpr float cOfferDelay = 2.0f;
  static constexpr float cFlyHeight = 20.0f;

  engine::Ref<MarketOwner> _marketOwner;
  engine::Ref<engine::Transform> _abilityAngelTransform;
  engine::Ref<engine::Transform> _activationAreaTransform;
  engine::Ref<engine::GameObject> _cameraConfigVolume;

  void Start() override;
  void Init();
  void BeginEncounter() override;
  void EndEncounter() override;
  // The ability screen has granted the ability.
  void AcceptedAbility();
  void SetCameraConfigVolumeActiveState(bool active);
  bool AbilityGranted() const;

  // The ability the character's levels up to `characterLevel` name that it does not own;
  // none when every one is owned.
  static std::shared_ptr<AbilityConfig> AbilityToGrant(const Character& character);

 private:
  AbilityAngel* Record() const;
  engine::Routine TransactionRoutine();
  engine::Routine FlyAwayRoutine();
  bool _initialised = false;
  bool _inEncounter = false;
};

}  // namespace Quenzo
