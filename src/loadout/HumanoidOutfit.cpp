/*
 * Animates a jointed figure by formula: the clips hold no key frames, just a name, a length and a
 * loop flag, and PoseOf computes the angles. Update picks a clip from the character's mode and
 * speed and Play cross-fades to it; LateUpdate then reads the times and weights of the running
 * states, blends their poses and writes the joints. Layer 0 drives the whole body and layer 1 lays
 * an upper-body action over it. One-shot clips on layer 0 hold off Update's choice until they end
 * and fall back to idle. The clip enum, the clip table and PoseOf have to stay in step.
 */
#include "loadout/HumanoidOutfit.h"

#include <algorithm>
#include <cmath>

#include "combat/Character.h"
#include "combat/CharacterMovementDirectional.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenzo {

namespace {

// The name is also the key that maps a running state back to its HumanoidClip, so two entries must
// not share one.
struct ClipInfo {
  const char* name;
  float length;
  bool loop;
};
// Names, lengths at speed 1 and looping of the body's clips, in HumanoidClip order.
constexpr std::array<ClipInfo, cHumanoidClipCount> cClips{{{"Idle", 2.0f, true},
                                                           {"Walk", 1.0f, true},
                                                           {"Run", 0.6f, true},
                                                           {"Celebrate", 1.5f, false},
                                                           {"Equiped", 1.0f, false},
                                                           {"Sheilding", 1.0f, true},
                                                           {"SitDown", 1.0f, false},
                                                           {"WarmHands", 2.0f, true},
                                                           {"TakeSip", 2.0f, false},
                                                           {"Aiming", 1.5f, true},
                                                           {"Death", 0.8f, false},
                                                           {"GetUp", 1.2f, false},
                                                           {"KickBall", 0.5f, false},
                                                           {"CastMagic", 1.0f, false},
                                                           {"SmashBreakable", 0.6f, false}}};

// The angles (degrees) and heights a figure takes; poses add up by their weights.
struct Pose {
  // All zeros is the figure standing straight; `hipsY` is an offset from the outfit's resting hip
  // height, not a height of its own. In the arrays index 0 is left and 1 is right.
  float hipsY = 0, hipsPitch = 0, hipsRoll = 0, spinePitch = 0, spineYaw = 0, headPitch = 0;
  std::array<float, 2> shoulderPitch{}, shoulderRoll{}, elbow{}, hip{}, knee{};

  // Sums without normalising, so the caller has to make the weights add up to 1: 10 degrees at
  // 0.25 plus 30 at 0.75 gives 25. Returns itself so that calls can be chained.
  Pose& Add(const Pose& p, float w) {
    hipsY += p.hipsY * w;
    hipsPitch += p.hipsPitch * w;
    hipsRoll += p.hipsRoll * w;
    spinePitch += p.spinePitch * w;
    spineYaw += p.spineYaw * w;
    headPitch += p.headPitch * w;
    for (size_t s = 0; s < 2; ++s) {
      shoulderPitch[s] += p.shoulderPitch[s] * w;
      shoulderRoll[s] += p.shoulderRoll[s] * w;
      elbow[s] += p.elbow[s] * w;
      hip[s] += p.hip[s] * w;
      knee[s] += p.knee[s] * w;
    }
    return *this;
  }
};

constexpr float cTau = 6.2831853f;

// A stride: legs and arms swinging opposite, `swing` degrees, with a bounce.
Pose Stride(float t, float swing, float lean, float bounce) {
  Pose p;
  // One full sine per clip, so the end of the loop meets its start. For a swing of 28 at t = 0.25,
  // s is 1: the hips stand at 28 and -28, and the shoulders at -25.2 and 25.2.
  const float s = std::sin(t * cTau);
  p.hip = {s * swing, -s * swing};
  // A knee bends only while its own hip angle is negative, and the 8 degrees keep it from locking
  // straight. At t = 0.25 with swing 28 the left knee is at 8 and the right at 28 × 1.4 + 8 =
  // 47.2.
  p.knee = {std::max(0.0f, -s) * swing * 1.4f + 8, std::max(0.0f, s) * swing * 1.4f + 8};
  p.shoulderPitch = {-s * swing * 0.9f, s * swing * 0.9f};
  p.shoulderRoll = {8, 8};
  p.elbow = {20 + swing * 0.4f, 20 + swing * 0.4f};
  // Zero at t = 0 and 0.5 and down by `bounce` at 0.25 and 0.75, so the hips dip twice per stride
  // and do not rise above standing height.
  p.hipsY = -bounce + std::abs(std::cos(t * cTau)) * bounce;
  p.spinePitch = lean;
  p.spineYaw = s * swing * 0.15f;
  return p;
}

// The pose of a clip `t` of the way through it (0..1); `clock` for a breath.
Pose PoseOf(HumanoidClip clip, float t, float clock) {
  Pose p;
  // Follows the running clock and not the clip time, so the sway, about 3.1 seconds long, does not
  // jump when the 2 second idle clip loops.
  const float breath = std::sin(clock * 2.0f);
  switch (clip) {
    case HumanoidClip::Idle:
      p.shoulderRoll = {6 + breath * 2, 6 + breath * 2};
      p.elbow = {10, 10};
      p.spinePitch = breath * 1.5f;
      p.hipsY = breath * 0.01f;
      break;
    case HumanoidClip::Walk:
      return Stride(t, 28, 4, 0.03f);
    case HumanoidClip::Run:
      return Stride(t, 50, 14, 0.07f);
    case HumanoidClip::Celebrate: {
      // The hop takes the first half of the clip: its peak is at t = 0.25 and it lands at 0.5. The
      // arms stay up until the end.
      const float jump = std::sin(std::min(t * 2, 1.0f) * 3.14159f);
      p.hipsY = jump * 0.25f;
      p.shoulderRoll = {150, 150};
      p.elbow = {20, 20};
      p.knee = {jump * 40, jump * 40};
      p.hip = {-jump * 20, -jump * 20};
      break;
    }
    case HumanoidClip::Equipped:
      p.shoulderPitch = {-40, -40};
      p.elbow = {60, 60};
      p.headPitch = 15;
      break;
    case HumanoidClip::Shielding:
      p.shoulderPitch = {-80, -30};
      // Positive roll moves an arm outward, so -20 brings the left arm, the one with the shield,
      // in across the body.
      p.shoulderRoll = {-20, 10};
      p.elbow = {70, 30};
      p.spinePitch = 10;
      p.knee = {20, 20};
      p.hip = {-15, 10};
      p.hipsY = -0.05f;
      break;
    case HumanoidClip::SitDown:
      p.hipsY = -0.45f;
      p.hip = {-85, -85};
      p.knee = {95, 95};
      p.shoulderPitch = {-20, -20};
      p.elbow = {40, 40};
      break;
    case HumanoidClip::WarmHands:
      // Hips and legs match SitDown, so a cross-fade between the two moves just the upper body.
      p.hipsY = -0.45f;
      p.hip = {-85, -85};
      p.knee = {95, 95};
      p.shoulderPitch = {-70 + std::sin(t * cTau) * 8, -70 - std::sin(t * cTau) * 8};
      p.shoulderRoll = {-15, -15};
      p.elbow = {30, 30};
      break;
    case HumanoidClip::TakeSip: {
      // The hand is highest at t = 1/3 and down again at 2/3; the rest of the clip is a pause.
      const float lift = std::sin(std::min(t * 1.5f, 1.0f) * 3.14159f);
      p.shoulderPitch = {0, -60 * lift};
      p.elbow = {10, 110 * lift};
      p.headPitch = -20 * lift;
      break;
    }
    case HumanoidClip::Aiming:
      // The throwing arm back, the other pointing the way.
      p.shoulderPitch = {-85, 40};
      p.shoulderRoll = {5, 30};
      p.elbow = {5, 90};
      p.spineYaw = -15 + breath * 2;
      p.hip = {-12, 14};
      p.knee = {6, 14};
      break;
    case HumanoidClip::Death: {
      // The fall is over at t = 0.625, half a second into the 0.8 second clip. Squaring it for the
      // pitch makes the body tip slowly at first: halfway it has turned 22 of the 88 degrees. The
      // end values then hold, which keeps the body lying down.
      const float fall = std::min(t * 1.6f, 1.0f);
      p.hipsPitch = -88 * fall * fall;
      p.hipsY = -0.55f * fall;
      p.shoulderRoll = {70 * fall, 70 * fall};
      p.knee = {20 * fall, 35 * fall};
      break;
    }
    case HumanoidClip::GetUp: {
      // Runs from 1 to 0, so the first frame has the hip pitch and height that Death ends on. The
      // figure is upright at t of about 0.77.
      const float down = 1.0f - std::min(t * 1.3f, 1.0f);
      p.hipsPitch = -88 * down * down;
      p.hipsY = -0.55f * down;
      p.knee = {40 * down, 40 * down};
      break;
    }
    case HumanoidClip::KickBall: {
      // The throw: the arm comes over from behind.
      const float a = std::sin(std::min(t * 1.2f, 1.0f) * 3.14159f);
      // The right arm goes from 40 to -160 at t of about 0.42, with the elbow straight at that
      // moment, and is back where it started by about 0.83.
      p.shoulderPitch = {-60, 40 - 200 * a};
      p.elbow = {20, 40 * (1 - a)};
      p.spinePitch = 15 * a;
      p.spineYaw = -20 + 40 * a;
      p.hip = {-20 * a, 20 * a};
      break;
    }
    case HumanoidClip::CastMagic: {
      const float a = std::sin(std::min(t, 1.0f) * 3.14159f);
      p.shoulderPitch = {-30, -150 * a};
      p.elbow = {20, 10};
      p.headPitch = -15 * a;
      break;
    }
    case HumanoidClip::SmashBreakable: {
      // Not a sine like the other actions: the arms come down from -170 to 0 by t = 2/3 and stay
      // there, so the blow ends low.
      const float a = std::min(t * 1.5f, 1.0f);
      p.shoulderPitch = {-170 + 170 * a, -170 + 170 * a};
      p.elbow = {10, 10};
      p.spinePitch = 25 * a;
      break;
    }
  }
  return p;
}

// The upper body of a pose only: an upper-body layer leaves the legs to the base.
Pose Upper(const Pose& p) {
  // LateUpdate copies these same fields back after mixing; a new upper-body field must be added in
  // both places.
  Pose u;
  u.spinePitch = p.spinePitch;
  u.spineYaw = p.spineYaw;
  u.headPitch = p.headPitch;
  u.shoulderPitch = p.shoulderPitch;
  u.shoulderRoll = p.shoulderRoll;
  u.elbow = p.elbow;
  return u;
}

// Replaces the whole local rotation, so a turn given to the joint elsewhere lasts only until the
// next call. A joint that is missing is skipped, which allows a partial rig.
void Turn(const engine::Ref<engine::Transform>& joint, float pitch, float yaw, float roll) {
  if (auto* t = joint.Get()) t->SetLocalRotation(engine::Quaternion::Euler(pitch, yaw, roll));
}

// Death does not loop either, but it is left out because the body must stay down and not return to
// idle.
bool OneShot(HumanoidClip clip) { return !cClips[size_t(clip)].loop && clip != HumanoidClip::Death; }

}  // namespace

const char* HumanoidClipName(HumanoidClip clip) { return cClips[size_t(clip)].name; }

// The mode decides first and the speed only for the modes not listed. An empty result means the
// body keeps the clip it has.
std::optional<BodyClip> ChooseBodyClip(CharacterMode mode, float speed, float velocityLength, float walkSpeed,
                                       float runSpeed, float walkMultiplier, float runMultiplier) {
  switch (mode) {
    case CharacterMode::Dead:
      return std::nullopt;
    case CharacterMode::Sheilding:
      return BodyClip{HumanoidClip::Shielding, velocityLength * 0.5f};
    case CharacterMode::Aiming:
      return BodyClip{HumanoidClip::Aiming, 1};
    default:
      break;
  }
  const float s = std::max(speed, 0.0f);
  const float cut = HumanoidOutfit::cWalkTransitionSpeed;
  // At exactly the cut the figure still walks, and at exactly 0.1 it stands. The small lower limit
  // keeps tiny drifts from starting a walk.
  if (s > cut) return BodyClip{HumanoidClip::Run, runMultiplier * runSpeed};
  if (s > 0.1f) return BodyClip{HumanoidClip::Walk, walkMultiplier * std::min(s / cut, cut) * walkSpeed};
  return BodyClip{HumanoidClip::Idle, 1};
}

void HumanoidOutfit::Awake() {
  auto* animation = GetComponent<engine::Animation>();
  // An Animation already on the object is reused, so a second one is not added.
  if (!animation) animation = gameObject().AddComponent<engine::Animation>();
  _animation = animation;
  for (const ClipInfo& info : cClips) {
    engine::AnimationClip clip;
    clip.name = info.name;
    clip.length = info.length;
    clip.loop = info.loop;
    animation->AddClip(std::move(clip));
  }
  engine::AvatarMask upper;
  upper.name = "UpperBodyMask";
  // These must match the joint names the figure was built with.
  upper.parts = {"Spine", "Head", "ShoulderL", "ShoulderR"};
  animation->Layer(1).SetMask(upper);
  // Setting both the weight and its target leaves no fade pending, so the base layer shows alone
  // until PlaySmashBreakable raises this one.
  animation->Layer(1).weight = animation->Layer(1).targetWeight = 0;
  PlayIdle();
}

void Outfit::SetCharacter(Quenzo::Character* character) { _character = character; }

void HumanoidOutfit::SetCharacter(Quenzo::Character* character) { Outfit::SetCharacter(character); }

engine::Transform* HumanoidOutfit::GetHeadTransform() {
  auto* head = _headPosition.Get();
  // Falls back to the outfit's own transform, so callers get a usable transform for a figure
  // without a head joint.
  return head ? head : &transform();
}

void HumanoidOutfit::Reset() { PlayIdle(); }

void HumanoidOutfit::Play(HumanoidClip clip, float fade, float speed, int layer) {
  auto* animation = _animation.Get();
  if (!animation) return;
  // Asked again every frame while it plays: only its speed follows, the fade runs on.
  engine::AnimationState* current = animation->CurrentState(layer);
  // The target weight is part of the test because a clip that is on its way out can still be the
  // current one; it has to be faded in again and not just given a new speed.
  if (current && current->isPlaying() && current->targetWeight() >= 1.0f && current->name() == HumanoidClipName(clip)) {
    current->SetSpeed(speed);
    return;
  }
  engine::AnimationState* state = animation->CrossFade(HumanoidClipName(clip), fade, layer);
  if (!state) return;
  state->SetSpeed(speed);
  // One-shots on the base layer return to idle when they end. A clip on layer 1 must not, as it
  // would change what the legs are doing.
  if (layer == 0 && OneShot(clip)) {
    engine::Ref<HumanoidOutfit> self(this);
    state->SetEndEvent([self, state] {
      state->ClearEndEvents();
      if (self) self->PlayIdle();
    });
  }
}

void HumanoidOutfit::PlayIdle() { Play(HumanoidClip::Idle, 0.5f); }

namespace {
// Null without a config finder; the callers then fall back to a walk speed of 2 and a run speed of
// 1.
const PlayerConfig* Player() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->PlayerConfig() : nullptr;
}
}  // namespace

// Uses `_speed` as Update last measured it, so Update has to store the new value before it calls
// this.
void HumanoidOutfit::PlayWalk() {
  const auto* player = Player();
  Play(HumanoidClip::Walk, 0.25f,
       walkSpeedMultiplier * std::min(_speed / cWalkTransitionSpeed, cWalkTransitionSpeed) *
           (player ? player->WalkSpeed : 2));
}

void HumanoidOutfit::PlayRun() {
  const auto* player = Player();
  Play(HumanoidClip::Run, 0.25f, runSpeedMultiplier * (player ? player->RunSpeed : 1));
}

// Standing still gives speed 0, which does no harm to the look: the shielding pose does not depend
// on the clip's time.
void HumanoidOutfit::PlaySheilding(float speed) { Play(HumanoidClip::Shielding, 0.3f, speed * 0.5f); }
void HumanoidOutfit::PlaySitDown() { Play(HumanoidClip::SitDown, 0.3f); }
void HumanoidOutfit::PlayWarmHands() { Play(HumanoidClip::WarmHands, 0.3f); }
void HumanoidOutfit::PlayTakeSip() { Play(HumanoidClip::TakeSip, 0.3f); }
void HumanoidOutfit::PlayCastMagicClip() { Play(HumanoidClip::CastMagic, 0.25f); }
void HumanoidOutfit::PlayKickProjectileClip() { Play(HumanoidClip::KickBall, 0.25f); }
void HumanoidOutfit::PlayAiming() { Play(HumanoidClip::Aiming, 0.5f); }
void HumanoidOutfit::PlayDeathClip() { Play(HumanoidClip::Death, 0.2f); }
void HumanoidOutfit::PlayGetUp() { Play(HumanoidClip::GetUp, 0.5f); }

// Plays on layer 1, so the legs keep walking or standing as the base layer says. CurrentClip looks
// at layer 0 alone, so Update goes on choosing body clips during the blow.
void HumanoidOutfit::PlaySmashBreakable() {
  auto* animation = _animation.Get();
  if (!animation) return;
  // Two weights are at work: the clip's own inside the layer and the layer's over the base.
  // Without raising the layer the clip would run unseen, and lowering it at the end gives the arms
  // back to the base clip.
  animation->Layer(1).StartFade(1, 0.25f);
  engine::AnimationState* state = animation->CrossFade(HumanoidClipName(HumanoidClip::SmashBreakable), 0.25f, 1);
  if (!state) return;
  engine::Ref<engine::Animation> held(animation);
  state->SetEndEvent([held, state] {
    state->ClearEndEvents();
    if (auto* a = held.Get()) a->Layer(1).StartFade(0, 0.25f);
  });
}

void HumanoidOutfit::Celebrate(bool on) {
  if (!on) {
    PlayIdle();
    return;
  }
  Play(HumanoidClip::Celebrate, 0.3f);
}

void HumanoidOutfit::JustEquiped() { Play(HumanoidClip::Equipped, 0.5f); }

// Finds the clip by its name in the table. Empty when nothing has played on the base layer or the
// state's name is not a body clip.
std::optional<HumanoidClip> HumanoidOutfit::CurrentClip() const {
  auto* animation = _animation.Get();
  auto* state = animation ? animation->CurrentState(0) : nullptr;
  if (!state) return std::nullopt;
  for (int i = 0; i < cHumanoidClipCount; ++i)
    if (state->name() == cClips[size_t(i)].name) return HumanoidClip(i);
  return std::nullopt;
}

float HumanoidOutfit::CurrentClipSpeed() const {
  auto* animation = _animation.Get();
  auto* state = animation ? animation->CurrentState(0) : nullptr;
  return state ? state->speed() : 0.0f;
}

void HumanoidOutfit::Update() {
  const Character* character = _character.Get();
  if (!character || !character->IsAlive()) {
    // Death is started only if it is not already the current clip, so it is not asked for each
    // frame. As it does not count as a one-shot, a character that lives again can leave it through
    // the normal choice below.
    if (character && CurrentClip() != HumanoidClip::Death) PlayDeathClip();
    return;
  }
  // During these actions the body keeps whatever clip it was given, and the speed is not measured.
  if (character->MovingOnLine() || character->UsingMagicPowerup() || character->FiringHeldProjectile()) return;
  // A one-shot clip (a throw, a cheer) plays to its end before the body follows the mode.
  if (auto clip = CurrentClip(); clip && OneShot(*clip)) return;
  const auto* movement = character->CharacterMovement();
  const float velocity = movement ? movement->Velocity().Magnitude() : 0.0f;
  // The character's speed over the ground, however it was moved (steered, or carried along
  // a run by the level).
  engine::Vector3 at = character->transform().position();
  // Height is dropped so that rising or falling does not count as walking.
  at.y = 0;
  const float dt = engine::Time::deltaTime();
  // Needs an earlier position and time that has moved on, else it is 0. A move of 0.1 in a 0.02
  // second frame gives 5.
  const float travelled = _hasLastPosition && dt > 0 ? (at - _lastPosition).Magnitude() / dt : 0.0f;
  _lastPosition = at;
  _hasLastPosition = true;
  // The larger one wins, so a character that is carried along with no velocity of its own still
  // walks or runs.
  _speed = std::max(velocity, travelled);
  // Only the clip of the result is used here; the Play methods below work out the playback speeds,
  // so the two speeds passed as 1 have no effect.
  const auto choice = ChooseBodyClip(character->GetCharacterMode(), _speed, velocity, 1, 1);
  if (!choice) return;
  switch (choice->clip) {
    case HumanoidClip::Shielding:
      PlaySheilding(velocity);
      break;
    case HumanoidClip::Aiming:
      PlayAiming();
      break;
    case HumanoidClip::Run:
      PlayRun();
      break;
    case HumanoidClip::Walk:
      PlayWalk();
      break;
    default:
      PlayIdle();
      break;
  }
}

// Writes the joints after Update has made its choice for the frame. The base states are averaged
// first, then the upper-body layer is mixed over that result, and the rig is set last.
void HumanoidOutfit::LateUpdate() {
  _clock += engine::Time::deltaTime();
  auto* animation = _animation.Get();
  if (!animation) return;
  Pose pose, upper;
  float baseWeight = 0, upperWeight = 0;
  for (const auto& state : animation->states()) {
    if (state->weight() <= 0) continue;
    // A looping clip keeps the fraction, so 2.25 becomes 0.25; a one-shot stays at 1 and holds its
    // last pose.
    const float t =
        state->clip().loop ? std::fmod(state->normalizedTime(), 1.0f) : std::clamp(state->normalizedTime(), 0.0f, 1.0f);
    // A state whose name is not in the table is posed as Idle.
    HumanoidClip clip = HumanoidClip::Idle;
    for (int i = 0; i < cHumanoidClipCount; ++i)
      if (state->name() == cClips[size_t(i)].name) clip = HumanoidClip(i);
    if (state->layerIndex() == 0) {
      pose.Add(PoseOf(clip, t, _clock), state->weight());
      baseWeight += state->weight();
    } else {
      upper.Add(Upper(PoseOf(clip, t, _clock)), state->weight());
      upperWeight += state->weight();
    }
  }
  // Turns the sum into an average: weights 0.6 and 0.2 add up to 0.8 and count as 0.75 and 0.25.
  // Without this the figure would sink towards the straight pose whenever a fade's weights do not
  // add up to 1. With no base weight at all the pose stays straight.
  if (baseWeight > 1e-4f) {
    Pose normal;
    pose = normal.Add(pose, 1.0f / baseWeight);
  }
  if (upperWeight > 1e-4f) {
    const float layer = engine::Mathf::Clamp01(animation->Layer(1).weight);
    Pose mixed;
    // Dividing by `upperWeight` averages the layer's own clips before the layer's share is
    // applied. With the layer at 0.25, a base angle of 0 and an upper angle of 40 give 10.
    mixed.Add(Upper(pose), 1 - layer).Add(upper, layer / upperWeight);
    // Hips and legs are not copied, since Upper left them at zero and they would overwrite the
    // base stride.
    pose.spinePitch = mixed.spinePitch;
    pose.spineYaw = mixed.spineYaw;
    pose.headPitch = mixed.headPitch;
    pose.shoulderPitch = mixed.shoulderPitch;
    pose.shoulderRoll = mixed.shoulderRoll;
    pose.elbow = mixed.elbow;
  }
  // Set from the resting height each frame and not added to the current position, so the offsets
  // cannot pile up.
  if (auto* hips = rig.hips.Get()) hips->SetLocalPosition({0, hipsHeight + pose.hipsY, 0});
  Turn(rig.hips, pose.hipsPitch, 0, pose.hipsRoll);
  Turn(rig.spine, pose.spinePitch, pose.spineYaw, 0);
  Turn(rig.head, pose.headPitch, 0, 0);
  for (size_t s = 0; s < 2; ++s) {
    const float side = s == 0 ? 1.0f : -1.0f;  // rolls outward on both sides
    Turn(rig.shoulder[s], pose.shoulderPitch[s], 0, side * pose.shoulderRoll[s]);
    // Poses store both elbow and knee bends as positive numbers; the elbow is negated because it
    // folds the opposite way from the knee.
    Turn(rig.elbow[s], -pose.elbow[s], 0, 0);
    Turn(rig.hip[s], pose.hip[s], 0, 0);
    Turn(rig.knee[s], pose.knee[s], 0, 0);
  }
}

}  // namespace Quenzo
