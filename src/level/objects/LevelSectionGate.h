#pragma once
#include <vector>

#include "level/objects/Buildable.h"
#include "level/sections/records/GateData.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Quenzo {

class LevelSection;

// Plays the squeak of a gate's swinging doors; the shell's sounds register it.
class GateSqueekSound {
 public:
  virtual ~GateSqueekSound() = default;
  virtual void PlayGateSqueek(float volume, float pitch) = 0;
};

// A pair of doors between two fence runs. The player builds it with carried resources; until
// then the doors are held by their constraints, after that they swing under a push.
class LevelSectionGate : public Buildable {
 public:
  static constexpr float cSqueekDistance = 4;
  static constexpr float cSqueekSpeed = 1.25f;

  GateData _data;
  int _gateWidthLeft = 10;
  int _gateWidthRight = 10;
  engine::Ref<engine::Rigidbody> _leftDoorRigidbody;
  engine::Ref<engine::Rigidbody> _rightDoorRigidbody;
  engine::Ref<engine::Transform> _sideLeftParent;
  engine::Ref<engine::Transform> _sideRightParent;
  engine::Ref<engine::GameObject> _gateFenceHingePieceLeft;
  engine::Ref<engine::GameObject> _gateFenceHingePieceRight;
  engine::Ref<engine::GameObject> _gateFencePiece;
  std::vector<engine::Ref<engine::GameObject>> _fencePiecesLeft;  // nearest first
  std::vector<engine::Ref<engine::GameObject>> _fencePiecesRight;
  engine::Ref<engine::CapsuleCollider> _leftSideCollider;
  engine::Ref<engine::CapsuleCollider> _rightSideCollider;
  bool _positiveSFXCanPlay = true;
  bool _negativeSFXCanPlay = true;
  bool _allowResetSFX = true;
  float _timeSinceGateLastOpened = 0;

  int GateWidthLeft() const { return _gateWidthLeft; }
  int GateWidthRight() const { return _gateWidthRight; }
  engine::Collider* LeftSideCollider() const;
  engine::Collider* RightSideCollider() const;

  void Init(const GateData& data);
  void SetGateWidthLeft();
  void SetGateWidthRight();
  void SetupFenceCollidersLeft();
  void SetupFenceCollidersRight();
  static void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects);
  void UnlockGate();
  void EnterVolume() override;
  void ExitVolume() override;
  void AttemptToUnlockGate();
  void BuildProgressUpdated() override;
  void CheckPlayGateSqueek();
  void Update() override;

 private:
  void SetGateWidth(bool left);
  void SetupFenceColliders(bool left);
};

}  // namespace Quenzo
