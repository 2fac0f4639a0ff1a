#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace Quenzo {

class Character;
enum class CharacterMode;

// A character's worn model; the base answers for models with no body to move.
class Outfit : public engine::Component {
 public:
  virtual void Reset() {}
  virtual void SetCharacter(Quenzo::Character* character);
  virtual engine::Transform* GetHeadTransform() { return &transform(); }
  virtual void Celebrate(bool /*on*/) {}
  virtual void JustEquiped() {}

 protected:
  engine::Ref<Quenzo::Character> _character;
};

// The body's clips, in the order the model carries them.
enum class HumanoidClip {
  Idle,
  Walk,
  Run,
  Celebrate,
  Equipped,
  Shielding,
  SitDown,
  WarmHands,
  TakeSip,
  Aiming,
  Death,
  GetUp,
  KickBall,
  CastMagic,
  SmashBreakable
};
inline constexpr int cHumanoidClipCount = 15;
const char* HumanoidClipName(HumanoidClip clip);

// A clip to play and its speed.
struct BodyClip {
  HumanoidClip clip;
  float speed = 1;
  friend bool operator==(const BodyClip&, const BodyClip&) = default;
};

// What the body plays for the character's mode and speed (none while dead), with the
// player configuration's walk and run clip speeds and the outfit's multipliers.
std::optional<BodyClip> ChooseBodyClip(CharacterMode mode, float speed, float velocityLength, float walkSpeed,
                                       float runSpeed, float walkMultiplier = 1, float runMultiplier = 1);

// The joints a humanoid figure moves, found by name under the model.
struct HumanoidRig {
  engine::Ref<engine::Transform> hips, spine, head;
  std::array<engine::Ref<engine::Transform>, 2> shoulder, elbow, hip, knee;  // left, right
};

// A humanoid model: plays the body's clips from the character's mode and speed and poses
// its figure from them (each clip is a pose over its time, blended by the clips' weights),
// and carries the attachment points.
class HumanoidOutfit : public Outfit {
 public:
  // Above it the run clip plays; also the walk speed's divisor.
  static constexpr float cWalkTransitionSpeed = 6.0f;
  float walkSpeedMultiplier = 1;
  float runSpeedMultiplier = 1;

  // Attachment points (set by the model's builder).
  engine::Ref<engine::Transform> _headPosition, _backpackTransform, ShieldTransform, LeftHand, RightHand;
  HumanoidRig rig;
  // Where the hips stand when upright.
  float hipsHeight = 0.8f;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void SetCharacter(Quenzo::Character* character) override;
  void Reset() override;
  engine::Transform* GetHeadTransform() override;
  void Celebrate(bool on) override;
  void JustEquiped() override;

  void PlayIdle();
  void PlayWalk();
  void PlayRun();
  void PlaySheilding(float speed);
  void PlaySitDown();
  void PlayWarmHands();
  void PlayTakeSip();
  void PlayCastMagicClip();
  void PlayKickProjectileClip();
  void PlaySmashBreakable();
  void PlayAiming();
  void PlayDeathClip();
  void PlayGetUp();

  engine::Animation* Animator() const { return _animation.Get(); }
  // The clip the body plays on its base layer, when any.
  std::optional<HumanoidClip> CurrentClip() const;
  float CurrentClipSpeed() const;
  // The character's speed over the ground last frame.
  float Speed() const { return _speed; }

 private:
  void Play(HumanoidClip clip, float fade, float speed = 1, int layer = 0);
  engine::Ref<engine::Animation> _animation;
  float _clock = 0;
  float _speed = 0;
  engine::Vector3 _lastPosition;
  bool _hasLastPosition = false;
};

}  // namespace Quenzo
