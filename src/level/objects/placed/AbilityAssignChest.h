#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/AbilityAssignChestData.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Quenzo {

class AbilityConfig;
class LevelSection;
struct ObjectPlacing;

// A chest in a section holding one battle ability. The character walking into it is walked
// up, the chest opens and hands over its ability, and the character runs on.
class AbilityAssignChest : public PlacedObject<AbilityAssignChestData> {
 public:
  static constexpr float cOpenAnimationSeconds = 1.0f;
  static constexpr float cWalkUpSeconds = 0.6f;
  // Where the character stands to open it, in front of the chest.
  static constexpr float cActivationDistance = 1.5f;

  using PlacedObject::Init;
  // Binds the chest to its ability; an unknown ability (logged) or an opened chest hides it.
  void Init(LevelSection* section, const AbilityAssignChestData& data) override;
  const AbilityConfig* AbilityToAssignConfig() const { return _abilityToAssignConfig.get(); }
  bool Opened() const { return _data.Opened; }
  // Walk up and open; nothing while it opens or once opened.
  void OpenGiftBox();
  void Open() { OpenGiftBox(); }
  // The chest is used: hidden for good, the HUD back, the save told.
  void PlayerSelectedItem();
  bool IsOpening() const { return _open.IsRunning(); }

  void OnTriggerEnter(engine::Collider& other) override;

  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 private:
  engine::Routine OpenRoutine();
  std::shared_ptr<AbilityConfig> _abilityToAssignConfig;
  engine::Ref<engine::GameObject> _model;
  engine::RoutineHandle _open;
};

}  // namespace Quenzo
