/*
 * Runs the skill choice from opening to closing. Show settles the offered skills first, then deals
 * a separate random pool to the reels for display, and starts a routine that stops the reels one
 * by one on the offer. Input stays blocked until that routine ends, and again once Hide begins. A
 * watched ad runs the same steps once more with a new offer, while the cells keep the callback of
 * the first spin. The respun flag, cleared on opening, decides where the offer comes from and
 * whether the respin button may appear.
 */
#include "screens/skills/SkillSelectionViewModel.h"

#include <fmt/format.h>

#include "analytics/MonetizationService.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/QuestConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/Screens.h"
#include "screens/skills/SelectedSkillsContainer.h"
#include "screens/skills/SkillScrollAreaController.h"
#include "screens/skills/SkillSelectionOptionCellView.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Looked up on each use and not kept, so it follows the current hero; null when there is none.
CharacterSkills* HeroSkills() {
  auto* hero = PlayerCharacter();
  return hero ? hero->GetPart<CharacterSkills>() : nullptr;
}

}  // namespace

SkillSelectionViewModel* SkillSelectionViewModel::PushToTop() {
  return EnsureScreenOnTop<SkillSelectionViewModel>("SkillSelectionViewModel");
}

void SkillSelectionViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  gameObject().AddComponent<Image>()->color = Color{0.05f, 0.04f, 0.1f, 0.82f};
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -140}, {900, 110});
  UiKit::Label(title->transform(), "CHOOSE A SKILL", 72, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.35f, 1});
  auto* row = UiKit::Rect(transform(), "SelectedSkillsContainer", {0.5f, 1}, {0, -300}, {1000, 180});
  _skillContentContainer = row->gameObject().AddComponent<SelectedSkillsContainer>();
  const GameConfig* game = ConfigFinder::Game();
  // Uses the same maximum, with the same fallback of 6, that the row checks when it is filled;
  // fewer slots would make it log an error and stay unfilled.
  _skillContentContainer->Build(game ? game->MaxNumberOfSkillsPlayerCanHave : 6);
  for (int i = 0; i < cScrollerCount; ++i) {
    // Indices 0, 1 and 2 stand at -345, 0 and 345.
    const float x = (static_cast<float>(i) - 1) * 345;
    auto* reel = UiKit::Rect(transform(), fmt::format("SkillScroller{}", i), {0.5f, 0.5f}, {x, -40}, {340, 480});
    auto* scroller = reel->gameObject().AddComponent<SkillOptionScrollAreaController>();
    scroller->Build(fmt::format("SkillOptionCell{}", i));
    _scrollers.emplace_back(scroller);
  }
  Ref<SkillSelectionViewModel> self(this);
  _respinButton = UiKit::MakeButton(transform(), "RespinButton", "RESPIN (AD)", {0.5f, 0}, {0, 220}, {460, 120},
                                    Color{0.55f, 0.3f, 0.8f, 1});
  _respinButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedRewardedAd();
  });
  _respinButton->gameObject().SetActive(false);
  // Over everything while it catches touches, so no option is pressed mid-spin.
  auto* blocking = UiKit::Fill(transform(), "BlockingPanel");
  _blockingPanel = blocking->gameObject().AddComponent<Image>();
  _blockingPanel->color = Color{0, 0, 0, 0};
  // Needs the reels built above, because it reaches into each one's cell to set the button.
  SetBlocked(false);
  gameObject().SetActive(false);
}

// Blocks in two ways: the transparent panel catches touches for the whole screen, including the
// respin button, and the cells' own buttons are switched off.
void SkillSelectionViewModel::SetBlocked(bool blocked) {
  _blocked = blocked;
  if (auto* panel = _blockingPanel.Get()) {
    panel->raycastTarget = blocked;
    // Later siblings are drawn on top and get touches first, so the panel has to be last to cover
    // the rest.
    panel->transform().SetAsLastSibling();
  }
  for (auto& scroller : _scrollers)
    if (scroller) scroller->Cell().Button().interactable = !blocked;
}

bool SkillSelectionViewModel::Blocked() const { return _blocked; }

bool SkillSelectionViewModel::RespinShown() const { return _respinButton && _respinButton->gameObject().activeSelf(); }

// Reopens with the callback of the last offer that did not come from a chest.
void SkillSelectionViewModel::Show() { Show({}, nullptr, _lastSelected); }

void SkillSelectionViewModel::Show(std::vector<std::shared_ptr<SkillConfig>> chestSkills, Selected chestPick,
                                   Selected onSelected) {
  // A fade-out still running would end by hiding the screen that is just being opened.
  if (_hideRoutine.IsRunning()) StopRoutine(_hideRoutine);
  _hideRoutine.Reset();
  ViewModel::Show();
  // Must be cleared before the offer is chosen, since a set flag makes the chest's skills be
  // ignored.
  _respun = false;
  // A chest's pick is the chest's own; an earned offer's goes to the game.
  const bool fromChest = static_cast<bool>(chestPick);
  Selected pick = fromChest ? std::move(chestPick) : std::move(onSelected);
  // A chest's callback is not remembered, so a later Show() without arguments can't send a pick to
  // an old chest.
  if (!fromChest) _lastSelected = pick;
  _skillContentContainer->Init();
  _respinButton->gameObject().SetActive(false);
  Battle::PlaySound("BuildableComplete");
  SetBlocked(true);
  // An empty chest list counts as none, and the offer then comes from the quest or the weighted
  // choice.
  SetFinalWeightedBundles(chestSkills.empty() ? nullptr : &chestSkills);
  PopulateScrollers();
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
  // A routine left from an earlier opening would stop the new reels at the wrong time.
  if (_spinScrollersObservable.IsRunning()) StopRoutine(_spinScrollersObservable);
  _spinScrollersObservable = StartRoutine(SpinScrollers(std::move(pick)));
  Log::Info(fmt::format("[SkillSelectionViewModel] Offered: {}", [this] {
    std::string names;
    for (const auto& skill : _finalWeightedSkillBundlesToOffer)
      names += (names.empty() ? "" : ", ") + (skill ? skill->UniqueID : std::string("none"));
    return names;
  }()));
}

// Picks the offer in order of priority: a chest's skills, then the quest's custom list for the
// current level, then the choice made by the hero's skills. After a respin the first two are
// passed over, so the new offer comes from the last.
void SkillSelectionViewModel::SetFinalWeightedBundles(const std::vector<std::shared_ptr<SkillConfig>>* chestSkills) {
  CharacterSkills* skills = HeroSkills();
  auto offer = [&] { return skills ? skills->GetSkillConfigs() : std::vector<std::shared_ptr<SkillConfig>>{}; };
  if (chestSkills && !_respun) {
    _finalWeightedSkillBundlesToOffer = *chestSkills;
    return;
  }
  auto* progression = Service<ProgressionService>::Get();
  auto* quest = progression && progression->QuestProgression()
                    ? progression->QuestProgression()->GetCurrentQuestConfig()
                    : nullptr;
  if (!quest || !quest->UsesCustomSkills || _respun) {
    _finalWeightedSkillBundlesToOffer = offer();
    return;
  }
  const int level = skills ? skills->CurrentSkillProgresslevelInQuest() : 0;
  // Levels count from 1 and the list from 0: with three entries, level 3 reads index 2, while
  // levels 0 and 4 fall back to the normal choice.
  if (level >= 1 && level <= static_cast<int>(quest->CustomSkillsPerLevel.size()))
    _finalWeightedSkillBundlesToOffer = quest->CustomSkillsPerLevel[level - 1];
  else
    _finalWeightedSkillBundlesToOffer = offer();
}

// Fills the reels with skills to flash past while spinning. The offer does not depend on them,
// because each reel's list is replaced by its offered skill when it stops.
void SkillSelectionViewModel::PopulateScrollers() {
  std::vector<std::shared_ptr<SkillConfig>> pool;
  const GameConfig* game = ConfigFinder::Game();
  auto* catalogue = ConfigFinder::Skills();
  // In this mode the reels show only what the character's level gives access to; otherwise they
  // run through the whole catalogue.
  if (game && game->SkillProgressionMode()) {
    auto* player = ConfigFinder::Player();
    auto* hero = PlayerCharacter();
    if (player && hero)
      pool = player->GetAllSkillsAvailableAtCharacterLevel(
          hero->CharacterProperties() ? hero->CharacterProperties()->CharacterLevel() : 1);
  } else if (catalogue) {
    pool = catalogue->AllSkillConfigs();
  }
  std::erase(pool, nullptr);
  if (pool.empty()) {
    Log::Error("[FIX] No skills found to populate scrollers");
  } else {
    // Repeats a copy until there are at least 30: 7 skills grow to 14, 21, 28 and 35. The copy is
    // needed because a vector can't insert a range of its own elements into itself.
    const auto once = pool;
    while (pool.size() < 30) pool.insert(pool.end(), once.begin(), once.end());
  }
  for (std::size_t i = pool.size(); i > 1; --i) std::swap(pool[i - 1], pool[Random::Range(0, static_cast<int>(i))]);
  _dealtPoolSize = static_cast<int>(pool.size());
  // Divides by the number of reels, so Awake must have created them. With 35 skills and three
  // reels each gets 11, and the 2 left over go to the first reel, which has 13.
  const std::size_t each = pool.size() / _scrollers.size();
  std::size_t next = 0;
  std::vector<std::vector<std::shared_ptr<SkillConfig>>> dealt(_scrollers.size());
  for (std::size_t s = 0; s < _scrollers.size(); ++s)
    for (std::size_t k = 0; k < each; ++k) dealt[s].push_back(pool[next++]);
  while (next < pool.size()) dealt[0].push_back(pool[next++]);
  for (std::size_t s = 0; s < _scrollers.size(); ++s)
    if (auto* scroller = _scrollers[s].Get()) scroller->PopulateItemData(dealt[s]);
}

// Takes the callback by value, since the routine runs on long after Show has returned. An empty
// callback means a respin.
Routine SkillSelectionViewModel::SpinScrollers(Selected onSelected) {
  SetBlocked(true);
  for (auto& scroller : _scrollers)
    if (scroller) scroller->ShouldSpinScroller(true);
  // Real time, so the reels also stop when the game's time scale is zero.
  co_await WaitForSecondsRealtime(_initialScrollerSpinStopDelay);
  for (std::size_t i = 0; i < _scrollers.size(); ++i) {
    co_await WaitForSecondsRealtime(_delayBetweenScrollStops);
    Battle::PlaySound("GenericReward");
    auto* scroller = _scrollers[i].Get();
    if (!scroller) continue;
    // With fewer offered skills than reels, the extra reels stop on whatever pool skill they have
    // reached.
    if (i >= _finalWeightedSkillBundlesToOffer.size()) {
      Log::Warning(fmt::format("[SkillSelectionViewModel] Final weighted count is not equal to scroller count: {}",
                               _finalWeightedSkillBundlesToOffer.size()));
    } else if (onSelected) {
      // The swap is requested while the reel still runs and waits inside it; the stop below brings
      // the velocity to zero and so lets it go through.
      scroller->SwapCellsToDataAndSetPressedAction(_finalWeightedSkillBundlesToOffer[i], onSelected);
    } else {
      scroller->SwapCellsToData(_finalWeightedSkillBundlesToOffer[i]);
    }
    scroller->ShouldSpinScroller(false);
  }
  // The last reel shows its skill a frame after it stops.
  co_await NextFrame();
  co_await NextFrame();
  // After a respin the button stays hidden, so one opening gives at most one, and only with an ad
  // ready.
  if (!_respun) {
    auto* ads = Service<MonetizationService>::Get();
    _respinButton->gameObject().SetActive(ads && ads->IsRewardedAdReady());
  }
  SetBlocked(false);
  for (auto& scroller : _scrollers)
    if (scroller) scroller->StopVerticalScrollInput();
}

void SkillSelectionViewModel::Hide() {
  // Blocks at once, so no second option can be pressed during the fade.
  SetBlocked(true);
  if (_spinScrollersObservable.IsRunning()) StopRoutine(_spinScrollersObservable);
  _spinScrollersObservable.Reset();
  _respun = false;
  // An inactive screen has nothing to fade, so it is hidden directly.
  if (!gameObject().activeInHierarchy()) {
    ViewModel::Hide();
    return;
  }
  if (_hideRoutine.IsRunning()) StopRoutine(_hideRoutine);
  _hideRoutine = StartRoutine(HideRoutine());
}

Routine SkillSelectionViewModel::HideRoutine() {
  _canvasGroup->alpha = 1;
  UiKit::Fade(*_canvasGroup, 0, 0.5f);
  // The wait lasts as long as the fade, so the screen goes only once it is fully transparent.
  co_await WaitForSecondsRealtime(0.5f);
  ViewModel::Hide();
}

void SkillSelectionViewModel::OnPressedRewardedAd() {
  // Set before the new offer is drawn, because SetFinalWeightedBundles reads it to pass over the
  // chest's and the quest's skills.
  _respun = true;
  _respinButton->gameObject().SetActive(false);
  auto* ads = Service<MonetizationService>::Get();
  if (!ads) return;
  Ref<SkillSelectionViewModel> self(this);
  ads->ShowRewardedAd("Skill Selection", "Respin Skill Choices", [self](bool watched) {
    // The ad may finish after the screen is gone, and one not watched to the end leaves the
    // current offer as it is.
    if (!self || !watched) return;
    self->SetFinalWeightedBundles(nullptr);
    self->PopulateScrollers();
    // The cells keep the first spin's callback, so a pick still reaches the caller.
    self->StartRoutine(self->SpinScrollers(nullptr));
  });
}

}  // namespace Quenzo
