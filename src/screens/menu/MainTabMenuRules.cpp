/*
 * Decides which tabs the menu shows, in what order, how their buttons look and which badge or
 * tutorial each one gets. The functions work from their arguments alone, and ApplyMenuFlags is the
 * one that writes to the feature states. It sets the ShowInTabMenu flags that Shown reads, so it
 * has to run before Arrange for a new mode to count in the layout. Arrange uses Shown for the
 * buttons and OwnsPage for the pages behind them.
 */
#include "screens/menu/MainTabMenuRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quenzo {

using State = ClientServerShared::TDFeatureState::FeatureState;

bool MainTabMenuRules::Shown(const FeatureState& state) {
  return state.State != State::NotImplimented && state.ShowInTabMenu;
}

// A locked Unlockable tab, like a Disabled or ComingSoon one, can show a button yet has no page.
bool MainTabMenuRules::OwnsPage(const FeatureState& state) {
  return Shown(state) && (state.State == State::Live || (state.State == State::Unlockable && state.Unlocked));
}

// Both tab indices count within the live list, not the visible one. With a locked Shop sorted
// before Play, Play is the second button but has questTabIndex 0. A tab that isn't live leaves its
// index unset.
MainTabMenuRules::Layout MainTabMenuRules::Arrange(const std::vector<MainTabMenuType>& sceneOrder,
                                                   const StateFor& stateFor, MainTabMenuType defaultTab) {
  Layout layout;
  auto order = [&](MainTabMenuType type) {
    const FeatureState* state = stateFor ? stateFor(type) : nullptr;
    return state ? state->OrderInTabMenu : 0;
  };
  for (MainTabMenuType type : sceneOrder) {
    const FeatureState* state = stateFor ? stateFor(type) : nullptr;
    if (!state || !Shown(*state)) continue;
    layout.visible.push_back(type);
    if (OwnsPage(*state)) layout.live.push_back(type);
  }
  auto byOrder = [&](MainTabMenuType a, MainTabMenuType b) { return order(a) < order(b); };
  // The stable sort keeps scene order between tabs with equal OrderInTabMenu, and the same
  // comparison on both lists keeps pages in the order of their buttons.
  std::stable_sort(layout.visible.begin(), layout.visible.end(), byOrder);
  std::stable_sort(layout.live.begin(), layout.live.end(), byOrder);
  for (std::size_t i = 0; i < layout.live.size(); ++i) {
    if (layout.live[i] == defaultTab && layout.defaultTabIndex < 0) layout.defaultTabIndex = static_cast<int>(i);
    if (layout.live[i] == MainTabMenuType::Play && layout.questTabIndex < 0) layout.questTabIndex = static_cast<int>(i);
  }
  return layout;
}

// Live and already unlocked tabs keep the default look with their own label.
MainTabMenuRules::ButtonLook MainTabMenuRules::Look(const FeatureState& state, const std::string& initialLabel,
                                                    int armoryUnlockLevel, int shopUnlockLevel) {
  ButtonLook look;
  look.label = initialLabel;
  switch (state.State) {
    case State::Disabled:
      look.greyscale = true;
      look.alpha = 0.6f;
      look.pressShakes = true;
      break;
    case State::ComingSoon:
      look.alpha = 0.6f;
      look.comingSoonShown = true;
      look.pressShakes = true;
      break;
    case State::Unlockable:
      if (!state.Unlocked) {
        look.lockedIconShown = true;
        look.iconShown = false;
        look.alpha = 0.6f;
        look.pressShakes = true;
        // The choice goes by the label's text, so a tab with other wording reads Locked. Armoury
        // with an unlock level of 4 reads Level 4.
        look.label = initialLabel == "Armoury" ? fmt::format("Level {0}", armoryUnlockLevel)
                     : initialLabel == "Shop"  ? fmt::format("Level {0}", shopUnlockLevel)
                                               : std::string("Locked");
      }
      break;
    default:
      break;
  }
  return look;
}

MainTabMenuRules::Badge MainTabMenuRules::CharacterLevelBadge(float nextLevelProgress, int characterLevel,
                                                              int maxCharacterLevel) {
  // Tested first, so a full progress bar at the top level gives no badge.
  if (characterLevel >= maxCharacterLevel) return Badge::None;
  return nextLevelProgress == 1.0f ? Badge::Upgrade : Badge::None;
}

// New equipment outranks an upgrade. Before the tutorial is viewed, new equipment alerts only
// while nothing is worn, and upgrades stay unmarked.
MainTabMenuRules::Badge MainTabMenuRules::EquipmentBadge(bool newSinceViewed, bool upgradeSinceViewed,
                                                         bool tutorialViewed, bool nothingWorn) {
  if (newSinceViewed && (tutorialViewed || nothingWorn)) return Badge::Alert;
  if (upgradeSinceViewed && tutorialViewed) return Badge::Upgrade;
  return Badge::None;
}

bool MainTabMenuRules::EquipmentTabTutorialDue(bool newSinceViewed, bool tutorialViewed, bool nothingWorn) {
  return newSinceViewed && !tutorialViewed && nothingWorn;
}

MainTabMenuRules::Badge MainTabMenuRules::StoreBadge(bool keysSinceViewed, bool keyTutorialViewed,
                                                     int furthestQuestComplete) {
  if (keysSinceViewed && (keyTutorialViewed || furthestQuestComplete >= 2)) return Badge::Alert;
  return Badge::None;
}

// Whenever this holds, StoreBadge gives Alert too; viewing the tutorial ends this but not the
// alert.
bool MainTabMenuRules::StoreTabTutorialDue(bool keysSinceViewed, bool keyTutorialViewed, int furthestQuestComplete) {
  return keysSinceViewed && !keyTutorialViewed && furthestQuestComplete >= 2;
}

// Nothing is marked until the unlocked tab has been viewed; after that, unseen cards hide an
// affordable upgrade.
MainTabMenuRules::Badge MainTabMenuRules::ArmoryBadge(bool unlockedViewed, bool newCardsNotSeen,
                                                      bool boosterUpgradeAffordable) {
  if (!unlockedViewed) return Badge::None;
  if (newCardsNotSeen) return Badge::Alert;
  return boosterUpgradeAffordable ? Badge::Upgrade : Badge::None;
}

// Armory and Shop ignore gateUnlocked, and once viewed they stay unlocked even if accessible is
// false.
bool MainTabMenuRules::MarkedUnlockedOnRefresh(MainTabMenuType type, bool gateUnlocked, bool unlockedViewed,
                                               bool accessible) {
  if (type == MainTabMenuType::Armory || type == MainTabMenuType::Shop) return unlockedViewed || accessible;
  return gateUnlocked;
}

// Null states are skipped. Outside the new meta exactly one of the settings and character level
// tabs is flagged to show; in it settings and events are both hidden.
void MainTabMenuRules::ApplyMenuFlags(FeatureState* settings, FeatureState* characterLevel, FeatureState* events,
                                      bool newMetaMode, bool characterManualLevelUpTab) {
  if (characterLevel) characterLevel->ShowInTabMenu = characterManualLevelUpTab;
  if (settings) settings->ShowInTabMenu = newMetaMode ? false : !characterManualLevelUpTab;
  if (events) events->ShowInTabMenu = !newMetaMode;
}

}  // namespace Quenzo
