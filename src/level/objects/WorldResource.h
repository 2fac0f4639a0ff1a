#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Rigidbody;
class Collider;
}  // namespace engine

namespace Quenzo {

class LevelSection;
class ResourceConfig;

// A resource pickup: lies on the ground for the character's magnet, or flies to a target.
class WorldResource : public engine::Component {
 public:
  std::shared_ptr<ResourceConfig> _resourceConfig;
  bool _canCollect = true;
  engine::Ref<LevelSection> _levelSection;

  const std::shared_ptr<ResourceConfig>& ResourceConfigShared() const { return _resourceConfig; }
  ResourceConfig* GetResourceConfig() const { return _resourceConfig.get(); }
  bool CanCollect() const { return _canCollect; }
  engine::Rigidbody* Rigidboy() const;

  void Init(std::shared_ptr<ResourceConfig> resourceConfig, bool canCollect, bool transparent);
  void SetIfCanCollect(bool canCollect) { _canCollect = canCollect; }
  void SetTransparent(bool transparent) { _transparent = transparent; }
  bool Transparent() const { return _transparent; }
  void MakeKinematic();
  // A fresh drop tumbles out; a pickup restored where it lay is left where it was.
  void Scatter();
  // A hop when the battle is won (when the game configuration asks for it).
  void Bounce();
  void SetLevelSection(LevelSection& section);
  // The magnet of any character takes it; the player is always the one credited.
  void OnTriggerStay(engine::Collider& other) override;
  // Its label on the HUD goes with it.
  void OnDestroy() override;
  // Taken by a magnet: flies into the player over the floor collection time, then credits.
  void CollectByMagnet();

 private:
  engine::Routine FlyToPlayerRoutine();
  // Lying pickups turn kinematic once they came to rest, so they stop costing physics.
  engine::Routine MakeKinemacticOnceSettledRoutine();
  void RestartSettling(bool start);
  bool _transparent = false;
  engine::Ref<engine::GameObject> _resourceWorldUI;
  engine::RoutineHandle _makeKinematicOnceSettledRoutine;
};

}  // namespace Quenzo
