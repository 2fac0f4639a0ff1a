/*
 * Shows damage as floating numbers on the screen. For a hit target, Init resets the pooled object
 * and Pop places the number, sends it drifting and starts the fade; UpdateDamageableHitPoint adds
 * further hits and starts the fade over. When FadeRoutine gets through undisturbed, the number
 * leaves its target and returns to the pool. Whoever wants the fade restarted must stop
 * _despawnRoutine first, because FadeHitPointAndDespawn does nothing while one runs.
 * ShowPlayerHitPoint is a path of its own, with its own routine, and ends in an empty text instead
 * of a despawn.
 */
#include "combat/HitPointUI.h"

#include <cmath>
#include <map>

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/Hittable.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/HitPointUIConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

// The text colour each hit-number material gives; unknown names stay white.
engine::Color MaterialColour(const std::string& material) {
  static const std::map<std::string, engine::Color, std::less<>> colours = {
      {"HitPoint-Standard", {1, 1, 1, 1}},          {"HitPoint-Ink", {0.55f, 0.45f, 0.95f, 1}},
      {"HitPoint-Fire", {1, 0.55f, 0.15f, 1}},      {"HitPoint-Freeze", {0.55f, 0.9f, 1, 1}},
      {"HitPoint-Poison", {0.55f, 0.95f, 0.3f, 1}}, {"HitPoint-Water", {0.3f, 0.6f, 1, 1}},
  };
  const auto it = colours.find(material);
  return it == colours.end() ? engine::Color::white : it->second;
}

// With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; a critical hit adds an
// exclamation mark.
std::string Points(float total, bool critical) {
  // Rounded half to even, as the numbers have always been shown.
  const float shown = std::nearbyint(total);
  std::string text = "-" + Common::FormatNumberIntoReadableString(static_cast<int>(shown));
  if (critical) text += "!";
  return text;
}

}  // namespace

const std::string& HitPointUI::ShownText() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string none;
  auto* text = _text.Get();
  return text ? text->text : none;
}

void HitPointUI::SetText(std::string text) {
  // The shadow takes its copy first, because the next line moves the string away.
  if (auto* shadow = _textShadow.Get()) shadow->text = text;
  if (auto* label = _text.Get()) label->text = std::move(text);
}

void HitPointUI::LateUpdate() {
  if (!_initiated) return;
  engine::Camera* camera = engine::Camera::main();
  auto* rect = GetComponent<engine::RectTransform>();
  auto* canvas = rect ? rect->rootCanvas() : nullptr;
  if (!camera || !canvas) return;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(_worldPositionTarget);
  // Every number on the board does this each frame: the layout is asked once.
  engine::RectTransform* parent = rect->parentRect();
  const engine::Rect area = parent ? parent->rect() : canvas->canvasRect();
  const engine::Vector2 size{area.width, area.height};
  // Offset from the parent's centre: viewport (0.6, 0.25) on an area of 1000 by 2000 gives (100,
  // -500).
  rect->anchoredPosition = {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

// Drops tweens still under way, so a number switched off in mid-animation does not take them into
// its next use.
void HitPointUI::OnDisable() {
  engine::Tween::KillTweensOf(this);
  if (auto* container = _textContainer.Get()) engine::Tween::KillTweensOf(&container->transform());
  if (auto* scale = _scaleTransform.Get()) engine::Tween::KillTweensOf(&scale->transform());
}

void HitPointUI::Init(float points, Hittable& hittable, bool critical, DamageType damageType) {
  // A fade left over from an earlier use would otherwise run on and despawn the number just set
  // up.
  StopRoutine(_despawnRoutine);
  auto* root = ConfigFinder::Instance();
  _gameConfig = ConfigFinder::Game();
  _hitPointUIConfig = root ? root->HitPointUIConfig() : nullptr;
  _assignedHittable = &hittable;
  _initiated = true;
  _currentPoints = points;
  if (auto* group = _canvasGroup.Get()) {
    engine::Tween::KillTweensOf(group);
    group->alpha = 1;
  }
  _damageType = damageType;
  _materialName.clear();
  // Pop paints the text white, so the material has to come after it to be seen. A critical number
  // skips that step and stays white, with an empty material name.
  Pop(critical);
  if (!critical) UseMaterial(damageType);
  _flameShowing = false;
  if (auto* flame = _flameObject.Get()) flame->SetActive(false);
  if (auto* flame = _flameVFX.Get()) flame->gameObject().SetActive(false);
  // Undoes the 1.2 scale that ShowFlame gives the whole number.
  transform().SetLocalScale(engine::Vector3::one);
}

void HitPointUI::Pop(bool critical) {
  StopRoutine(_despawnRoutine);
  if (auto* target = _assignedHittable.Get()) {
    const engine::Vector3 offset = _gameConfig ? _gameConfig->HitPointOffset : engine::Vector3{0, 0.3f, 0};
    auto* top = target->HighestPoint();
    // The world position is taken only here and in the player's routine, so later hits do not move
    // the number after a target that has walked on.
    _worldPositionTarget = (top ? top->position() : target->transform().position()) + offset;
  }
  auto* group = _canvasGroup.Get();
  if (group) {
    engine::Tween::KillTweensOf(group);
    group->alpha = 1;
  }
  SetText(Points(_currentPoints, critical));
  if (auto* text = _text.Get()) text->color = engine::Color::white;
  if (auto* container = _textContainer.Get()) {
    engine::Tween::KillTweensOf(&container->transform());
    container->transform().SetLocalScale(engine::Vector3::one);
    container->anchoredPosition = {0, 0};
    const float drift = critical ? 1.4f : 1.0f;
    // A normal number rises by 45.5 to 70 and sways up to 10 to either side; a critical one, at
    // 1.4 times that, rises by 63.7 to 98 and sways up to 14.
    const engine::Vector2 to{10 * engine::Random::Range(-1.0f, 1.0f) * drift,
                             70 * engine::Random::Range(0.65f, 1.0f) * drift};
    engine::Tween::Scale(container->transform(), 1.1f, 0.8f).SetEase(engine::Ease::OutBack);
    // The tween outlives this call, so it holds a Ref and checks it on each step instead of
    // keeping the bare pointer.
    engine::Ref<engine::RectTransform> moved(container);
    engine::Tween::Vector(engine::Vector3::zero, {to.x, to.y, 0}, 0.75f,
                          [moved](engine::Vector3 v) {
                            if (auto* c = moved.Get()) c->anchoredPosition = {v.x, v.y};
                          })
        .SetTarget(&container->transform())
        .SetEase(engine::Ease::OutSine);
  }
  FadeHitPointAndDespawn();
}

void HitPointUI::UpdateDamageableHitPoint(float points, Hittable& /*hittable*/, bool critical, DamageType damageType) {
  // Stopping the fade and restoring full alpha brings back a number that was already vanishing.
  StopRoutine(_despawnRoutine);
  if (auto* group = _canvasGroup.Get()) {
    engine::Tween::KillTweensOf(group);
    group->alpha = 1;
  }
  _currentPoints += points;
  // A total below 1 shows a plain 1, as 0.3 would otherwise round to zero.
  SetText(_currentPoints < 1 ? std::string("1") : Points(_currentPoints, critical));

  // Past what the whole volley would deal at the hero's best, the number catches fire.
  if (_currentPoints > FireThreshold()) ShowFlame();

  if (auto* scale = _scaleTransform.Get()) {
    engine::Tween::KillTweensOf(&scale->transform());
    // Quick hits cut into each other's punch; starting from scale one keeps the number from
    // growing with every interruption.
    scale->transform().SetLocalScale(engine::Vector3::one);
    engine::Tween::PunchScale(scale->transform(), engine::Vector3::one * 0.15f, 0.5f, 2, 1.0f);
  }
  // A critical hit adds its points but leaves the colour of the number as it was.
  if (!critical) UseMaterial(damageType);
  if (auto* group = _canvasGroup.Get()) {
    group->alpha = 1;
    engine::Tween::KillTweensOf(group);
  }
  FadeHitPointAndDespawn();
}

// Number of equipped projectiles times the character's highest attack: 5 projectiles at 20 give
// 100, so a total of 100 stays plain and 101 burns. Without a player, character or either of its
// parts the threshold is 0, and any positive total burns.
float HitPointUI::FireThreshold() {
  auto* players = Service<PlayerController>::Get();
  auto* character = players ? players->Character() : nullptr;
  auto* balls = character ? character->CharacterProjectiles() : nullptr;
  auto* properties = character ? character->CharacterProperties() : nullptr;
  if (!balls || !properties) return 0;
  return static_cast<float>(balls->EquipedProjectiles().size()) * static_cast<float>(properties->CharacterMaxAttack());
}

void HitPointUI::ShowFlame() {
  // Later hits of a burning number pass here too; the flag keeps them from restarting the effect
  // and the scaling. Init clears it.
  if (_flameShowing) return;
  _flameShowing = true;
  if (auto* flame = _flameObject.Get()) flame->SetActive(true);
  if (auto* flame = _flameVFX.Get()) {
    flame->gameObject().SetActive(true);
    flame->Play();
  }
  engine::Tween::Scale(transform(), 1.2f, 0.5f).SetEase(engine::Ease::OutElastic);
}

void HitPointUI::UseMaterial(DamageType damageType) {
  // Without the configuration both the material name and the colour stay as they are.
  if (!_hitPointUIConfig) return;
  _materialName = _hitPointUIConfig->GetHitPointMaterial(damageType);
  if (auto* text = _text.Get()) text->color = MaterialColour(_materialName);
}

void HitPointUI::FadeHitPointAndDespawn() {
  if (_despawnRoutine.IsRunning()) return;
  if (!gameObject().activeInHierarchy()) return;
  _despawnRoutine = StartRoutine(FadeRoutine());
}

// Holds for 0.2 s and fades for 0.5 s, so a number lasts about 0.7 s after its latest hit. A hit
// 0.4 s in puts it back to full alpha and starts the count again.
engine::Routine HitPointUI::FadeRoutine() {
  co_await engine::WaitForSeconds(0.2f);
  if (auto* group = _canvasGroup.Get()) {
    engine::Ref<engine::CanvasGroup> faded(group);
    // A named tween: the routine waits on it across frames.
    engine::Tween fade = engine::Tween::Float(group->alpha, 0, 0.5f, [faded](float a) {
      if (auto* g = faded.Get()) g->alpha = a;
    });
    fade.SetTarget(group);
    co_await fade;
  }
  if (auto* text = _text.Get()) engine::Tween::KillTweensOf(text);
  // The target is told while the reference to it still exists, and the despawn waits until the
  // state is cleared, since from then on the pool may hand this object to another target.
  if (auto* target = _assignedHittable.Get()) target->RemoveHitPointUI(this);
  _assignedHittable.Reset();
  _initiated = false;
  engine::ObjectPool::Instance().Despawn(&gameObject());
}

void HitPointUI::ShowPlayerHitPoint(float damage, engine::Vector3 worldPos, DamageType damageType) {
  // This path does not depend on Init having run, so it fetches the configuration itself.
  if (!_hitPointUIConfig) {
    auto* root = ConfigFinder::Instance();
    _hitPointUIConfig = root ? root->HitPointUIConfig() : nullptr;
  }
  UseMaterial(damageType);
  // Asked before the stop below, because the answer picks the animation: a fresh number punches,
  // while one that replaces a running number scales to one with a bounce.
  const bool wasRunning = _playerHitPointRoutine.IsRunning();
  if (wasRunning) {
    StopRoutine(_playerHitPointRoutine);
    if (auto* text = _text.Get()) {
      text->transform().SetLocalScale(engine::Vector3::zero);
      engine::Tween::CompleteTweensOf(&text->transform());
    }
  }
  // White also restores full alpha, which an earlier fade of the text colour has lowered.
  if (auto* text = _text.Get()) text->color = engine::Color::white;
  _playerHitPointRoutine = StartRoutine(PlayerHitPointRoutine(damage, worldPos, !wasRunning));
}

engine::Routine HitPointUI::PlayerHitPointRoutine(float damage, engine::Vector3 worldPos, bool punch) {
  _worldPositionTarget = worldPos;
  if (_damageType != DamageType::Standard) {
    const engine::Vector2 r = engine::Random::insideUnitCircle();
    // Scatters the number upwards: the height is forced into 0.5 to 1 and then multiplied by 4. A
    // random point (0.5, -0.7) moves it by (2, 2.8); with y = 0.2 the rise is the least possible,
    // 2.
    const float y = std::abs(r.y) >= 0.5f ? std::min(std::abs(r.y), 1.0f) : 0.5f;
    _worldPositionTarget += engine::Vector3{4 * r.x, 4 * y, 0};
  }
  SetText(damage < 1 ? std::string("1") : "-" + Common::FormatNumberIntoReadableString(damage));
  auto* text = _text.Get();
  if (!text) co_return;
  engine::Tween show = punch
                           ? engine::Tween::PunchScale(text->transform(), engine::Vector3::one * 1.15f, 0.15f, 0, 1.0f)
                           : engine::Tween::Scale(text->transform(), 1.0f, 0.15f);
  if (!punch) show.SetEase(engine::Ease::OutBounce);
  co_await show;
  // The label is looked up again, since it may have gone while the routine was waiting.
  if (auto* label = _text.Get()) {
    engine::Ref<engine::Text> faded(label);
    const engine::Color start = label->color;
    engine::Tween fade = engine::Tween::Float(start.a, 0, 2.5f, [faded](float a) {
      if (auto* t = faded.Get()) t->color.a = a;
    });
    fade.SetTarget(label);
    co_await fade;
  }
  SetText("");
}

}  // namespace Quenzo
