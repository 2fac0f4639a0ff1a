#pragma once
#include "engine/core/Component.h"
#include "shell/camera/GameplayCameraSubject.h"

namespace Quenzo {

class Character;

// The gameplay camera's view of the player's character, from the player controller: the
// battle framing while the character waits for its turn, aims, waits or shields. Registers
// as `Service<GameplayCameraSubject>` while it lives, unless the game already has one.
class CharacterCameraSubject : public engine::Component, public GameplayCameraSubject {
 public:
  ~CharacterCameraSubject() override;
  void Awake() override;
  void OnDestroy() override;

  bool IsLoading() const override;
  std::optional<engine::Vector3> CharacterPosition() const override;
  engine::Vector3 CharacterForward() const override;
  bool CharacterAlive() const override;
  std::optional<engine::Vector3> PelvisPosition() const override { return std::nullopt; }
  bool InBattleFraming() const override;
  bool InOverworld() const override { return false; }
  std::optional<engine::Vector3> OverworldFocus() const override { return std::nullopt; }
  BattleBoard* ActiveSection() const override;

 private:
  static Quenzo::Character* Player();
  bool _registered = false;
};

}  // namespace Quenzo
