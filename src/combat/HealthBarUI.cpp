/*
 * Keeps a bar above its target on the screen and copies the target's health into the text and
 * slider every frame. Init binds the target and, when there is a shield, a nested bar of the same
 * class; LateUpdate does the rest until the target is gone. A main bar then returns to the pool,
 * while a shield bar only switches itself off, as it belongs to its parent's object.
 */
#include "combat/HealthBarUI.h"

#include <cmath>

#include "combat/Hittable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Common.h"

namespace Quenzo {

void HealthBarUI::Init(Hittable& hittable, std::optional<int> level, Hittable* shield, bool isShieldHealthBar) {
  _hittable = &hittable;
  _isShieldHealthBar = isShieldHealthBar;
  if (auto* name = _nameText.Get()) name->gameObject().SetActive(false);
  if (auto* slider = _slider.Get()) slider->SetValueWithoutNotify(1);
  _initiated = true;
  // A reused bar may still show the badge of its last target, so having no level must hide it
  // explicitly.
  if (level)
    SetLevelText(*level);
  else if (auto* badge = _levelObject.Get())
    badge->SetActive(false);
  if (!shield) {
    if (auto* bar = _shieldHealthBar.Get()) bar->gameObject().SetActive(false);
    return;
  }
  if (auto* bar = _shieldHealthBar.Get()) {
    // The nested bar switches itself off when its shield falls, so it has to be turned on again
    // here. It is given no shield of its own, which ends the recursion after one step.
    bar->gameObject().SetActive(true);
    bar->Init(*shield, std::nullopt, nullptr, true);
  } else {
    engine::Log::Error("Health bar initialised with shield but shield isn't serialize on this game objects '" +
                       gameObject().name() + "'");
  }
}

void HealthBarUI::SetLevelText(int level) {
  if (auto* badge = _levelObject.Get()) badge->SetActive(true);
  if (auto* text = _levelText.Get()) text->text = std::to_string(level);
}

void HealthBarUI::ShowName() {
  auto* name = _nameText.Get();
  auto* target = _hittable.Get();
  if (!name || !target) return;
  name->gameObject().SetActive(true);
  name->text = target->Name();
}

void HealthBarUI::Despawn() {
  _initiated = false;
  _hittable.Reset();
  // The nested bar is let go together with its parent, so neither carries an old target into the
  // next use.
  if (auto* bar = _shieldHealthBar.Get()) {
    bar->_initiated = false;
    bar->_hittable.Reset();
  }
  engine::ObjectPool::Instance().Despawn(&gameObject());
}

void HealthBarUI::LateUpdate() {
  if (!_initiated) return;
  auto* target = _hittable.Get();
  if (!target) {
    // A shield bar goes with its parent bar.
    if (_isShieldHealthBar) {
      _initiated = false;
      gameObject().SetActive(false);
    } else {
      Despawn();
    }
    return;
  }
  // A shield bar skips the placement and moves with its parent.
  if (!_isShieldHealthBar) {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* canvas = rect ? rect->rootCanvas() : nullptr;
    if (engine::Camera* camera = engine::Camera::main(); camera && canvas) {
      const engine::Transform* top = target->HighestPoint();
      const engine::Vector3 anchor =
          (top ? top->position() : target->transform().position()) + engine::Vector3::up * 0.5f;
      const engine::Vector3 viewport = camera->WorldToViewportPoint(anchor);
      const engine::Rect area = canvas->canvasRect();
      engine::RectTransform* parent = rect->parentRect();
      const engine::Vector2 size = parent ? engine::Vector2{parent->rect().width, parent->rect().height}
                                          : engine::Vector2{area.width, area.height};
      // Viewport coordinates run from 0 to 1, so this gives an offset from the parent's centre: x
      // = 0.75 on a width of 1000 is 250 to the right.
      rect->anchoredPosition = {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
    }
  }
  // Rounded up, so a target with 0.2 health left shows 1 and not 0.
  if (auto* text = _healthText.Get())
    text->text = Common::FormatNumberIntoReadableString(static_cast<int>(std::ceil(target->Health()))) + "/" +
                 Common::FormatNumberIntoReadableString(target->StartingHealth());
  if (auto* slider = _slider.Get(); slider && target->StartingHealth() > 0)
    slider->SetValueWithoutNotify(target->HealthPercent());
  if (_isShieldHealthBar && target->Health() <= 0) gameObject().SetActive(false);
}

}  // namespace Quenzo
