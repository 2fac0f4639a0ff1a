#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Character;
class GameFlow;

// The registered service through whose character every part of the game reaches the
// player's character. It turns the player's touches into steering, aiming and the release
// that fires a volley.
class PlayerController : public engine::Component {
 public:
  // The top tenth of the screen never aims or fires.
  static constexpr float cScreenDeadZoneShare = 0.9f;

  ~PlayerController() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  Quenzo::Character* Character() const { return _character.Get(); }
  // The character the player controls (set when it is spawned, and by tests).
  void SetCharacter(Quenzo::Character* character);
  // Where the character stands at a section's aim line: half a unit behind it.
  void TeleportToAimingLine(engine::Vector3 linePosition);
  void TeleportToPosition(engine::Vector3 position, engine::Quaternion rotation);

  // The touch point on the ground plane (y = 0), or zero when the camera's ray misses it.
  engine::Vector3 CalculateWorldPositionFromTouch() const;
  bool MadeFirstAimingTouch() const { return _madeFirstAimingTouch; }
  void SetMadeFirstAimingTouch(bool made) { _madeFirstAimingTouch = made; }
  // The steering the running character follows: the on-screen stick, until the screens
  // bring their own joystick.
  void SetJoystickDirection(engine::Vector2 direction) { _joystickDirection = direction; }

 protected:
  engine::Ref<Quenzo::Character> _character;

 private:
  bool PointerInPlayArea() const;
  bool OnReturnSide(engine::Vector3 point) const;
  void AimTouch();
  void ReleaseRule();

  engine::Vector3 _hitPosition;
  bool _madeFirstAimingTouch = false;
  engine::Vector2 _joystickDirection;
};

// The character the player controls: null before the controller or its character is there.
Character* PlayerCharacter();

}  // namespace Quenzo
