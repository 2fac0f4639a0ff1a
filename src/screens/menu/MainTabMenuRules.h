#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/TitleData.h"
#include "shell/ui/MainTabMenu.h"

namespace Quenzo {

// The home tab menu's rules as tables: which tabs show, which own a page, their order, how a
// button looks for its gate, and which badge it lights.
class MainTabMenuRules {
 public:
  using FeatureState = ClientServerShared::TDFeatureState;
  using StateFor = std::function<const FeatureState*(MainTabMenuType)>;

  struct Layout {
    // Buttons in the bar and buttons that own a page, both sorted by `OrderInTabMenu`
    // (stable: equal orders keep scene order).
    std::vector<MainTabMenuType> visible;
    std::vector<MainTabMenuType> live;
    int defaultTabIndex = -1;
    int questTabIndex = -1;
  };

  // `sceneOrder`: every button of the bar in scene order; a tab without a state is hidden.
  static Layout Arrange(const std::vector<MainTabMenuType>& sceneOrder, const StateFor& stateFor,
                        MainTabMenuType defaultTab);
  static bool Shown(const FeatureState& state);
  static bool OwnsPage(const FeatureState& state);

  struct ButtonLook {
    bool iconShown = true;
    bool lockedIconShown = false;
    bool greyscale = false;
    bool comingSoonShown = false;
    float alpha = 1;
    std::string label;
    // A press shakes the icon (or the locked icon) instead of reaching the menu.
    bool pressShakes = false;
  };
  // `initialLabel` as the scene names the button; the unlock levels name what opens a
  // locked armory or shop.
  static ButtonLook Look(const FeatureState& state, const std::string& initialLabel, int armoryUnlockLevel,
                         int shopUnlockLevel);

  enum class Badge { None, Alert, Upgrade };
  // The character-level tab's upgrade badge: the next level's progress full, and a next
  // level to reach (at the maximum level the progress reads full but nothing is to be had).
  static Badge CharacterLevelBadge(float nextLevelProgress, int characterLevel, int maxCharacterLevel);
  // The equipment tab's badge: "since viewed" compares with the counts stored when the page
  // was last shown. Before the tutorial only new items with nothing worn light it.
  static Badge EquipmentBadge(bool newSinceViewed, bool upgradeSinceViewed, bool tutorialViewed, bool nothingWorn);
  // The equipment lesson's pointer goes onto the tab: new items, nothing worn, no lesson yet.
  static bool EquipmentTabTutorialDue(bool newSinceViewed, bool tutorialViewed, bool nothingWorn);
  // The store tab's alert: more chest keys than at the last visit, once their lesson was seen
  // or, before it, from the second quest on (when the tab's pointer also shows).
  static Badge StoreBadge(bool keysSinceViewed, bool keyTutorialViewed, int furthestQuestComplete);
  static bool StoreTabTutorialDue(bool keysSinceViewed, bool keyTutorialViewed, int furthestQuestComplete);
  // The armory tab's badges count only once the armory was opened to the player.
  static Badge ArmoryBadge(bool unlockedViewed, bool newCardsNotSeen, bool boosterUpgradeAffordable);

  // A live tab's button on a badge refresh: the armory and the shop are marked unlocked, then
  // locked again while neither their first showing was seen nor the player reached them; any
  // other tab takes its gate's `Unlocked` as it reads now.
  static bool MarkedUnlockedOnRefresh(MainTabMenuType type, bool gateUnlocked, bool unlockedViewed, bool accessible);

  // `CharacterManualLevelUpTab` and the meta decide whether the Settings, CharacterLevel and
  // Events tabs are in the bar.
  static void ApplyMenuFlags(FeatureState* settings, FeatureState* characterLevel, FeatureState* events,
                             bool newMetaMode, bool characterManualLevelUpTab);
};

}  // namespace Quenzo
