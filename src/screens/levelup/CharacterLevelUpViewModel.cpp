/*
 * Plays the level-up popup as one timed routine: the old level number, then the new number with
 * the title, the stat gains, an ability if the level has one, and last the continue button. Awake
 * builds the widgets and leaves the popup inactive. Show stores the callback and starts the
 * routine; the continue button leads to EndSequence, which hides the popup and runs the callback.
 * The routine only displays gains and grants nothing itself.
 */
#include "screens/levelup/CharacterLevelUpViewModel.h"

#include <fmt/format.h>

#include "combat/BattleServices.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void CharacterLevelUpViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.04f, 0.05f, 0.12f, 0.88f};
  auto* badge =
      UiKit::Panel(transform(), "LevelUpBadge", {0.5f, 0.5f}, {0, 380}, {320, 320}, Color{0.95f, 0.7f, 0.2f, 1});
  badge->raycastTarget = false;
  _levelNumberText = UiKit::Label(badge->transform(), "1", 170, TextAnchor::MiddleCenter, Color{0.2f, 0.1f, 0, 1});
  auto* title = UiKit::Rect(transform(), "LevelUpText", {0.5f, 0.5f}, {0, 150}, {900, 110});
  _levelUpText = UiKit::Label(title->transform(), "LEVEL UP!", 84, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.35f, 1});
  auto* stats = UiKit::Rect(transform(), "Stats", {0.5f, 0.5f}, {0, -60}, {800, 220});
  _statsCanvasGroup = UiKit::Group(stats->gameObject());
  auto* health =
      UiKit::Panel(stats->transform(), "Health", {0.5f, 0.5f}, {-200, 0}, {360, 180}, Color{0.6f, 0.15f, 0.2f, 1});
  auto* healthLabel = UiKit::Rect(health->transform(), "Label", {0.5f, 1}, {0, -40}, {340, 60});
  UiKit::Label(healthLabel->transform(), "HEALTH", 36);
  auto* healthValue = UiKit::Rect(health->transform(), "Value", {0.5f, 0}, {0, 60}, {340, 90});
  _healthGainedFromLevelText = UiKit::Label(healthValue->transform(), "", 64);
  auto* attack =
      UiKit::Panel(stats->transform(), "Attack", {0.5f, 0.5f}, {200, 0}, {360, 180}, Color{0.2f, 0.3f, 0.65f, 1});
  auto* attackLabel = UiKit::Rect(attack->transform(), "Label", {0.5f, 1}, {0, -40}, {340, 60});
  UiKit::Label(attackLabel->transform(), "ATTACK", 36);
  auto* attackValue = UiKit::Rect(attack->transform(), "Value", {0.5f, 0}, {0, 60}, {340, 90});
  _attackGainedFromLevelText = UiKit::Label(attackValue->transform(), "", 64);
  auto* ability = UiKit::Rect(transform(), "Ability", {0.5f, 0.5f}, {0, -260}, {900, 100});
  _abilityText = UiKit::Label(ability->transform(), "", 48, TextAnchor::MiddleCenter, Color{0.6f, 1, 0.7f, 1});
  Ref<CharacterLevelUpViewModel> self(this);
  _continueButton = UiKit::MakeButton(transform(), "ContinueButton", "CONTINUE", {0.5f, 0}, {0, 260}, {480, 130},
                                      Color{0.2f, 0.6f, 0.3f, 1});
  // The handler tests its Ref before use, so a press does nothing once the reference is empty.
  _continueButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnContinuePressed();
  });
  gameObject().SetActive(false);
}

void CharacterLevelUpViewModel::Show() {
  // By name (`--show-screen`): the level the hero stands at, as if just reached.
  const PlayerConfig* player = ConfigFinder::Player();
  // Level 2 is capped by the config's maximum: a maximum of 10 gives 2, while a maximum of 1 gives
  // 1, for which the other overload shows nothing. Without a player config it stays 2.
  Show(player ? std::min(2, player->GetMaxLevelForCharacter()) : 2, false, nullptr);
}

void CharacterLevelUpViewModel::Show(int level, bool earningNewAbility, std::function<void()> onContinue) {
  _onContinueAction = std::move(onContinue);
  _earningNewAbilityThisSequence = earningNewAbility;
  // The routine compares the level with the one below, so level 1 would ask for the stats of level
  // 0. Returning here also keeps the popup hidden.
  if (level <= 1) {
    if (_onContinueAction) _onContinueAction();
    return;
  }
  ViewModel::Show();
  Battle::PlaySound("LevelUp");
  // A Show during a running sequence replaces it; two routines at once would both write the same
  // labels and toggle the same button.
  if (_sequence.IsRunning()) StopRoutine(_sequence);
  _sequence = StartRoutine(LevelUpSequenceRoutine(level));
}

// With an ability the steps fall at about 0.75 s (number), 1.35 s (stats), 2.35 s (ability) and
// 3.1 s (continue). Without one, continue comes at about 2.1 s.
Routine CharacterLevelUpViewModel::LevelUpSequenceRoutine(int level) {
  const PlayerConfig* player = ConfigFinder::Player();
  CharacterLevelStats now, before;
  // With no player config or an empty level table, no lookup is made and both records keep their
  // defaults.
  if (player && !player->LevelTableInUse().empty()) {
    now = player->GetCharacterLevelStatsForLevel(level);
    before = player->GetCharacterLevelStatsForLevel(level - 1);
  }
  // The widgets are reused between showings, so all that appears later is hidden or cleared before
  // the first wait; otherwise the previous level's result would be visible.
  _continueButton->gameObject().SetActive(false);
  _levelUpText->gameObject().SetActive(false);
  _statsCanvasGroup->alpha = 0;
  _abilityText->text.clear();
  _levelNumberText->text = std::to_string(level - 1);
  // The gain is the difference between two table rows: 100 health at level 4 and 120 at level 5
  // shows "+20" for level 5.
  _healthGainedFromLevelText->text = fmt::format("{0}{1}", "+", now.Health - before.Health);
  _attackGainedFromLevelText->text = fmt::format("{0}{1}", "+", now.Attack - before.Attack);
  co_await WaitForSecondsRealtime(cNumberDelay);
  _levelUpText->gameObject().SetActive(true);
  _levelNumberText->text = std::to_string(level);
  // The number jumps to double size and shrinks back while the routine goes on to its own 0.6
  // second wait.
  UiKit::SetScale(_levelNumberText->transform(), 2);
  UiKit::ScaleTo(_levelNumberText->transform(), 1, 0.3f);
  co_await WaitForSecondsRealtime(0.6f);
  UiKit::Fade(*_statsCanvasGroup, 1, 0.5f);
  // The level-up step granted the level's abilities already; the popup names them.
  if (now.AbilityQuantity > 0 && !now.AbilityID.empty()) {
    auto* finder = ConfigFinder::Instance();
    auto* abilities = finder ? finder->AllAbilitiesConfig() : nullptr;
    // A missing finder, a missing ability list and an unknown ID all end as a null ability. That
    // logs the error and skips the extra second, but the sequence goes on.
    auto ability = abilities ? abilities->GetAbilityConfigFromID(now.AbilityID) : nullptr;
    if (ability) {
      co_await WaitForSecondsRealtime(1);
      _abilityText->text = fmt::format("NEW: {} x{}", ability->ResourceTitle, now.AbilityQuantity);
    } else {
      Log::Error("Ability not found for level: " + std::to_string(level));
    }
  }
  // Both the ability and the no-ability path arrive here, so a failed lookup still leaves the
  // player a button to close the popup.
  co_await WaitForSecondsRealtime(0.75f);
  _continueButton->gameObject().SetActive(true);
  UiKit::SetScale(_continueButton->transform(), 1.05f);
  UiKit::ScaleTo(_continueButton->transform(), 1, 0.1f);
}

// The button is hidden first, so it cannot be pressed again while the popup closes.
void CharacterLevelUpViewModel::OnContinuePressed() {
  _continueButton->gameObject().SetActive(false);
  EndSequence();
}

void CharacterLevelUpViewModel::EndSequence() {
  // Continue can be pressed before the button's own scaling is over or after the routine has
  // finished, so the handle is checked before stopping and then cleared.
  if (_sequence.IsRunning()) StopRoutine(_sequence);
  _sequence.Reset();
  ViewModel::Hide();
  // The callback is moved to a local and the member cleared before the call, because the callback
  // may call Show again and store a new one. Clearing afterwards would erase it. The explicit null
  // is needed since a moved-from std::function has no specified state.
  auto then = std::move(_onContinueAction);
  _onContinueAction = nullptr;
  if (then) then();
}

// These accessors read the live widgets, so their answers follow the sequence: for level 5,
// LevelNumberText gives "4" until the number turns over.
const std::string& CharacterLevelUpViewModel::LevelNumberText() const { return _levelNumberText->text; }
const std::string& CharacterLevelUpViewModel::HealthGainedText() const { return _healthGainedFromLevelText->text; }
const std::string& CharacterLevelUpViewModel::AttackGainedText() const { return _attackGainedFromLevelText->text; }
const std::string& CharacterLevelUpViewModel::AbilityText() const { return _abilityText->text; }
bool CharacterLevelUpViewModel::ContinueShown() const { return _continueButton->gameObject().activeSelf(); }

}  // namespace Quenzo
