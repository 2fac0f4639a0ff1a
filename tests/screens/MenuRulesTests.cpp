/*
 * Tests the menu's rules as plain functions, with no game booted and no screen built. Tables of
 * gates and flags go in, and the tab order, button looks, badges and icon rows that come out are
 * compared with expected values. Each case builds its own input, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <map>

#include "screens/menu/LevelProgressIcons.h"
#include "screens/menu/MainTabMenuRules.h"

namespace Quenzo {
namespace {

using FS = ClientServerShared::TDFeatureState;
using State = FS::FeatureState;
using T = MainTabMenuType;

// Sets the four fields that the tables below vary and leaves the others of the gate at their
// defaults.
FS Gate(State state, bool unlocked, bool shown, int order) {
  FS gate;
  gate.State = state;
  gate.Unlocked = unlocked;
  gate.ShowInTabMenu = shown;
  gate.OrderInTabMenu = order;
  return gate;
}

// A tab is visible when its gate says so and its state is not NotImplimented, sorted by order. It
// has a page when it is Live, whatever its unlocked flag says, or when it is Unlockable and
// unlocked. Equipment shows the first: its flag is false and it still gets a page.
TEST(MainTabMenuRules, GateAndOrderTable) {
  std::map<T, FS> gates = {
      {T::Shop, Gate(State::Unlockable, false, true, 0)},       // shown, locked, no page
      {T::Equipment, Gate(State::Live, false, true, 1)},        // a page
      {T::Play, Gate(State::Live, true, true, 2)},              // a page
      {T::Armory, Gate(State::Unlockable, true, true, 2)},      // unlocked: a page; same order as Play
      {T::Store, Gate(State::ComingSoon, false, true, 4)},      // shown, no page
      {T::Social, Gate(State::NotImplimented, true, true, 5)},  // hidden
      {T::Events, Gate(State::Live, true, false, 6)},           // not in the bar
      {T::Settings, Gate(State::Disabled, false, true, 3)},     // shown dimmed, no page
  };
  // The scene's order differs from the gates' order, so the result has to be sorted.
  // CharacterLevel has no gate at all and must drop out.
  const std::vector<T> scene = {T::Store,  T::Play,     T::Social,         T::Equipment, T::Armory,
                                T::Events, T::Settings, T::CharacterLevel, T::Shop};
  // The count check matters: indexing the map with a missing type would insert a default gate, and
  // CharacterLevel would no longer be without one. The pointers returned lead into the map, which
  // outlives the call.
  const auto layout = MainTabMenuRules::Arrange(
      scene, [&](T type) -> const FS* { return gates.count(type) ? &gates[type] : nullptr; }, T::Play);
  EXPECT_EQ(layout.visible, (std::vector<T>{T::Shop, T::Equipment, T::Play, T::Armory, T::Settings, T::Store}));
  // Play before Armory: equal orders keep scene order.
  EXPECT_EQ(layout.live, (std::vector<T>{T::Equipment, T::Play, T::Armory}));
  // Both indexes count the tabs with pages, not the visible ones: Play is at 1 among the former
  // and at 2 among the latter.
  EXPECT_EQ(layout.defaultTabIndex, 1);
  EXPECT_EQ(layout.questTabIndex, 1);

  // A default tab without a page is not found.
  EXPECT_EQ(MainTabMenuRules::Arrange(
                scene, [&](T type) -> const FS* { return gates.count(type) ? &gates[type] : nullptr; }, T::Store)
                .defaultTabIndex,
            -1);
}

// A locked tab shows what opens it, and its gate is not enough to tell: the three locked rows have
// equal gates, so the label decides between "Level 7", "Level 3" and "Locked". Everything but a
// live or unlocked tab is dimmed to 0.6 and shakes when pressed.
TEST(MainTabMenuRules, ButtonLookByGate) {
  struct Case {
    FS gate;
    const char* label;
    const char* shows;
    float alpha;
    bool locked, greyscale, comingSoon, shakes;
  };
  for (const Case& c :
       {Case{Gate(State::Live, false, true, 0), "Play", "Play", 1, false, false, false, false},
        Case{Gate(State::Unlockable, true, true, 0), "Shop", "Shop", 1, false, false, false, false},
        Case{Gate(State::Unlockable, false, true, 0), "Shop", "Level 7", 0.6f, true, false, false, true},
        Case{Gate(State::Unlockable, false, true, 0), "Armoury", "Level 3", 0.6f, true, false, false, true},
        Case{Gate(State::Unlockable, false, true, 0), "Events", "Locked", 0.6f, true, false, false, true},
        Case{Gate(State::ComingSoon, false, true, 0), "Store", "Store", 0.6f, false, false, true, true},
        Case{Gate(State::Disabled, false, true, 0), "Social", "Social", 0.6f, false, true, false, true}}) {
    // The last two arguments are the armory's level and the shop's, in that order. Swapping them
    // would exchange the texts of the two locked rows.
    const auto look = MainTabMenuRules::Look(c.gate, c.label, 3, 7);
    EXPECT_EQ(look.label, c.shows) << c.label;
    EXPECT_FLOAT_EQ(look.alpha, c.alpha) << c.label;
    EXPECT_EQ(look.lockedIconShown, c.locked) << c.label;
    // The lock takes the place of the icon. Coming-soon and disabled tabs are dimmed too but keep
    // their icon.
    EXPECT_EQ(look.iconShown, !c.locked) << c.label;
    EXPECT_EQ(look.greyscale, c.greyscale) << c.label;
    EXPECT_EQ(look.comingSoonShown, c.comingSoon) << c.label;
    EXPECT_EQ(look.pressShakes, c.shakes) << c.label;
  }
}

TEST(MainTabMenuRules, CharacterLevelBadgeIsOffAtTheMaximumLevel) {
  using B = MainTabMenuRules::Badge;
  // Progress has to reach 1 in full: 0.99 gives no badge, with the same level and maximum.
  EXPECT_EQ(MainTabMenuRules::CharacterLevelBadge(1.0f, 3, 30), B::Upgrade);
  EXPECT_EQ(MainTabMenuRules::CharacterLevelBadge(0.99f, 3, 30), B::None);
  // At the top the next level's progress reads full, but there is nothing to level up to.
  EXPECT_EQ(MainTabMenuRules::CharacterLevelBadge(1.0f, 30, 30), B::None);
}

// The other tabs' badges: each a table of what its page and the save say.
TEST(MainTabMenuRules, StoreAndArmoryBadgesFollowTheirCountsAndTheirLessons) {
  using B = MainTabMenuRules::Badge;
  // The store's alert needs keysSince, and then either the lesson seen or a furthest value of 2.
  // The pointer needs the lesson unseen as well, so with the lesson seen there is an alert but no
  // pointer.
  struct StoreCase {
    bool keysSince, lessonSeen;
    int furthest;
    B badge;
    bool pointer;
  };
  for (const StoreCase& c : {StoreCase{false, true, 3, B::None, false}, StoreCase{true, true, 0, B::Alert, false},
                             StoreCase{true, false, 1, B::None, false}, StoreCase{true, false, 2, B::Alert, true},
                             StoreCase{false, false, 2, B::None, false}}) {
    EXPECT_EQ(MainTabMenuRules::StoreBadge(c.keysSince, c.lessonSeen, c.furthest), c.badge)
        << c.keysSince << c.lessonSeen << c.furthest;
    EXPECT_EQ(MainTabMenuRules::StoreTabTutorialDue(c.keysSince, c.lessonSeen, c.furthest), c.pointer)
        << c.keysSince << c.lessonSeen << c.furthest;
  }
  // Nothing shows until the armory was viewed, even with both reasons present. After that new
  // cards win over an upgrade when both hold.
  struct ArmoryCase {
    bool viewed, newCards, upgrade;
    B badge;
  };
  for (const ArmoryCase& c : {ArmoryCase{false, true, true, B::None}, ArmoryCase{true, true, true, B::Alert},
                              ArmoryCase{true, false, true, B::Upgrade}, ArmoryCase{true, false, false, B::None}})
    EXPECT_EQ(MainTabMenuRules::ArmoryBadge(c.viewed, c.newCards, c.upgrade), c.badge)
        << c.viewed << c.newCards << c.upgrade;
  // The equipment lesson's pointer: only with new items, nothing worn and the lesson unseen.
  EXPECT_TRUE(MainTabMenuRules::EquipmentTabTutorialDue(true, false, true));
  // Each of these three lines changes one input of the case above, so each condition is shown to
  // be needed by itself.
  EXPECT_FALSE(MainTabMenuRules::EquipmentTabTutorialDue(true, false, false));
  EXPECT_FALSE(MainTabMenuRules::EquipmentTabTutorialDue(true, true, true));
  EXPECT_FALSE(MainTabMenuRules::EquipmentTabTutorialDue(false, false, true));
}

// Settings shows only with both flags off, the character level tab follows manualLevelUp alone,
// and events shows whenever the new meta is off. The four rows are the full set of combinations.
TEST(MainTabMenuRules, MenuFlagsFollowTheMetaAndTheLevelUpTab) {
  struct Case {
    bool newMeta, manualLevelUp, settings, characterLevel, events;
  };
  for (const Case& c : {Case{false, false, true, false, true}, Case{false, true, false, true, true},
                        Case{true, false, false, false, false}, Case{true, true, false, true, false}}) {
    // Fresh gates for each row, so a flag set by the row before cannot make this one pass.
    FS settings, level, events;
    MainTabMenuRules::ApplyMenuFlags(&settings, &level, &events, c.newMeta, c.manualLevelUp);
    EXPECT_EQ(settings.ShowInTabMenu, c.settings) << c.newMeta << c.manualLevelUp;
    EXPECT_EQ(level.ShowInTabMenu, c.characterLevel) << c.newMeta << c.manualLevelUp;
    EXPECT_EQ(events.ShowInTabMenu, c.events) << c.newMeta << c.manualLevelUp;
  }
}

// In a quest a new row starts after every six levels: 7 levels need two rows and 13 need three,
// each starting on the other side from the last. Row numbers go 0, 2, 3 and skip 1. Outside a
// quest 13 levels stay in one row.
TEST(LevelProgressIcons, SnakeRowsOfSixInAQuest) {
  struct Case {
    int levels;
    bool inQuest;
    std::vector<int> rowNumbers;
    std::vector<bool> upperRight;
  };
  for (const Case& c : {Case{6, true, {0}, {false}}, Case{7, true, {0, 2}, {false, true}},
                        Case{13, true, {0, 2, 3}, {false, true, false}}, Case{13, false, {0}, {false}}}) {
    const auto grids = LevelProgressIcons::Layout(c.levels, c.inQuest);
    // Has to stop the test on a mismatch, because the loop indexes the expected lists by the
    // grids' count and would read past their end.
    ASSERT_EQ(grids.size(), c.rowNumbers.size()) << c.levels;
    int icons = 0;
    for (std::size_t i = 0; i < grids.size(); ++i) {
      EXPECT_EQ(grids[i].rowNumber, c.rowNumbers[i]) << c.levels;
      EXPECT_EQ(grids[i].startsUpperRight, c.upperRight[i]) << c.levels;
      EXPECT_FLOAT_EQ(grids[i].topInset, grids[i].rowNumber == 2 ? -91.0f : 0.0f);
      icons += grids[i].icons;
    }
    // The rows together must hold each level once: 13 levels in three rows still add up to 13
    // icons. How they are split between the rows is not checked here.
    EXPECT_EQ(icons, c.levels);
  }
}

// For the armory and the shop the gate's own flag is ignored: viewed or accessible unlocks them,
// and a gate already unlocked does not. Other tabs go the opposite way and follow the gate alone,
// so Equipment stays locked even when viewed and accessible.
TEST(MainTabMenuRules, TheArmoryAndShopAreMarkedUnlockedOnRefreshOnlyOnceSeenOrReached) {
  using T = MainTabMenuType;
  struct Case {
    T type;
    bool gateUnlocked, viewed, accessible, unlocked;
  };
  for (const Case& c : {Case{T::Armory, false, false, false, false}, Case{T::Armory, true, false, false, false},
                        Case{T::Armory, false, true, false, true}, Case{T::Armory, false, false, true, true},
                        Case{T::Shop, true, false, false, false}, Case{T::Shop, false, true, false, true},
                        Case{T::Shop, false, false, true, true}, Case{T::Equipment, true, false, false, true},
                        Case{T::Equipment, false, true, true, false}, Case{T::Play, true, false, false, true}})
    EXPECT_EQ(MainTabMenuRules::MarkedUnlockedOnRefresh(c.type, c.gateUnlocked, c.viewed, c.accessible), c.unlocked)
        << EnumName(c.type) << " gate " << c.gateUnlocked << " viewed " << c.viewed << " reached " << c.accessible;
}

}  // namespace
}  // namespace Quenzo
