/*
 * Shows the short-lived overlays of a battle: alerts, timed banners, a red damage flash and praise
 * texts. The components build their children in Awake, so that must have run before a show method
 * is called. Showing activates the object, stops earlier tweens and starts new ones, whose
 * completion callbacks carry the sequence on to the fade-out. Those callbacks capture a Ref and
 * test it first, because the object may be gone by the time a tween ends. The praise texts go
 * through IncentiveTextManager, which blanks its five children before it shows one.
 */
#include "screens/hud/BattleBanners.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Works on its own copy, byte by byte. The unsigned char parameter matters: toupper on a negative
// char is undefined behaviour.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The size counts only when the rectangle is added here; one that already exists keeps its own
// layout.
RectTransform& OwnRect(Component& c, Vector2 size) {
  auto* rt = c.GetComponent<RectTransform>();
  if (!rt) {
    rt = c.gameObject().AddComponent<RectTransform>();
    rt->sizeDelta = size;
  }
  return *rt;
}

}  // namespace

void BattleAlert::Awake() {
  OwnRect(*this, {800, 140});
  // A dark band under the text: the floors run from white to deep colours, and pale text
  // alone vanishes on the light ones.
  auto* band = UiKit::Panel(transform(), "Band", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color{0.05f, 0.06f, 0.12f, 0.7f});
  band->GetComponent<RectTransform>()->Stretch();
  band->raycastTarget = false;
  _text = UiKit::Label(transform(), "", 80, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.35f, 1});
}

void BattleAlert::Show(const std::string& text) {
  // A fade and a short rise rather than a scale: text drawn at a new size is laid out anew,
  // every frame of the animation. A fade-out still pending from the last alert is dropped,
  // not completed, so it cannot hide this one.
  CanvasGroup& group = *UiKit::Group(gameObject());
  Tween::KillTweensOf(&group);
  auto& rt = *GetComponent<RectTransform>();
  // Passing true finishes a rise still under way, so the rectangle is back at its resting height
  // before that height is read below. Otherwise an alert interrupted 20 units low would take that
  // as its new rest and sink a little with each repeat.
  Tween::KillTweensOf(&rt, true);
  _text->text = Upper(text);
  gameObject().SetActive(true);
  group.alpha = 0;
  Ref<BattleAlert> self(this);
  // The whole run takes 2.1 seconds: 0.3 fading in, 1.5 held and 0.3 fading out.
  UiKit::Fade(group, 1, 0.3f).OnComplete([self] {
    if (!self) return;
    // Held for a moment, then gone: a round's alert does not stay over the next one.
    UiKit::Fade(*UiKit::Group(self->gameObject()), 0, 0.3f).SetDelay(cHoldTime).OnComplete([self] {
      if (self) self->gameObject().SetActive(false);
    });
  });
  const float rest = rt.anchoredPosition.y;
  rt.anchoredPosition.y = rest - 40;
  UiKit::AnchorMoveY(rt, rest, 0.4f).SetEase(Ease::OutBack);
}

// The fade is dropped where it stands, but the rise is completed, so the next Show reads the true
// resting height.
void BattleAlert::Hide() {
  Tween::KillTweensOf(UiKit::Group(gameObject()));
  if (auto* rt = GetComponent<RectTransform>()) Tween::KillTweensOf(rt, true);
  gameObject().SetActive(false);
}

void BattleAlert::ClearBattleAlertString() { _text->text.clear(); }

// The derived class must have set _canvasGroup in its Awake. The fade and the bounce run side by
// side: opaque after 0.2 seconds, while the scale settles from 1.2 to 1 over 1.5.
void TimedBanner::ShowFor(float duration, Transform& bounce) {
  gameObject().SetActive(true);
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.2f);
  UiKit::SetScale(bounce, 1.2f);
  UiKit::ScaleTo(bounce, 1, 1.5f).SetEase(Ease::OutBounce);
  // The wait runs alongside the fade-in, not after it. With a duration of 2 the fade-out begins
  // about 2 seconds after the call and the object goes inactive half a second later.
  StartRoutine(HideAfterRoutine(duration));
}

Routine TimedBanner::HideAfterRoutine(float duration) {
  co_await WaitForSeconds(duration);
  Hide();
}

// Stops a fade-in first, so that two tweens do not pull the alpha both ways. The object stays
// active until the fade-out ends.
void TimedBanner::Hide() {
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<TimedBanner> self(this);
  UiKit::Fade(*_canvasGroup, 0, 0.5f).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void BossDefeatedUI::Awake() {
  OwnRect(*this, {900, 200});
  _canvasGroup = UiKit::Group(gameObject());
  auto* plate = gameObject().AddComponent<Image>();
  plate->color = Color{0.5f, 0.1f, 0.1f, 0.8f};
  plate->raycastTarget = false;
  UiKit::Label(transform(), "BOSS DEFEATED!", 72, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.2f, 1});
}

// Here the banner's own transform bounces; EnemyIncomingUI bounces its inner container instead.
void BossDefeatedUI::Show(float duration) { ShowFor(duration, transform()); }

void EnemyIncomingUI::Awake() {
  OwnRect(*this, {900, 220});
  _canvasGroup = UiKit::Group(gameObject());
  _incomingContainer = UiKit::Fill(transform(), "Incoming");
  auto* plate = _incomingContainer->gameObject().AddComponent<Image>();
  plate->color = Color{0.2f, 0.1f, 0.3f, 0.85f};
  plate->raycastTarget = false;
  auto* title = UiKit::Rect(_incomingContainer->transform(), "Title", {0.5f, 1}, {0, -50}, {900, 80});
  UiKit::Label(title->transform(), "ENEMY INCOMING", 56);
  auto* name = UiKit::Rect(_incomingContainer->transform(), "Name", {0.5f, 0}, {0, 60}, {900, 80});
  _enemyName = UiKit::Label(name->transform(), "", 48, TextAnchor::MiddleCenter, Color{1, 0.6f, 0.4f, 1});
}

void EnemyIncomingUI::Show(const std::string& enemyName, float duration) {
  _enemyName->text = enemyName;
  ShowFor(duration, _incomingContainer->transform());
}

void DamageVignette::Awake() {
  OwnRect(*this, {0, 0}).Stretch();
  _vignetteImage = gameObject().AddComponent<Image>();
  _vignetteImage->color = Color{0.9f, 0.05f, 0.05f, 0};
  _vignetteImage->raycastTarget = false;
  // A whole-screen quad costs fill even when clear: drawn only while it shows.
  _vignetteImage->SetEnabled(false);
}

// Restarts from clear on each hit. With the default fields it rises to 0.2 alpha in 0.1 seconds,
// holds for 0.2 and clears in 0.1, then the image is disabled again.
void DamageVignette::Flash() {
  Tween::KillTweensOf(_vignetteImage.Get(), true);
  _vignetteImage->color.a = 0;
  _vignetteImage->SetEnabled(true);
  Ref<DamageVignette> self(this);
  UiKit::FadeImage(*_vignetteImage, _targetAlpha, _fadeTime).OnComplete([self] {
    if (!self) return;
    UiKit::FadeImage(*self->_vignetteImage, 0, self->_fadeTime).SetDelay(self->_screenTime).OnComplete([self] {
      if (self) self->_vignetteImage->SetEnabled(false);
    });
  });
}

// Starts from the present alpha, unlike Flash. Fading in leaves the image enabled at _targetAlpha
// until a later call clears it; fading out disables it at the end.
void DamageVignette::FadeAndStop(bool fadeIn, float fadeInTime) {
  Tween::KillTweensOf(_vignetteImage.Get(), true);
  _vignetteImage->SetEnabled(true);
  Ref<Image> image = _vignetteImage;
  UiKit::FadeImage(*_vignetteImage, fadeIn ? _targetAlpha : 0, fadeInTime).OnComplete([image, fadeIn] {
    if (image && !fadeIn) image->SetEnabled(false);
  });
}

void IncentiveText::Awake() {
  OwnRect(*this, {700, 200});
  _canvasGroup = UiKit::Group(gameObject());
  auto* upper = UiKit::Rect(transform(), "Upper", {0.5f, 1}, {0, -50}, {700, 100});
  _textUpper = UiKit::Label(upper->transform(), "", 72, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.3f, 1});
  auto* lower = UiKit::Rect(transform(), "Lower", {0.5f, 0}, {0, 50}, {700, 100});
  _textLower = UiKit::Label(lower->transform(), "", 56);
}

// Switches the object off again if it is activated before Init has given it a text.
void IncentiveText::OnEnable() {
  if (!_initiated) gameObject().SetActive(false);
}

void IncentiveText::Init(const std::string& textLower, const std::string& textUpper) {
  // An empty string switches its line off, so a text may have one line or two.
  auto write = [](Ref<Text>& line, const std::string& s) {
    if (!line) return;
    line->text = s;
    line->gameObject().SetActive(!s.empty());
  };
  write(_textLower, textLower);
  write(_textUpper, textUpper);
  // Must be set before SetActive, or OnEnable would deactivate the object at once.
  _initiated = true;
  gameObject().SetActive(true);
  _canvasGroup->alpha = 1;
}

void IncentiveText::SetAlpha(float alpha) {
  if (_initiated) _canvasGroup->alpha = alpha;
}

void IncentiveTextManager::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  auto make = [this](const char* name) {
    auto* rt = UiKit::Rect(transform(), name, {0.5f, 0.6f}, {0, 0}, {700, 200});
    auto* text = rt->gameObject().AddComponent<IncentiveText>();
    // The order of creation is the index that Incentive() takes, 0 for "Incentive" up to 4 for
    // "KillIncentive"; that accessor does not check its range.
    _all.push_back(text);
    return Ref<IncentiveText>(text);
  };
  _incentive = make("Incentive");
  _textIncentive = make("TextIncentive");
  _feverIncentive = make("FeverIncentive");
  _comboIncentive = make("ComboIncentive");
  _killIncentive = make("KillIncentive");
  for (auto* t : _all) t->gameObject().SetActive(false);
}

// Picks a random word from the list for the score: 2 points draw from Texts1, 3 and 4 from Texts2,
// 5 and up from Texts3, so "Nice" becomes "NICE!". An empty list gives a bare "!" before any index
// is drawn.
std::string IncentiveTextManager::GetIncentiveText(int points) const {
  const auto& list =
      points < 3 ? _incentiveTexts.Texts1 : (points < 5 ? _incentiveTexts.Texts2 : _incentiveTexts.Texts3);
  if (list.empty()) return "!";
  return Upper(list[Random::Range(0, static_cast<int>(list.size()))]) + "!";
}

void IncentiveTextManager::Show(IncentiveText& text, const std::string& upper, const std::string& lower, float scale) {
  for (auto* t : _all) t->SetAlpha(0);
  Tween::KillById("IncentiveTextBounceIn");
  Tween::KillById("IncentiveTextFadeOut");
  text.Init(lower, upper);
  text.transform().SetLocalEulerAngles({0, 0, Random::Range(-kRandomRotationMax, kRandomRotationMax)});
  UiKit::SetScale(text.transform(), 1.4f * scale);
  Ref<IncentiveText> ref(&text);
  UiKit::ScaleTo(text.transform(), scale, 0.8f)
      .SetEase(Ease::OutBounce)
      .SetId("IncentiveTextBounceIn")
      .OnComplete([ref] {
        Tween::Float(1, 0, 0.6f, [ref](float a) {
          if (ref) ref->SetAlpha(a);
        }).SetId("IncentiveTextFadeOut");
      });
}

void IncentiveTextManager::ShowIncentive() { Show(*_incentive, GetIncentiveText(0), "", 1); }

void IncentiveTextManager::ShowTextIncentive(const std::string& lowerText) {
  Show(*_textIncentive, GetIncentiveText(0), lowerText, 1);
}

void IncentiveTextManager::ShowTextIncentiveCombo(int combo) {
  Show(*_textIncentive, "x" + std::to_string(combo), GetIncentiveText(combo),
       std::clamp(0.9f + 0.15f * combo, 1.0f, 1.6f));
}

void IncentiveTextManager::ShowFeverIncentiveCombo(const std::string& lowerText) {
  Show(*_feverIncentive, GetIncentiveText(0), lowerText, 1);
}

// Grows at the same rate but is capped lower: a combo of 3 gives 1.35, and from 4 on it stays at
// 1.4.
void IncentiveTextManager::ShowFeverIncentiveCombo(int combo) {
  Show(*_feverIncentive, "x" + std::to_string(combo), "FEVER!", std::clamp(0.9f + 0.15f * combo, 1.0f, 1.4f));
}

void IncentiveTextManager::ShowComboIncentive(int combo) {
  Show(*_comboIncentive, "x" + std::to_string(combo), "Combo!!!", 1.5f);
}

void IncentiveTextManager::ShowKillIncentive(int points) {
  Show(*_killIncentive, "x " + std::to_string(points), GetIncentiveText(points), 1);
}

}  // namespace Quenzo
