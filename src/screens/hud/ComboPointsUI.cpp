/*
 * Shows the hits of the current turn as a popping counter, then swaps it for a total that counts
 * up and fades away. Awake builds the widgets, and Init must follow it to record their resting
 * positions, which the resets write back. The combo's pop is eased by hand in Update, while counts
 * and fades are tweens that use their Text or the canvas group as target, so that they can be
 * stopped before new ones start. TotalPoints is a separate, simpler number that counts up once.
 */
#include "screens/hud/ComboPointsUI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

std::string FormatThousands(long long value) {
  // The sign is set aside so that it is not counted as a digit: -123456 becomes "-123,456", with
  // no comma after the minus.
  bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // Digits are put in from the right, with a comma before every fourth one: 1234567 builds
    // "567", then "4,567", then "1,234,567". The test for a count above zero prevents a comma at
    // the very end.
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return negative ? "-" + out : out;
}

void ComboPointsUI::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {400, 200};
  _canvasGroup = UiKit::Group(gameObject());
  _comboContainer = UiKit::Rect(transform(), "Combo", {0.5f, 0.5f}, {0, 0}, {400, 100});
  _comboPointsText =
      UiKit::Label(_comboContainer->transform(), "0", 60, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.3f, 1});
  _damagePointsContainer = UiKit::Rect(transform(), "Damage", {0.5f, 0.5f}, {0, -80}, {400, 60});
  _damagePointsText = UiKit::Label(_damagePointsContainer->transform(), "0", 36);
  _totalPointsContainer = UiKit::Rect(transform(), "Total", {0.5f, 0.5f}, {0, 0}, {400, 160});
  auto* title = UiKit::Rect(_totalPointsContainer->transform(), "Title", {0.5f, 1}, {0, -30}, {400, 60});
  _totalTitleText = UiKit::Label(title->transform(), "TOTAL", 40);
  auto* total = UiKit::Rect(_totalPointsContainer->transform(), "TotalText", {0.5f, 0.5f}, {0, -20}, {400, 80});
  _totalPointsText = UiKit::Label(total->transform(), "", 60);
  _lightningTargetTransform = UiKit::Rect(transform(), "LightningTarget", {0.5f, 0.5f}, {0, 0}, {10, 10});
}

void ComboPointsUI::Init() {
  // A second call must not record the positions again, as the containers might have been moved by
  // then.
  if (_initialised) return;
  _comboPos = _comboContainer->anchoredPosition;
  _damagePos = _damagePointsContainer->anchoredPosition;
  _totalPos = _totalPointsContainer->anchoredPosition;
  // This is the position of the text's parent rectangle, so the code that restores it goes through
  // parentRect as well.
  _totalTextPos = _totalPointsText->GetComponent<RectTransform>()->parentRect()->anchoredPosition;
  _initialised = true;
  // Comes after the positions are recorded, because the reset writes them back to the containers.
  ResetToDefaultState();
}

void ComboPointsUI::ResetToDefaultState() {
  _comboPointsText->text = "0";
  _totalPointsText->text = "";
  _damagePointsText->text = "0";
  _comboPointsText->color.a = 1;
  _damagePointsText->color.a = 1;
  _comboContainer->gameObject().SetActive(true);
  _comboPointsText->gameObject().SetActive(true);
  _damagePointsContainer->gameObject().SetActive(false);
  _totalPointsContainer->gameObject().SetActive(false);
  _comboContainer->anchoredPosition = _comboPos;
  _damagePointsContainer->anchoredPosition = _damagePos;
  _totalPointsContainer->anchoredPosition = _totalPos;
  _totalPointsText->GetComponent<RectTransform>()->parentRect()->anchoredPosition = _totalTextPos;
}

// Finds tweens by their target, so a new tween on one of these texts needs SetTarget with that
// Text to be stopped here. The canvas fade has the group as its target and is killed separately.
void ComboPointsUI::KillTextTweens() {
  Tween::KillTweensOf(_damagePointsText.Get());
  Tween::KillTweensOf(_comboPointsText.Get());
  Tween::KillTweensOf(_totalPointsText.Get());
  Tween::KillTweensOf(_totalTitleText.Get());
}

void ComboPointsUI::FadeOut() {
  // Two fades running together would both write the group's alpha.
  Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 0, 1.0f);
}

void ComboPointsUI::Show(bool show, bool doFade) {
  // Running tweens are stopped before the reset, or their next step would write over the fresh
  // texts and colours.
  KillTextTweens();
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 1;
  ResetToDefaultState();
  if (doFade)
    UiKit::Fade(*_canvasGroup, show ? 1.0f : 0.0f, 1.0f);
  else
    _canvasGroup->alpha = show ? 1.0f : 0.0f;
}

void ComboPointsUI::Hide() {
  KillTextTweens();
  // Starts the fade from full strength, even if an earlier one had already dimmed the group.
  // Unlike Show, this leaves the texts as they are while they fade.
  _canvasGroup->alpha = 1;
  FadeOut();
}

void ComboPointsUI::Update() {
  // Settles at exactly 1 and then leaves the text alone: a text scaled anew is laid out anew.
  if (_comboScale == 1.0f) return;
  // Closes a tenth of the gap on every call: 1.3 goes to 1.27, then 1.243, and reaches the cut-off
  // below after 48 calls. The step ignores elapsed time, so the frame rate sets how long the pop
  // lasts.
  _comboScale += (1.0f - _comboScale) * 0.1f;
  if (std::abs(1.0f - _comboScale) < 0.002f) _comboScale = 1.0f;
  UiKit::SetScale(_comboPointsText->transform(), _comboScale);
}

void ComboPointsUI::UpdateComboPoints() {
  if (!_initialised) return;
  auto* character = Service<HudCharacter>::Get();
  if (!character) return;
  int hits = character->HitsThisTurn();
  // An unchanged count returns here, so the pop starts on a change and not on every call.
  if (hits == _currentCombo) return;
  _comboScale = 1.3f;
  std::string text = "x" + std::to_string(hits);
  float size = 60;
  // Both limits are exclusive: 200 hits are still plain at size 60, 201 turn rainbow at 75, and
  // 451 add the wiggle around the rainbow at 80. The size is written on every change, so a lower
  // count shrinks the text again.
  if (hits > 200) {
    text = "<rainb>" + text + "</rainb>";
    size = 75;
    if (hits > 450) {
      text = "<wiggle a=0.5>" + text + "</wiggle>";
      size = 80;
    }
  }
  _comboPointsText->text = text;
  _comboPointsText->fontSize = size;
  _currentCombo = hits;
}

void ComboPointsUI::PlayComboAttackUIVFX() {
  // Goes back to normal size and ends what still runs on this transform, so that attacks in quick
  // succession do not build on a half-finished punch.
  UiKit::SetScale(_comboPointsText->transform(), 1);
  Tween::KillTweensOf(&_comboPointsText->transform(), true);
  Tween::PunchScale(_comboPointsText->transform(), Vector3(0.1f, 0.1f, 0.1f), 0.4f, 1, 1).SetId("ComboAttackVFX");
}

void ComboPointsUI::BeginTurnEndPointsSummary() {
  ResetToDefaultState();
  auto* character = Service<HudCharacter>::Get();
  int points = character ? character->TotalPointsThisTurnNewMetaMode() : 0;
  Log::Error("Points this turn == " + std::to_string(points));
  // Without points, or without a character, there is nothing to count up, so the counter just
  // fades out.
  if (points == 0) {
    KillTextTweens();
    FadeOut();
    return;
  }
  _totalPointsContainer->gameObject().SetActive(true);
  _comboContainer->gameObject().SetActive(false);
  _comboPointsText->gameObject().SetActive(false);
  // The previous summary faded these two texts to zero, and ResetToDefaultState does not restore
  // their alpha.
  _totalTitleText->color.a = 1;
  _totalPointsText->color.a = 1;
  // The tweens run on after this method returns, so they capture Refs and test them instead of
  // holding a bare this.
  Ref<ComboPointsUI> self(this);
  Ref<Text> total = _totalPointsText;
  Tween::Float(0, static_cast<float>(points), 0.5f,
               [total](float v) {
                 if (total) total->text = FormatThousands(static_cast<long long>(std::lround(v)));
               })
      .SetTarget(_totalPointsText.Get())
      .OnComplete([self] {
        if (!self) return;
        Ref<Text> title = self->_totalTitleText;
        Ref<Text> text = self->_totalPointsText;
        Tween::To([title] { return title ? title->color.a : 0.0f; },
                  [title](float a) {
                    if (title) title->color.a = a;
                  },
                  0.0f, 0.25f)
            .SetTarget(title.Get());
        Tween::To([text] { return text ? text->color.a : 0.0f; },
                  [text](float a) {
                    if (text) text->color.a = a;
                  },
                  0.0f, 0.2f)
            .SetTarget(text.Get())
            .OnComplete([self] {
              if (!self) return;
              self->_totalPointsText->GetComponent<RectTransform>()->parentRect()->anchoredPosition =
                  self->_totalTextPos;
              // The total fades in 0.2 seconds and the title in 0.25, so this stops the title just
              // short of its end; the canvas fade that follows takes it the rest of the way.
              self->KillTextTweens();
              self->FadeOut();
            });
      });
}

void TotalPoints::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  _totalPointsText = UiKit::Label(transform(), "0", 40);
}

// Needs the text made in Awake. Its "0" stands for the two seconds of delay, then the count takes
// another two.
void TotalPoints::Init(int points) {
  Ref<Text> text = _totalPointsText;
  Tween::Float(0, static_cast<float>(points), 2.0f,
               [text](float v) {
                 if (text) text->text = FormatThousands(static_cast<long long>(std::lround(v)));
               })
      .SetDelay(2.0f)
      .SetTarget(_totalPointsText.Get());
}

}  // namespace Quenzo
