#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

// The new meta's combo counter: the hits of the volley ("x" and the count), fancier past
// 200 and 450 hits, and the turn's points tallied at the end of an enemy turn.
class ComboPointsUI : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  void Init();
  void Show(bool show, bool doFade);
  void Hide();
  void UpdateComboPoints();
  void PlayComboAttackUIVFX();
  void BeginTurnEndPointsSummary();
  void ResetToDefaultState();

  engine::RectTransform* LightningTargetTransform() const { return _lightningTargetTransform.Get(); }
  const engine::Text& ComboText() const { return *_comboPointsText; }
  const engine::Text& TotalText() const { return *_totalPointsText; }
  bool TotalShowing() const { return _totalPointsContainer->gameObject().activeSelf(); }
  float Alpha() const { return _canvasGroup->alpha; }
  int CurrentCombo() const { return _currentCombo; }

 private:
  void KillTextTweens();
  void FadeOut();

  engine::Ref<engine::RectTransform> _damagePointsContainer, _comboContainer, _totalPointsContainer;
  engine::Ref<engine::RectTransform> _lightningTargetTransform;
  engine::Ref<engine::Text> _damagePointsText, _comboPointsText, _totalPointsText, _totalTitleText;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  int _currentCombo = 0;
  bool _initialised = false;
  engine::Vector2 _comboPos, _damagePos, _totalPos, _totalTextPos;
  float _comboScale = 1;
};

// One number counting up.
class TotalPoints : public engine::Component {
 public:
  void Awake() override;
  void Init(int points);
  const std::string& Shown() const { return _totalPointsText->text; }

 private:
  engine::Ref<engine::Text> _totalPointsText;
};

// "1,234,567": the number with thousands separators.
std::string FormatThousands(long long value);

}  // namespace Quenzo
