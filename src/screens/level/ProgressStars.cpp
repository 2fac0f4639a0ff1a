/*
 * Draws earned stars in three ways. ProgressStarUIManager serves the level complete screen: it
 * hides everything on reset, then reveals embeds, stars and the quest's count as the sequence
 * calls it. ProgressStarManager unlocks its stars by itself on a timer, and ProgressStars is a
 * plain row refreshed whenever it is enabled. The first two share ProgressStarUI, a single star
 * that is either locked or unlocked.
 */
#include "screens/level/ProgressStars.h"

#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

const Color ProgressStarUI::cLockedColor{1, 1, 1, 1};
const Color ProgressStarUI::cUnlockedColor{1, 0.92156863f, 0.015686275f, 1};

void ProgressStarUI::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) {
    _rectTransform = gameObject().AddComponent<RectTransform>();
    _rectTransform->sizeDelta = {120, 120};
  }
  _image = gameObject().AddComponent<Image>();
  _image->color = cLockedColor;
  _image->spriteName = cLockedSprite;
}

// Puts the star back to its locked look and changes only x, so the height given by the layout is
// kept.
void ProgressStarUI::Init(float xPosition) {
  _image->color = cLockedColor;
  _image->spriteName = cLockedSprite;
  _unlocked = false;
  _rectTransform->anchoredPosition.x = xPosition;
}

void ProgressStarUI::Unlock(bool doAnimation) {
  // The punch below is sized from the current scale, so a tween caught halfway would give it a
  // wrong starting point.
  Tween::KillTweensOf(&transform(), true);
  _unlocked = true;
  _image->color = cUnlockedColor;
  _image->spriteName = cUnlockedSprite;
  if (!doAnimation) return;
  // The punch is 1.2 times the star's own scale, so it keeps its proportion at any size. The full
  // turn is added to the current angle and ends where it began.
  Tween::PunchScale(transform(), transform().localScale() * 1.2f, 0.4f, 0, 1);
  Tween::Rotate(transform(), Vector3(0, 0, 360), 0.4f, RotateMode::WorldAxisAdd).SetEase(Ease::InSine);
}

// The quest total is taken to include this level's stars already, so they are subtracted and then
// added back one by one. With 2 stars here, 7 in the quest and 5 levels, star 0 gives "5 / 15",
// star 1 gives "6 / 15" and star 2 gives "7 / 15".
std::string QuestStarsText(int star, int levelStars, int questStars, int levels) {
  int most = 3 * levels;
  int shown = levelStars == most ? levelStars : star + questStars - levelStars;
  return std::to_string(shown) + " / " + std::to_string(most);
}

void ProgressStarUIManager::Awake() {
  _rect = GetComponent<RectTransform>();
  if (!_rect) {
    _rect = gameObject().AddComponent<RectTransform>();
    _rect->sizeDelta = {600, 260};
  }
  for (int i = 0; i < 3; ++i) {
    // The three columns fall at x = -180, 0 and 180. Each star is created after its embed and is
    // 20 units smaller, so the embed shows as a rim around it.
    float x = -180.0f + 180.0f * static_cast<float>(i);
    _progressStarEmbeds.emplace_back(
        UiKit::Panel(transform(), "Embed", {0.5f, 0.6f}, {x, 0}, {130, 130}, Color{0.2f, 0.2f, 0.25f, 1}));
    auto* star = UiKit::Rect(transform(), "Star", {0.5f, 0.6f}, {x, 0}, {110, 110});
    _progressStarUIs.emplace_back(star->gameObject().AddComponent<ProgressStarUI>());
  }
  // The count is of the whole quest's stars: it says so.
  auto* caption = UiKit::Rect(transform(), "TotalStarsCaption", {0.5f, 0}, {0, 75}, {500, 40});
  UiKit::Label(caption->transform(), "STARS IN THIS QUEST", 28, TextAnchor::MiddleCenter, Color{0.8f, 0.8f, 0.85f, 1});
  auto* text = UiKit::Rect(transform(), "TotalStars", {0.5f, 0}, {0, 30}, {400, 60});
  _totalStarsText = UiKit::Label(text->transform(), "", 44);
  // The caption and the count are kept together so that they are hidden and shown as one.
  _totalStarsParts = {&caption->gameObject(), &text->gameObject()};
}

void ProgressStarUIManager::ResetProgressStarUI() {
  for (auto& embed : _progressStarEmbeds) UiKit::SetActive(embed.Get(), false);
  for (auto& star : _progressStarUIs) UiKit::SetActive(star.Get(), false);
  // The quest's count comes with the stars: before them it stood over the banner's title.
  for (auto& part : _totalStarsParts)
    if (part) part->SetActive(false);
}

// Zero revealed stars gives the quest's count as it stood before this level.
void ProgressStarUIManager::ResetStarText() { SetTotalStarsEarnedForQuest(0); }

void ProgressStarUIManager::EnableProgressStarEmbeds() {
  for (auto& embed : _progressStarEmbeds) UiKit::SetActive(embed.Get(), true);
  for (auto& part : _totalStarsParts)
    if (part) part->SetActive(true);
}

bool ProgressStarUIManager::TotalStarsShowing() const {
  return !_totalStarsParts.empty() && _totalStarsParts.front() && _totalStarsParts.front()->activeInHierarchy();
}

// The index counts from 0, while the text and the sound count from 1. An index outside the row
// skips only the star; the count and sound still follow.
void ProgressStarUIManager::EnableProgressStarUI(int star) {
  if (star >= 0 && star < static_cast<int>(_progressStarUIs.size()) && _progressStarUIs[star]) {
    UiKit::SetActive(_progressStarUIs[star].Get(), true);
    _progressStarUIs[star]->Unlock(false);
  }
  SetTotalStarsEarnedForQuest(star + 1);
  // The screen reveals a star every 0.25 seconds by default and this punch lasts 0.3, so the
  // previous one is usually still running and has to be ended first.
  Tween::KillTweensOf(&_totalStarsText->transform(), true);
  Tween::PunchScale(_totalStarsText->transform(), Vector3(0.2f, 0.2f, 0), 0.3f, 1, 1);
  PlayStarUnlockedSoundEffect(star + 1);
}

void ProgressStarUIManager::SetTotalStarsEarnedForQuest(int star) {
  auto* flow = Service<QuestFlow>::Get();
  // Without a flow the label keeps the text it had.
  if (!flow) return;
  _totalStarsText->text =
      QuestStarsText(star, flow->CurrentQuestLevelStars(), flow->TotalStarsForQuest(), flow->TotalLevelsInQuest());
}

// Any number other than 2 or 3 gets the first star's sound.
std::string ProgressStarUIManager::StarUnlockedSound(int starNumber) {
  if (starNumber == 2) return "SFX-Level-Complete-Star-Unlock-Two";
  if (starNumber == 3) return "SFX-Level-Complete-Star-Unlock-Three";
  return "SFX-Level-Complete-Star-Unlock-One";
}

void ProgressStarUIManager::PlayStarUnlockedSoundEffect(int starNumber) { _lastSound = StarUnlockedSound(starNumber); }

bool ProgressStarUIManager::StarShowing(int index) const {
  return index >= 0 && index < static_cast<int>(_progressStarUIs.size()) &&
         UiKit::IsActive(_progressStarUIs[index].Get());
}

// The embeds are switched together, so the first answers for the row.
bool ProgressStarUIManager::EmbedsShowing() const {
  return !_progressStarEmbeds.empty() && UiKit::IsActive(_progressStarEmbeds[0].Get());
}

void ProgressStarManager::Start() {
  for (int i = 0; i < static_cast<int>(_progressStarUis.size()); ++i) StartRoutine(UnlockRoutine(i));
}

Routine ProgressStarManager::UnlockRoutine(int index) {
  co_await WaitForSeconds(1.0f + 0.3f * static_cast<float>(index));
  // Tested after the wait, since the star may have been destroyed in the meantime.
  if (_progressStarUis[index]) _progressStarUis[index]->Unlock(true);
}

void ProgressStars::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {200, 60};
  for (int i = 0; i < 3; ++i) {
    Image* star = UiKit::Panel(transform(), "Star", {0.5f, 0.5f}, {-60.0f + 60.0f * i, 0}, {50, 50},
                               ProgressStarUI::cUnlockedColor);
    star->spriteName = ProgressStarUI::cUnlockedSprite;
    _starImages.emplace_back(star);
  }
}

// Enabling the row again reads the star count afresh, so it does not go on showing an earlier
// level's result.
void ProgressStars::OnEnable() { Init(); }

void ProgressStars::Init() {
  auto* flow = Service<QuestFlow>::Get();
  _totalLevelStars = flow ? flow->CurrentQuestLevelStars() : 0;
  for (auto& image : _starImages)
    if (image) image->SetEnabled(false);
  SetProgressStars(_totalLevelStars);
}

// A count of 2 lights indexes 0 and 1 and turns 2 off. Zero or less lights none, and a count above
// the row's size lights them all.
void ProgressStars::SetProgressStars(int starCount) {
  for (int i = 0; i < static_cast<int>(_starImages.size()); ++i)
    if (_starImages[i]) _starImages[i]->SetEnabled(i < starCount);
}

// An index outside the row, or an image that has gone, reads as not enabled.
bool ProgressStars::StarEnabled(int index) const {
  return index >= 0 && index < static_cast<int>(_starImages.size()) && _starImages[index] &&
         _starImages[index]->enabled();
}

}  // namespace Quenzo
