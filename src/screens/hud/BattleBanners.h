#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

// The round and completion alert: its text upper-cased, shown for a moment.
class BattleAlert : public engine::Component {
 public:
  // Seconds the alert stays fully shown before it fades out.
  static constexpr float cHoldTime = 1.5f;

  void Awake() override;
  void Show(const std::string& text);
  // Gone at once, its fades dropped: another alert takes its place.
  void Hide();
  void ClearBattleAlertString();
  const std::string& AlertText() const { return _text->text; }

 private:
  engine::Ref<engine::Text> _text;
};

// Fades in with a bounce, waits its duration, fades out and deactivates.
class TimedBanner : public engine::Component {
 public:
  void Hide();

 protected:
  void ShowFor(float duration, engine::Transform& bounce);
  engine::Ref<engine::CanvasGroup> _canvasGroup;

 private:
  engine::Routine HideAfterRoutine(float duration);
};

class BossDefeatedUI : public TimedBanner {
 public:
  void Awake() override;
  void Show(float duration);
};

class EnemyIncomingUI : public TimedBanner {
 public:
  void Awake() override;
  void Show(const std::string& enemyName, float duration);
  const std::string& EnemyName() const { return _enemyName->text; }

 private:
  engine::Ref<engine::Text> _enemyName;
  engine::Ref<engine::RectTransform> _incomingContainer;
};

// A red edge flashed when the player is hurt.
class DamageVignette : public engine::Component {
 public:
  void Awake() override;
  void Flash();
  void FadeAndStop(bool fadeIn, float fadeInTime);
  float Alpha() const { return _vignetteImage->color.a; }

  float _targetAlpha = 0.2f;
  float _fadeTime = 0.1f;
  float _screenTime = 0.2f;

 private:
  engine::Ref<engine::Image> _vignetteImage;
};

// Praise words for low (below 3 points), middle (below 5) and high scores.
struct IncentiveTexts {
  std::vector<std::string> Texts1{"Nice", "Good", "Cool"};
  std::vector<std::string> Texts2{"Great", "Super", "Awesome"};
  std::vector<std::string> Texts3{"Amazing", "Incredible", "Unstoppable"};
  std::string FeverMode;
};

class IncentiveText : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Init(const std::string& textLower, const std::string& textUpper);
  void SetAlpha(float alpha);
  float Alpha() const { return _canvasGroup->alpha; }
  const std::string& Upper() const { return _textUpper->text; }
  const std::string& Lower() const { return _textLower->text; }

 private:
  engine::Ref<engine::Text> _textUpper, _textLower;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  bool _initiated = false;
};

// Floating praise texts; ready-made effects that the battle flow does not call yet.
class IncentiveTextManager : public engine::Component {
 public:
  void Awake() override;
  void ShowIncentive();
  void ShowTextIncentive(const std::string& lowerText);
  void ShowTextIncentiveCombo(int combo);
  void ShowFeverIncentiveCombo(const std::string& lowerText);
  void ShowFeverIncentiveCombo(int combo);
  void ShowComboIncentive(int combo);
  void ShowKillIncentive(int points);
  std::string GetIncentiveText(int points) const;

  IncentiveTexts _incentiveTexts;
  float kRandomRotationMax = 5;
  IncentiveText& Incentive(int index) const { return *_all[index]; }

 private:
  void Show(IncentiveText& text, const std::string& upper, const std::string& lower, float scale);
  engine::Ref<IncentiveText> _incentive, _textIncentive, _feverIncentive, _comboIncentive, _killIncentive;
  std::vector<IncentiveText*> _all;
};

}  // namespace Quenzo
