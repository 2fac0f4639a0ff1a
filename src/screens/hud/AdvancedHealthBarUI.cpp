/*
 * Keeps a health bar above a world target and animates it from an old health value to a new one.
 * Awake builds the widgets, then Init sets the target, the maximum and the resting scale that the
 * rest relies on. DamageDealt clears earlier animations, pops the bar up at the health before the
 * hit and hands over to UpdateHealthBar, which counts the text, slides the bars and starts the
 * delayed hide. LateUpdate moves the bar after its target.
 */
#include "screens/hud/AdvancedHealthBarUI.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Makes a slider for display only: it takes no input, its fill ignores raycasts, and it starts
// full without raising a change event.
Slider* MakeSlider(Transform& parent, const std::string& name, Color color) {
  auto* rt = UiKit::Fill(parent, name);
  auto* slider = rt->gameObject().AddComponent<Slider>();
  slider->interactable = false;
  auto* fill = UiKit::Fill(rt->transform(), "Fill");
  auto* image = fill->gameObject().AddComponent<Image>();
  image->color = color;
  image->raycastTarget = false;
  slider->fillRect = fill;
  slider->SetValueWithoutNotify(1);
  return slider;
}

}  // namespace

// Unregisters the bar even if OnDestroy was not called before, so Unregister can run twice for one
// object.
AdvancedHealthBarUI::~AdvancedHealthBarUI() { OnDestroy(); }

void AdvancedHealthBarUI::Awake() {
  Service<AdvancedHealthBarUI>::Register(this, true);
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  Build();
}

void AdvancedHealthBarUI::OnDestroy() { Service<AdvancedHealthBarUI>::Unregister(this); }

void AdvancedHealthBarUI::Build() {
  _rectTransform->sizeDelta = {220, 44};
  auto* holder = UiKit::Fill(transform(), "Holder");
  _uiHolder = holder;
  // It follows the hero over the board: a press on it aims, as on the board.
  auto* back = holder->gameObject().AddComponent<Image>();
  back->color = Color{0.1f, 0.1f, 0.12f, 0.85f};
  back->raycastTarget = false;
  _secondarySlider = MakeSlider(holder->transform(), "Trail", Color{0.95f, 0.85f, 0.3f, 1});
  _slider = MakeSlider(holder->transform(), "Health", Color{0.85f, 0.2f, 0.25f, 1});
  _healthText = UiKit::Label(holder->transform(), "0/0", 26);
  auto* hit = UiKit::Rect(holder->transform(), "HitPoint", {0.5f, 1}, {0, 36}, {200, 40});
  _hitPointUI = UiKit::Label(hit->transform(), "", 30, TextAnchor::MiddleCenter, Color{1, 0.4f, 0.3f, 1});
  holder->gameObject().SetActive(false);
}

// The instance id keeps the tweens of several bars apart: for instance 42 the id is
// "42HealthTween", and killing it leaves the other bars alone.
std::string AdvancedHealthBarUI::HealthTweenId() const {
  return std::to_string(gameObject().GetInstanceID()) + "HealthTween";
}

std::string AdvancedHealthBarUI::SliderTweenId() const {
  return std::to_string(gameObject().GetInstanceID()) + "SliderTweenSequence";
}

void AdvancedHealthBarUI::LateUpdate() {
  if (!_worldTarget) return;
  Camera* camera = Camera::main();
  auto* canvas = _rectTransform->rootCanvas();
  if (!camera || !canvas) return;
  // Viewport coordinates run from 0 to 1 with 0.5 at the centre. In a parent of 1080 x 1920, a
  // viewport point of (0.75, 0.5) becomes the anchored position (270, 0).
  Vector3 viewport = camera->WorldToViewportPoint(_worldTarget->position() + _worldTargetOffset);
  Rect area = canvas->canvasRect();
  RectTransform* parent = _rectTransform->parentRect();
  Vector2 parentSize = parent ? Vector2{parent->rect().width, parent->rect().height} : Vector2{area.width, area.height};
  // Anchored at the parent's centre: from the viewport's centre out.
  _rectTransform->anchoredPosition = {(viewport.x - 0.5f) * parentSize.x, (viewport.y - 0.5f) * parentSize.y};
}

void AdvancedHealthBarUI::Init(Transform* worldTarget, int maxHealth, Vector3 worldOffset) {
  _worldTarget = worldTarget;
  _worldTargetOffset = worldOffset;
  // At least 1, because the slider fractions divide by it.
  _maxHealth = std::max(1, maxHealth);
  Vector3 s = transform().localScale();
  // The pop-up and the shrink return to this scale, so Init belongs at a moment when neither is
  // running; a scale caught halfway would become the resting one.
  _initialScale = {s.x, s.y};
  _uiHolder->gameObject().SetActive(false);
}

// Takes the health before the hit; the new value is worked out at the end. With a maximum of 100,
// health 80 and damage 30, both sliders jump to 0.8, then slide to 0.5 while the text counts from
// 80 to 50.
void AdvancedHealthBarUI::DamageDealt(float currentHealth, float damage, bool useAccumalitiveHitPoints,
                                      int /*damageType*/) {
  Tween::KillById(HealthTweenId(), true);
  // The last hit's slide ends by starting the hide, and a hide may already be waiting. Both must
  // go, or the bar would vanish in the middle of this hit.
  Tween::KillById(SliderTweenId());
  StopRoutine(_hideHealthbarRoutine);

  float fraction = currentHealth / static_cast<float>(_maxHealth);
  Tween::KillTweensOf(_slider.Get(), true);
  _slider->SetValueWithoutNotify(fraction);
  _slider->transform().SetLocalScale(Vector3::one);
  if (_secondarySlider) _secondarySlider->SetValueWithoutNotify(fraction);

  if (!_uiHolder->gameObject().activeSelf()) {
    transform().SetLocalScale(Vector3(0, 0, 1));
    _uiHolder->gameObject().SetActive(true);
    Ref<AdvancedHealthBarUI> self(this);
    Tween::Scale(transform(), Vector3::one, 0.3f).SetEase(Ease::OutBack).OnComplete([self] {
      if (self) self->transform().SetLocalScale({self->_initialScale.x, self->_initialScale.y, 1});
    });
  }
  // The punch scales the holder and the pop-up scales the root, so the two can run together. Two
  // yoyo loops of 0.075 s take it to 1.2 and back in 0.15 s.
  Tween::KillTweensOf(&_uiHolder->transform(), true);
  Tween::Scale(_uiHolder->transform(), Vector3(1.2f, 1.2f, 1), 0.075f).SetLoops(2, LoopType::Yoyo);

  // With the flag, hits of 10 and 15 show 10 and then 25; without it the second shows 15.
  // VolleyStarted sets the total back to 0.
  _damage = useAccumalitiveHitPoints ? _damage + damage : damage;
  _hitPointUI->text = Common::FormatNumberIntoReadableString(_damage);
  UpdateHealthBar(currentHealth, currentHealth - damage, true);
}

void AdvancedHealthBarUI::WriteHealthText(float health) {
  _healthText->text = Common::FormatHealth(health) + "/" + Common::FormatNumberIntoReadableString(_maxHealth);
}

void AdvancedHealthBarUI::UpdateHealthBar(float currentHealth, float newHealth, bool isDamage) {
  // Healing past the maximum is cut here, so the text stops there too: 130 of 100 counts up to
  // 100.
  newHealth = std::min(newHealth, static_cast<float>(_maxHealth));
  Ref<AdvancedHealthBarUI> self(this);
  Tween::Float(0, 1, 0.75f,
               [self, currentHealth, newHealth](float t) {
                 if (self)
                   self->WriteHealthText(currentHealth + (newHealth - currentHealth) * std::clamp(t, 0.0f, 1.0f));
               })
      .SetId(HealthTweenId())
      .SetTarget(this);

  float to = std::clamp(newHealth / static_cast<float>(_maxHealth), 0.0f, 1.0f);
  // The slide starts from whatever value the slider has when the tween reads it. The lambdas hold
  // their own Ref, as they outlive this call, and do nothing to a slider that is gone.
  auto slideTo = [](const Ref<Slider>& slider, float value, float duration) {
    return Tween::To([slider] { return slider ? slider->value() : 0.0f; },
                     [slider](float v) {
                       if (slider) slider->SetValueWithoutNotify(v);
                     },
                     value, duration)
        .SetTarget(slider.Get());
  };
  auto hideAfter = [self] {
    if (self) self->HideHealthBar(0.2f);
  };
  // On damage the health bar drops in 0.2 s, while the trail waits 0.35 s and follows for 1 s. The
  // trail finishes last, at about 1.35 s, so it carries the hide. Otherwise the health bar alone
  // slides for 2 s and carries it.
  if (_secondarySlider && isDamage) {
    slideTo(_slider, to, 0.2f).SetId(SliderTweenId());
    slideTo(_secondarySlider, to, 1.0f).SetDelay(0.35f).SetId(SliderTweenId()).OnComplete(hideAfter);
  } else {
    slideTo(_slider, to, 2.0f).SetEase(Ease::OutSine).SetId(SliderTweenId()).OnComplete(hideAfter);
  }
}

Routine AdvancedHealthBarUI::HideHealthBarRoutine(float delay) {
  co_await WaitForSeconds(delay);
  _uiHolder->gameObject().SetActive(false);
}

void AdvancedHealthBarUI::HideHealthBar(float delay) {
  // Replaces a hide that is still waiting, so the newest delay counts.
  StopRoutine(_hideHealthbarRoutine);
  _hideHealthbarRoutine = StartRoutine(HideHealthBarRoutine(delay));
}

// Showing sets the values at once and starts no hide, so the bar stays until another call hides
// it. Hiding shrinks it first.
void AdvancedHealthBarUI::ShowHealthBar(bool show, float currentHealth) {
  if (show) {
    transform().SetLocalScale({_initialScale.x, _initialScale.y, 1});
    _uiHolder->gameObject().SetActive(true);
    _slider->SetValueWithoutNotify(currentHealth / static_cast<float>(_maxHealth));
    if (_secondarySlider) _secondarySlider->SetValueWithoutNotify(currentHealth / static_cast<float>(_maxHealth));
    _healthText->text = Common::FormatHealth(currentHealth) + "/" + Common::FormatNumberIntoReadableString(_maxHealth);
    return;
  }
  Ref<AdvancedHealthBarUI> self(this);
  Tween::Scale(transform(), Vector3(0, 0, 1), 0.35f).SetEase(Ease::InBack).OnComplete([self] {
    if (!self) return;
    // The holder goes off before the scale is restored, so the bar doesn't flash at full size, and
    // the next pop-up finds its resting scale.
    self->_uiHolder->gameObject().SetActive(false);
    self->transform().SetLocalScale({self->_initialScale.x, self->_initialScale.y, 1});
  });
}

const std::string& AdvancedHealthBarUI::HealthText() const { return _healthText->text; }
const std::string& AdvancedHealthBarUI::HitPointText() const { return _hitPointUI->text; }
float AdvancedHealthBarUI::SliderValue() const { return _slider->value(); }
float AdvancedHealthBarUI::SecondarySliderValue() const { return _secondarySlider ? _secondarySlider->value() : 0; }

}  // namespace Quenzo
