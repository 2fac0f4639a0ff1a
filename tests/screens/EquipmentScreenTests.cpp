/*
 * Checks equipment from its rules up to its screens. Rule functions get hand-made items, single
 * widgets are built on a bare canvas, and the larger tests boot the game and press named buttons.
 * In those, a boot opens a preferences file, items are granted to the hero, the page is opened by
 * its tab, and time moves on as the harness is stepped. Services, screens and the hero belong to
 * the running game, so pointers to them must be fetched again after a restart, while item records
 * are held by value and stay usable. The item choice, chest and fuse room tests build on the same
 * boot.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScreenTestScene.h"
#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/Wallet.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "data/CatalogCharacterConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "economy/EconomyConfig.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/CharacterOutfit.h"
#include "loadout/EquipmentGridRules.h"
#include "loadout/EquipmentUpgradeRules.h"
#include "loadout/HeroFigure.h"
#include "screens/BattleHudBridge.h"
#include "screens/Screens.h"
#include "screens/equipment/AbilitiesScrollAreaController.h"
#include "screens/equipment/AttributeDetailedStatContainer.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "screens/equipment/CharacterItemsScrollAreaController.h"
#include "screens/equipment/CharacterSelectButton.h"
#include "screens/equipment/CharacterSelectUI.h"
#include "screens/equipment/CharacterStatsInfoViewModel.h"
#include "screens/equipment/EquipmentCharacterDisplay.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "screens/equipment/EquipmentRecycleViewModel.h"
#include "screens/equipment/EquipmentResultArrow.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/equipment/EquippableDestinationContainer.h"
#include "screens/equipment/EquippedAttributeSlotContainer.h"
#include "screens/equipment/FuseRTEnvironment.h"
#include "screens/equipment/FusedItemInfoViewModel.h"
#include "screens/equipment/ItemOptionCellView.h"
#include "screens/gacha/ChestGachaSequence.h"
#include "screens/gacha/GachaEnvironmentScene.h"
#include "screens/gacha/GachaSequence.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "screens/itemselection/StoreItemRow.h"
#include "screens/menu/MainTabMenuRules.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "screens/social/AvatarService.h"
#include "screens/store/StoreUIItem.h"
#include "shell/GameScenes.h"
#include "shell/autoplay/AutoPlayer.h"
#include "shell/presentation/RenderTextureService.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {
namespace {

using Data = ClientServerShared::CharacterEquipmentData;
namespace Rules = EquipmentGridRules;

// Builds an owned record by hand. The seed is what tells two copies of the same item apart, so
// tests give each record its own. ItemUniqueID is left unset.
Data Item(const char* id, ItemTier tier, EquipmentType type, int level, const char* seed) {
  Data d;
  d.EquipmentID = id;
  d.ItemTier = tier;
  d.EquipmentType = type;
  d.ItemLevel = level;
  d.EquipmentItemSeed = seed;
  return d;
}

// Reduces a list to its seeds, so that an order can be compared in one step and a failure prints
// readable names. A record without a seed becomes an empty text.
std::vector<std::string> Seeds(const std::vector<Data>& items) {
  std::vector<std::string> out;
  for (const auto& d : items) out.push_back(d.EquipmentItemSeed.value_or(""));
  return out;
}

// ---------------------------------------------------------------- the grid's rules

TEST(EquipmentGridRules, TheThreeOrdersAndTheirButtonTexts) {
  // This starting order matches none of the three expected ones, so a sort that does nothing fails
  // every case.
  const std::vector<Data> owned = {
      Item("armour-chain", ItemTier::Rare, EquipmentType::Armour, 5, "rareArmour5"),
      Item("helmet-iron", ItemTier::Legendary, EquipmentType::Helmet, 1, "legendHelmet1"),
      Item("backpiece-cape", ItemTier::Rare, EquipmentType::BackPiece, 2, "rareCape2"),
      Item("helmet-iron", ItemTier::Rare, EquipmentType::Helmet, 3, "rareHelmet3"),
  };
  struct Case {
    CharacterEquipmentOrganizationType order;
    std::vector<std::string> expected;
    const char* button;
  };
  // Ties matter too. By type, both helmets come first and the legendary one leads although its
  // level is 1 against 3, so tier decides inside a type before level does.
  const Case cases[] = {
      // Highest tier first; within a tier back piece, armour, helmet.
      {CharacterEquipmentOrganizationType::ByTier,
       {"legendHelmet1", "rareCape2", "rareArmour5", "rareHelmet3"},
       "TIER"},
      // Helmets first although Helmet is the smallest type value.
      {CharacterEquipmentOrganizationType::ByType,
       {"legendHelmet1", "rareHelmet3", "rareArmour5", "rareCape2"},
       "TYPE"},
      // Highest level first: the level-5 armour before the legendary helmet.
      {CharacterEquipmentOrganizationType::ByLevel,
       {"rareArmour5", "rareHelmet3", "rareCape2", "legendHelmet1"},
       "LEVEL"},
  };
  for (const auto& c : cases) {
    // Sort works in place, so each case starts from a fresh copy of the unsorted list.
    auto items = owned;
    Rules::Sort(items, c.order);
    EXPECT_EQ(Seeds(items), c.expected) << Rules::ButtonText(c.order);
    EXPECT_STREQ(Rules::ButtonText(c.order), c.button);
  }
  // Three presses come back to the first order.
  auto order = CharacterEquipmentOrganizationType::ByTier;
  // There are three orders, so the third press must wrap round.
  for (int i = 0; i < 3; ++i) order = Rules::Next(order);
  EXPECT_EQ(order, CharacterEquipmentOrganizationType::ByTier);
}

// The two records differ in nothing but the seed, and the later one in the owned list counts as
// newer. A plain stable sort would keep the older one first, so the rule has to turn equal records
// round on purpose.
TEST(EquipmentGridRules, EqualRecordsAreListedNewestFirstInEveryOrder) {
  const std::vector<Data> owned = {Item("helmet-iron", ItemTier::Rare, EquipmentType::Helmet, 1, "older"),
                                   Item("helmet-iron", ItemTier::Rare, EquipmentType::Helmet, 1, "newer")};
  for (auto order : {CharacterEquipmentOrganizationType::ByTier, CharacterEquipmentOrganizationType::ByType,
                     CharacterEquipmentOrganizationType::ByLevel}) {
    auto items = owned;
    Rules::Sort(items, order);
    EXPECT_EQ(Seeds(items), (std::vector<std::string>{"newer", "older"}));
  }
}

// A row holds five: 5 items fill one row and 6 resources need two. 7 items and 3 resources give
// two item rows of 100, a header of 70 and one resource row, four cells in all. Without resources
// there is no header, and with nothing to list there are no cells.
TEST(EquipmentGridRules, RowsAndTheResourcesHeader) {
  struct Case {
    int items, resources, cells;
    std::vector<float> heights;
  };
  const Case cases[] = {{7, 3, 4, {100, 100, 70, 100}}, {5, 0, 1, {100}}, {0, 0, 0, {}}, {0, 6, 3, {70, 100, 100}}};
  for (const auto& c : cases) {
    const auto layout = Rules::LayoutFor(c.items, c.resources);
    // Asserted, not just expected, because the loop below uses the cell count to index the
    // expected heights.
    ASSERT_EQ(layout.Cells(), c.cells) << c.items << " items, " << c.resources << " resources";
    for (int row = 0; row < c.cells; ++row) EXPECT_EQ(layout.RowHeight(row), c.heights[static_cast<size_t>(row)]);
  }
}

// Here b is worn and a and c are chosen for the fuse, so each filter leaves a different set.
TEST(EquipmentGridRules, FiltersByWornSeedAndByFuseSelection) {
  const std::vector<Data> owned = {Item("helmet-iron", ItemTier::Rare, EquipmentType::Helmet, 1, "a"),
                                   Item("helmet-iron", ItemTier::Rare, EquipmentType::Helmet, 1, "b"),
                                   Item("armour-chain", ItemTier::Rare, EquipmentType::Armour, 1, "c")};
  const std::vector<Data> worn = {owned[1]}, fuse = {owned[0], owned[2]};
  using T = CharacterEquipmentDisplayType;
  EXPECT_EQ(Seeds(Rules::ListedItems(T::All, owned, worn, fuse)), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Seeds(Rules::ListedItems(T::UnEquippedEquipmentAndResource, owned, worn, fuse)),
            (std::vector<std::string>{"a", "c"}));
  // The worn b stays in the list, since this filter looks at the fuse selection and not at what is
  // worn. That is how a worn item can be picked for fusing.
  EXPECT_EQ(Seeds(Rules::ListedItems(T::EquipmentNotSelectedForFuse, owned, worn, fuse)),
            (std::vector<std::string>{"b"}));
  EXPECT_TRUE(Rules::ListedItems(T::ResourcesOnly, owned, worn, fuse).empty());
  EXPECT_TRUE(Rules::ListsResources(T::UnEquippedEquipmentAndResource));
  EXPECT_FALSE(Rules::ListsResources(T::EquipmentNotSelectedForFuse));
}

// A catalogue of two armours with set stats, and the upgrade tables of the examples.
std::shared_ptr<AllEquipmentConfig> SmallCatalogue() {
  auto catalogue = std::make_shared<AllEquipmentConfig>();
  // Adds one common armour whose two ids are the same text. Only attack and health vary between
  // the armours, so a comparison can depend on nothing else.
  auto armour = [&](const char* id, int attack, int health) {
    auto config = std::make_shared<EquipmentConfig>();
    config->EquipmentID = id;
    config->UniqueID = id;
    config->EquipmentType = EquipmentType::Armour;
    config->ItemTier = ItemTier::Common;
    config->AttackValue = attack;
    config->HealthValue = health;
    catalogue->AllEquipmentConfigs.push_back(config);
  };
  // Against the worn 10 and 50, one armour is better in both stats, and the other is better in
  // attack but equal in health.
  armour("worn", 10, 50);
  armour("stronger", 12, 60);
  armour("sameHealth", 12, 50);
  // The entries are the prices of the steps: level 1 to 2 costs 100 runes and 2 scrolls, 2 to 3
  // costs 250 and 5, and 3 to 4 costs 400 and 9.
  catalogue->UpgradeRuneCostPerLevelUpgradeAB = {{100, 250, 400}};
  catalogue->UpgradeScrollCostPerLevelUpgradeAB = {{2, 5, 9}};
  // Zero boosts keep upgrade gains out of the comparison of stats.
  catalogue->UpgradeBoostValuesPerLevel = {{0, 0, 0}};
  return catalogue;
}

// 12 over 10 and 60 over 50 counts as stronger. 12 over 10 with 50 against 50 does not, as equal
// is not above. For the same reason the worn item is not stronger than itself.
TEST(EquipmentGridRules, StrongerMeansBothAttackAndHealthAboveTheWornItem) {
  auto catalogue = SmallCatalogue();
  const std::vector<Data> worn = {Item("worn", ItemTier::Common, EquipmentType::Armour, 1, "w")};
  EXPECT_TRUE(Rules::IsStrongerThanEquipped(Item("stronger", ItemTier::Common, EquipmentType::Armour, 1, "s"), worn,
                                            *catalogue));
  EXPECT_FALSE(Rules::IsStrongerThanEquipped(Item("sameHealth", ItemTier::Common, EquipmentType::Armour, 1, "h"), worn,
                                             *catalogue));
  EXPECT_FALSE(Rules::IsStrongerThanEquipped(worn[0], worn, *catalogue));
}

// The refund is the sum of the steps already paid. Level 3 gives 100 + 250 = 350 runes and 2 + 5 =
// 7 scrolls, level 4 adds 400 and 9 for 750 and 16, and level 1 has paid for nothing.
TEST(EquipmentUpgradeRules, RecyclingRefundsEveryLevelUpToTheItemsOwn) {
  auto catalogue = SmallCatalogue();
  const struct {
    int level;
    EquipmentUpgradeRules::Cost refund;
  } cases[] = {{1, {0, 0}}, {2, {100, 2}}, {3, {350, 7}}, {4, {750, 16}}};
  for (const auto& c : cases)
    EXPECT_EQ(EquipmentUpgradeRules::RecycleRefund(Item("worn", ItemTier::Common, EquipmentType::Armour, c.level, "x"),
                                                   *catalogue),
              c.refund)
        << "level " << c.level;
}

// ---------------------------------------------------------------- the arrows and rows

class EquipmentWidgets : public ::testing::Test {
 protected:
  engine::Harness h;
};

TEST_F(EquipmentWidgets, ArrowTextsTurnsAndColours) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  auto* arrow = EquipmentResultArrow::Build(canvas->transform(), {0.5f, 0.5f}, {0, 0});
  struct Case {
    int kind;  // 0 gain, 1 loss, 2 none
    const char* text;
    float turn;
    engine::Color colour;
  };
  // The colours are read from the arrow itself, so the cases check which colour is chosen and not
  // its exact shade. A loss turns the arrow by 180 degrees.
  const Case cases[] = {{0, "+ 1.2K", 0, arrow->_positiveChangeArrowColor},
                        {1, "- 1.2K", 180, arrow->_negativeChangeArrowColor},
                        {2, "+ 0", 0, arrow->_noChangeArrowColor}};
  // One arrow runs through all the cases, so each call must also undo the one before. The last
  // case needs the turn back at 0 after the loss left it at 180.
  for (const auto& c : cases) {
    if (c.kind == 0) arrow->ShowPositiveResult("1.2K", false);
    if (c.kind == 1) arrow->ShowNegativeResult("1.2K", false);
    if (c.kind == 2) arrow->ShowNoChange(false);
    EXPECT_EQ(arrow->ValueText(), c.text);
    EXPECT_EQ(arrow->ArrowTurn(), c.turn);
    EXPECT_EQ(arrow->ArrowColor(), c.colour);
  }
  // Shown to fade away: transparent 3 s later; shown to stay: still there.
  arrow->ShowPositiveResult("5", true);
  h.StepSeconds(3.1f);
  EXPECT_NEAR(arrow->Alpha(), 0, 1e-3f);
  // Starts from the faded arrow, so showing it again has to bring the alpha back to 1 as well as
  // keep it there.
  arrow->ShowPositiveResult("5", false);
  h.StepSeconds(3.1f);
  EXPECT_NEAR(arrow->Alpha(), 1, 1e-3f);
}

// A percentage is written with its sign and a percent mark, a whole number with neither. Both go
// through the same row, so the second count must replace the text of the first. 1.2 s is enough
// for either count to finish.
TEST_F(EquipmentWidgets, APercentageCountsToItsSignedValue) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  auto* row = EquippedAttributeSlotContainer::Build(canvas->transform(), "Row", {0.5f, 0.5f}, {0, 0});
  row->TweenEquipmentPercentageValueFrom0(12);
  h.StepSeconds(1.2f);
  EXPECT_EQ(row->Value(), "+12 %");
  row->TweenEquipmentIntValueFrom0(340);
  h.StepSeconds(1.2f);
  EXPECT_EQ(row->Value(), "340");
}

// ---------------------------------------------------------------- the game's own page

// The game booted as the executable boots it, on a preferences file that outlives a boot.
class GameAtHome {
 public:
  // The order matters. The preferences are cleared and opened before anything of the game can read
  // them, and the scenes and their options are registered before the first scene loads. The
  // harness is a member, so it is already built when this body runs.
  explicit GameAtHome(const std::filesystem::path& prefs) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    // Runs once the main scene is built and adds the battle and menu screens to it, so the options
    // must be set before LoadScene.
    options.onBuilt = [](engine::Scene&) {
      AttachBattleScreens();
      AttachMenuScreens();
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  // The destructor saves and clears preferences that the whole process shares, so a second copy
  // would do that again under a running game.
  GameAtHome(const GameAtHome&) = delete;
  GameAtHome& operator=(const GameAtHome&) = delete;
  // Saves before the memory is cleared, which is what lets a later boot find the changes. The
  // scene options go back to their defaults so that the hook does not reach into the next test.
  // The harness is destroyed after this body, so the world still exists while saving.
  ~GameAtHome() {
    engine::PlayerPrefs::Save();
    SetMainSceneOptions(MainSceneOptions{});
    engine::PlayerPrefs::ResetInMemory();
  }
  // Waits for the home and for the hero's loaded equipment. Tests grant items right after this, so
  // a visible home is not enough on its own.
  bool StepUntilHome() {
    return harness.StepUntil(
        [] {
          auto* home = Service<HomeScreen>::Get();
          auto* equipment = HeroEquipment();
          return home && home->HomeShown() && equipment && equipment->Loaded();
        },
        3000);
  }
  // A player's tap on the named button; false when it is not there to tap.
  bool Tap(const std::string& name) {
    auto* go = engine::GameObject::Find(name);
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    // Checks that the button exists, not that it can be reached. A true result therefore does not
    // mean that the button took the press: the lesson tests tap buttons that are blocked and then
    // check that nothing happened.
    if (!rect || !go->GetComponent<engine::Button>()) return false;
    // The press goes through the input system at the middle of the button's rectangle, so whatever
    // lies on top receives it, as with a real finger.
    harness.world().Get<engine::InputSystem>().Tap(rect->screenRect().center());
    // Gives the press a few frames to be handled before the caller looks at the result.
    harness.Step(3);
    return true;
  }
  engine::Harness harness;
};

// Fixture for the tests in the booted game. SetUp prepares the file only, and each test calls Boot
// itself, because some need the lesson unseen and some boot twice.
class EquipmentPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side off each other's file.
    // A leftover of the same name is removed, so the first boot starts as a new player.
    _prefs = std::filesystem::temp_directory_path() / ("quenzo-equipment-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(_prefs);
  }
  void TearDown() override {
    // Must come before the removal: the game's destructor saves the preferences and would write
    // the file again.
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  // `lessonSeen`: the equipment lesson was seen before, so granted items open no lesson
  // (the lesson's own tests boot without it).
  GameAtHome& Boot(bool lessonSeen = true) {
    // The old game has to be gone before the new one is built. make_unique would construct the
    // second game first, and the first one's destructor would then clear the preferences and scene
    // options that the second had just set.
    _game.reset();
    _game = std::make_unique<GameAtHome>(_prefs);
    EXPECT_TRUE(_game->StepUntilHome());
    if (lessonSeen)
      Service<ProfileService>::Get()
          ->ClientPlayerInfo()
          ->ClientPlayerData()
          ->PlayerGeneralData()
          ->EquipmentTutorialViewed = true;
    return *_game;
  }
  // Finds a catalogue entry by its unique id, which names the item and its tier, as in
  // helmet-iron_Rare. Returns null when there is no such entry.
  static std::shared_ptr<EquipmentConfig> Config(const char* uniqueId) {
    for (const auto& config : EquipmentCatalogue()->AllEquipmentConfigs)
      if (config && config->UniqueID == uniqueId) return config;
    return nullptr;
  }
  // Gives the hero one more copy and returns its record by value. The copy does not follow later
  // changes: after an upgrade the level has to be read from OwnedEquipment again, while the seed
  // still identifies the item.
  static Data Grant(const char* uniqueId) {
    auto config = Config(uniqueId);
    EXPECT_NE(config, nullptr) << uniqueId;
    return HeroEquipment()->GrantEquipmentToPlayer(*config, true);
  }
  // The grid names each slot after the item's seed, so two copies of the same helmet can be tapped
  // separately.
  static std::string SlotName(const Data& item) { return "EquipmentSlot-" + item.EquipmentItemSeed.value_or(""); }
  // Opens the page as a player would, by its tab. The result may be null, and a failed check in
  // here does not stop the calling test, so callers that use the page check it themselves.
  EquipmentViewModel* OpenPage(GameAtHome& game) {
    EXPECT_TRUE(game.Tap("TabButton-Equipment"));
    auto* page = FindScreen<EquipmentViewModel>();
    EXPECT_TRUE(page && page->ViewingEquipmentScreen());
    return page;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<GameAtHome> _game;
};

TEST_F(EquipmentPage, EquippingFromTheGridByTapsChangesTheHeroAndItsStageAndOutlivesARestart) {
  auto& game = Boot();
  const Data armour = Grant("armour-chain_Legendary");
  auto* hero = PlayerHero();
  // Taken before the armour is worn, to prove below that wearing it reaches the hero's stats and
  // not just the screen.
  const int healthBefore = hero->CharacterProperties()->CharacterMaxHealth();
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->EmptyPanelShown());
  ASSERT_TRUE(game.Tap(SlotName(armour)));
  auto* info = FindScreen<EquipmentInfoViewModel>();
  ASSERT_TRUE(info && info->Showing());
  EXPECT_EQ(info->TitleText(), Config("armour-chain_Legendary")->Name);
  EXPECT_TRUE(info->EquipShown());
  ASSERT_TRUE(game.Tap("EquipmentInfoEquipButton"));
  game.harness.StepSeconds(0.7f);
  ASSERT_EQ(HeroEquipment()->CurrentlyEquippedItems().size(), 1u);
  EXPECT_EQ(HeroEquipment()->CurrentlyEquippedItems()[0].EquipmentItemSeed, armour.EquipmentItemSeed);
  EXPECT_GT(hero->CharacterProperties()->CharacterMaxHealth(), healthBefore);
  // The worn slot holds it, the grid no longer lists it, the stage's figure wears it.
  const auto* worn = page->Destinations().ArmourEquippableDestinationContainer.Get();
  ASSERT_TRUE(worn && worn->Item());
  EXPECT_EQ(worn->Item()->EquipmentItemSeed, armour.EquipmentItemSeed);
  // Slots are found by name, so finding none means that the grid has dropped the item.
  EXPECT_EQ(engine::GameObject::Find(SlotName(armour)), nullptr);
  auto* stage = EquipmentRTEnviroment::Current();
  ASSERT_TRUE(stage && stage->ModelEquipment());
  // The figure on the stage keeps an equipment list of its own, which has to follow the hero's. It
  // is compared by item id, not by seed.
  ASSERT_EQ(stage->ModelEquipment()->CurrentlyEquippedItems().size(), 1u);
  EXPECT_EQ(stage->ModelEquipment()->CurrentlyEquippedItems()[0].EquipmentID, armour.EquipmentID);
  EXPECT_NE(page->CharacterRenderImage()->texture, nullptr);

  // A restart shows the same page.
  _game.reset();
  auto& again = Boot();
  auto* shown = OpenPage(again);
  ASSERT_NE(shown, nullptr);
  // The page and slot of the first boot are gone with their game, so both are looked up again. The
  // armour record is a plain copy and its seed can still be compared.
  const auto* wornAgain = shown->Destinations().ArmourEquippableDestinationContainer.Get();
  ASSERT_TRUE(wornAgain && wornAgain->Item());
  EXPECT_EQ(wornAgain->Item()->EquipmentItemSeed, armour.EquipmentItemSeed);
}

TEST_F(EquipmentPage, OpeningAndRefreshingThePageHealsNothing) {
  auto& game = Boot();
  Grant("helmet-iron_Rare");
  auto* hero = PlayerHero();
  // Half health leaves room to notice a refill. The comparison at the end is exact, because
  // opening the page or redrawing it must not touch the value at all.
  hero->SetHealthPercentage(0.5f);
  const float health = hero->Health();
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  page->RefreshAllEquipmentUI();
  game.harness.Step(5);
  EXPECT_EQ(hero->Health(), health);
}

TEST_F(EquipmentPage, TheStageSubscribesOnceAndHandsItsTextureBackWhenThePageCloses) {
  auto& game = Boot();
  auto* stage = EquipmentRTEnviroment::Current();
  auto* textures = Service<RenderTextureService>::Get();
  ASSERT_TRUE(stage && textures);
  std::shared_ptr<engine::Texture> last;
  // Goes round three times, because a texture that is not given back shows up only after the page
  // has been closed and opened again.
  for (int i = 0; i < 3; ++i) {
    auto* page = OpenPage(game);
    ASSERT_NE(page, nullptr);
    game.harness.Step(3);
    // Held through the closing of the page, so that the pool can still be asked about this very
    // texture.
    last = stage->TargetTexture();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(textures->IsInUse(last));
    ASSERT_TRUE(game.Tap("TabButton-Play"));
    EXPECT_FALSE(stage->gameObject().activeSelf());
    EXPECT_FALSE(textures->IsInUse(last));
  }
  EXPECT_TRUE(stage->Subscribed());
  // A change of resolutions fetches one texture, for the stage that is on.
  OpenPage(game);
  game.harness.Step(3);
  // Afterwards the page's picture and the stage must hold the same texture. If only one of them
  // changed, the page would go on showing a texture the stage no longer draws to.
  textures->OnTextureResolutionsUpdated.Invoke();
  EXPECT_EQ(FindScreen<EquipmentViewModel>()->CharacterRenderImage()->texture, stage->TargetTexture());
}

TEST_F(EquipmentPage, BadgeCountersComeBackOnlyPastTheStoredCount) {
  auto& game = Boot();
  std::vector<Data> helmets;
  // The first three are helmets, kept for the fuse below, and the other nine are armours.
  for (int i = 0; i < 12; ++i) helmets.push_back(Grant(i < 3 ? "helmet-leather_Common" : "armour-leather_Common"));
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  // Opening the page stores the number owned, here 12. The thirteenth item then counts as new,
  // until the page is opened again and 13 is stored.
  EXPECT_EQ(EquipmentViewModel::LastViewedEquipmentCount(), 12);
  EXPECT_FALSE(page->HasNewEquipmentSinceLastViewed());
  Grant("backpiece-cape_Common");
  EXPECT_TRUE(page->HasNewEquipmentSinceLastViewed());
  game.Tap("TabButton-Play");
  OpenPage(game);
  EXPECT_EQ(EquipmentViewModel::LastViewedEquipmentCount(), 13);
  ASSERT_TRUE(EquipmentUpgradeRules::Fuse(*HeroEquipment(), {helmets[0], helmets[1], helmets[2]}).has_value());
  // A fuse takes three and gives one: 13 - 3 + 1 = 11. That is below the stored 13, so the fused
  // item raises no badge although it has just been made.
  EXPECT_EQ(HeroEquipment()->OwnedEquipment().size(), 11u);
  EXPECT_FALSE(page->HasNewEquipmentSinceLastViewed());
}

TEST_F(EquipmentPage, UpgradeSpendsRunesThenScrollsAndAnUnaffordableOneSpendsNothing) {
  auto& game = Boot();
  const Data helmet = Grant("helmet-iron_Common");
  auto* wallet = Service<Wallet>::Get();
  auto* bag = Service<PlayerResources>::Get();
  auto scroll = EquipmentCatalogue()->GetRequiredScrollResourceConfig("helmet-iron", ItemTier::Common);
  ASSERT_TRUE(wallet && bag && scroll);
  const auto cost = EquipmentUpgradeRules::UpgradeCost(helmet, 2, *EquipmentCatalogue());
  // Empties the bag and then fills it to one scroll short, whatever the new player started with.
  // The runes are more than enough, so the missing scroll is the one reason for the refusal.
  bag->RemoveAmountOfResource(*scroll, bag->GetAmount(*scroll));
  bag->Add(scroll, cost.scrolls - 1);
  wallet->AwardCurrency(CurrencyType::SC, cost.runes + 40);
  const int runes = wallet->SoftCurrency();
  OpenPage(game);
  ASSERT_TRUE(game.Tap(SlotName(helmet)));
  auto* info = FindScreen<EquipmentInfoViewModel>();
  ASSERT_TRUE(info && info->UpgradeShown());
  EXPECT_FALSE(info->UpgradeLooksAffordable());
  // The text reads owned over needed.
  EXPECT_EQ(info->ScrollCostText(), std::to_string(cost.scrolls - 1) + "/" + std::to_string(cost.scrolls));
  // At level 1 nothing has been paid, so there is nothing to recycle.
  EXPECT_FALSE(info->RecycleShown());
  // The button is there even when the price cannot be met, so the tap succeeds. Runes, scrolls and
  // level must all stay as they were: taking the runes before finding a scroll missing would fail
  // here.
  ASSERT_TRUE(game.Tap("EquipmentInfoUpgradeButton"));
  EXPECT_EQ(wallet->SoftCurrency(), runes);
  EXPECT_EQ(bag->GetAmount(*scroll), cost.scrolls - 1);
  EXPECT_EQ(HeroEquipment()->OwnedEquipment()[0].ItemLevel, 1);

  bag->Add(scroll, 1);
  // The scroll was added behind the popup's back, so the popup is told to work out its offers
  // again. It is given its own item, as the local record is a separate copy.
  info->RefreshOfferStates(*info->Item());
  EXPECT_TRUE(info->UpgradeLooksAffordable());
  ASSERT_TRUE(game.Tap("EquipmentInfoUpgradeButton"));
  EXPECT_EQ(wallet->SoftCurrency(), runes - cost.runes);
  EXPECT_EQ(bag->GetAmount(*scroll), 0);
  EXPECT_EQ(HeroEquipment()->OwnedEquipment()[0].ItemLevel, 2);
  EXPECT_EQ(info->LevelText(), "Level 2 / " + std::to_string(Config("helmet-iron_Common")->MaxItemLevel));
  EXPECT_TRUE(info->RecycleShown());
}

TEST_F(EquipmentPage, RecycleResetsTheLevelAndRefundsInOneWriteThatARestartKeeps) {
  auto& game = Boot();
  const Data helmet = Grant("helmet-iron_Common");
  // Raises the level directly, without paying, so the wallet and the bag keep their starting
  // amounts.
  ASSERT_NE(HeroEquipment()->SetEquipmenItemDataToLevel(helmet, 3), nullptr);
  // Uses the record from the inventory. The local copy still says level 1, for which the refund
  // would be nothing.
  const auto refund = EquipmentUpgradeRules::RecycleRefund(HeroEquipment()->OwnedEquipment()[0], *EquipmentCatalogue());
  auto* wallet = Service<Wallet>::Get();
  auto* bag = Service<PlayerResources>::Get();
  auto scroll = EquipmentCatalogue()->GetRequiredScrollResourceConfig("helmet-iron", ItemTier::Common);
  const int runes = wallet->SoftCurrency(), scrolls = bag->GetAmount(*scroll);
  OpenPage(game);
  ASSERT_TRUE(game.Tap(SlotName(helmet)));
  ASSERT_TRUE(game.Tap("EquipmentInfoRecycleButton"));
  auto* recycle = FindScreen<EquipmentRecycleViewModel>();
  ASSERT_TRUE(recycle && recycle->Showing());
  // The refund is a row of two store tiles: the runes, then the scrolls of the item's type.
  const auto& tiles = recycle->RefundRow().Items();
  ASSERT_GE(tiles.size(), 2u);
  const auto& runeTile = *tiles[0]->AssignedStoreItemConfig();
  const auto& scrollTile = *tiles[1]->AssignedStoreItemConfig();
  EXPECT_EQ(runeTile.ResourceQuantityData.ResourceConfig->UniqueID, "rune");
  EXPECT_EQ(runeTile.ResourceQuantityData.Quantity, refund.runes);
  // Runes are shown as a bare number, scrolls with an x in front.
  EXPECT_EQ(tiles[0]->QuantityShown(), std::to_string(refund.runes));
  EXPECT_EQ(scrollTile.ResourceQuantityData.ResourceConfig, scroll);
  EXPECT_EQ(tiles[1]->QuantityShown(), "x" + std::to_string(refund.scrolls));
  EXPECT_TRUE(recycle->RefundRow().LayoutEnabled());
  EXPECT_EQ(recycle->RefundRow().Spacing(), 25);
  ASSERT_TRUE(game.Tap("EquipmentRecycleButton"));
  // The popup stays while the row plays its claim, tile by tile.
  game.harness.Step(2);
  // Both halves matter: the claim is running and the popup is still up. If the popup closed on the
  // press, the row would vanish before its animation.
  EXPECT_TRUE(recycle->RefundRow().IsClaiming());
  EXPECT_TRUE(recycle->Showing());
  game.harness.StepSeconds(1);
  EXPECT_FALSE(recycle->RefundRow().IsClaiming());
  EXPECT_FALSE(recycle->Showing());
  EXPECT_FALSE(FindScreen<EquipmentInfoViewModel>()->Showing());
  EXPECT_EQ(HeroEquipment()->OwnedEquipment()[0].ItemLevel, 1);
  EXPECT_EQ(wallet->SoftCurrency(), runes + refund.runes);
  EXPECT_EQ(bag->GetAmount(*scroll), scrolls + refund.scrolls);
  // Killed right after: what is on the disk now is all the next start gets.
  const auto onDisk = _prefs.string() + ".killed";
  // Copied while the game still runs. Ending the game saves once more and would hide a missing
  // save, so the copy is put back over the file after the reset.
  std::filesystem::copy_file(_prefs, onDisk, std::filesystem::copy_options::overwrite_existing);
  _game.reset();
  std::filesystem::copy_file(onDisk, _prefs, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(onDisk);
  Boot();
  EXPECT_EQ(HeroEquipment()->OwnedEquipment()[0].ItemLevel, 1);
  EXPECT_EQ(Service<Wallet>::Get()->SoftCurrency(), runes + refund.runes);
  // The scroll's config comes from the first boot, but the shared pointer kept here holds it
  // alive.
  EXPECT_EQ(Service<PlayerResources>::Get()->GetAmount(*scroll), scrolls + refund.scrolls);
}

TEST_F(EquipmentPage, FusingThreeRareCopiesByTapsWearsTheLegendaryInPlaceOfTheWornOne) {
  auto& game = Boot();
  std::vector<Data> copies;
  for (int i = 0; i < 3; ++i) copies.push_back(Grant("helmet-iron_Rare"));
  const Data other = Grant("helmet-iron_Uncommon");
  // One of the three copies is worn, so the fuse takes away something the hero has on and has to
  // put the result in its place.
  HeroEquipment()->EquipItemFromData(&copies[0], true);
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->FuseAlertShown());
  ASSERT_TRUE(game.Tap("EquipmentFuseButton"));
  auto* fuse = FindScreen<EquipmentFuseViewModel>();
  ASSERT_TRUE(fuse && fuse->gameObject().activeSelf());
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(game.Tap(SlotName(copies[static_cast<size_t>(i)]))) << i;
    // Lets the chosen item settle before the next tap.
    game.harness.StepSeconds(0.6f);
    // Another tier of the same item is refused, whatever the grid shows.
    if (i == 0) {
      // The tap itself lands, but the selection must stay at one item: a fuse takes copies of one
      // tier.
      ASSERT_TRUE(game.Tap(SlotName(other)));
      EXPECT_EQ(fuse->EquipmentSelectedForFuse().size(), 1u);
    }
  }
  game.harness.StepSeconds(1.2f);
  ASSERT_TRUE(fuse->ConfirmShown());
  ASSERT_TRUE(game.Tap("FuseConfirmButton"));
  // The room bursts in the legendary colour before the result is shown.
  auto* room = FuseRTEnvironment::Current();
  ASSERT_TRUE(room && room->gameObject().activeSelf());
  game.harness.Step(2);
  // The colour follows the result's tier, not that of the three rare copies that went in.
  EXPECT_TRUE(room->VFXFor(ItemTier::Legendary)->isPlaying());
  EXPECT_FALSE(room->VFXFor(ItemTier::Rare)->isPlaying());
  // Waits a little longer than the burst, because the inventory and the result popup are checked
  // after it.
  game.harness.StepSeconds(FuseRTEnvironment::cFuseVFXSeconds + 0.3f);
  const auto& owned = HeroEquipment()->OwnedEquipment();
  // Four items less three plus one leaves two. The uncommon helmet keeps its place at the front
  // and the new legendary is added behind it.
  ASSERT_EQ(owned.size(), 2u);
  const Data& result = owned[1];
  EXPECT_EQ(result.ItemTier, ItemTier::Legendary);
  EXPECT_EQ(result.ItemLevel, 1);
  ASSERT_EQ(HeroEquipment()->CurrentlyEquippedItems().size(), 1u);
  EXPECT_EQ(HeroEquipment()->CurrentlyEquippedItems()[0].EquipmentItemSeed, result.EquipmentItemSeed);
  auto* popup = FindScreen<FusedItemInfoViewModel>();
  ASSERT_TRUE(popup && popup->Showing());
  EXPECT_EQ(popup->TierText(), "Legendary");
}

// Four reasons to look at in three calls: two tiers mixed, three matching epics whose tier cannot
// be fused, and one record named twice. The six items at the end show that a refused fuse consumes
// nothing.
TEST_F(EquipmentPage, AFuseOfMixedTiersIsRefusedByTheRule) {
  Boot();
  const Data a = Grant("helmet-iron_Rare"), b = Grant("helmet-iron_Rare"), c = Grant("helmet-iron_Uncommon");
  const Data epic1 = Grant("helmet-iron_Epic"), epic2 = Grant("helmet-iron_Epic"), epic3 = Grant("helmet-iron_Epic");
  EXPECT_FALSE(EquipmentUpgradeRules::Fuse(*HeroEquipment(), {a, b, c}).has_value());
  EXPECT_FALSE(EquipmentUpgradeRules::Fuse(*HeroEquipment(), {epic1, epic2, epic3}).has_value());
  EXPECT_FALSE(EquipmentUpgradeRules::Fuse(*HeroEquipment(), {a, a, b}).has_value());
  EXPECT_EQ(HeroEquipment()->OwnedEquipment().size(), 6u);
}

TEST_F(EquipmentPage, TheStatsPopupRoundsHalvesToEven) {
  auto& game = Boot();
  OpenPage(game);
  auto* stats = PlayerHero()->CharacterProperties();
  EXPECT_EQ(CharacterStatsInfoViewModel::Rows().size(), 2u);
  // 0.125 is exact in binary, so it makes a true 12.5 percent. Rounding halves to even gives 12,
  // where rounding them up would give 13. A value above zero also adds the third row to the two
  // that are there without it.
  stats->_equippedCriticalHitChancePercentage = 0.125f;
  const auto rows = CharacterStatsInfoViewModel::Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].value, 12);
  ASSERT_TRUE(game.Tap("EquipmentStatsButton"));
  EXPECT_TRUE(FindScreen<CharacterStatsInfoViewModel>()->Showing());
}

}  // namespace
}  // namespace Quenzo

namespace Quenzo {
namespace {

TEST_F(EquipmentPage, TheBotAtHomeWearsItsStrongestItemOfEachTypeByTaps) {
  auto& game = Boot();
  Grant("helmet-leather_Common");
  const Data best = Grant("helmet-iron_Rare");
  const Data armour = Grant("armour-chain_Common");
  // Created after the grants, so the bot finds the items waiting when it starts.
  auto* bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->SetQuiet(true);
  // Two worn items are expected from three granted ones, as both helmets compete for one place.
  ASSERT_TRUE(game.harness.StepUntil([] { return HeroEquipment()->CurrentlyEquippedItems().size() == 2; }, 1200));
  std::set<std::string> worn;
  for (const auto& item : HeroEquipment()->CurrentlyEquippedItems()) worn.insert(item.EquipmentItemSeed.value_or(""));
  // Compared as sets, because the order in which the bot puts things on does not matter.
  EXPECT_EQ(worn, (std::set<std::string>{best.EquipmentItemSeed.value_or(""), armour.EquipmentItemSeed.value_or("")}));
  EXPECT_TRUE(game.harness.log().Contains("wore the strongest item"));
}

TEST_F(EquipmentPage, TheInfoOfAWornItemComparesNothingAndAnUnwornOneShowsTheDifference) {
  auto& game = Boot();
  const Data worn = Grant("helmet-iron_Common");
  const Data other = Grant("helmet-iron_Legendary");
  HeroEquipment()->EquipItemFromData(&worn, true);
  OpenPage(game);
  ASSERT_TRUE(game.Tap("WornHelmetSlot"));
  auto* info = FindScreen<EquipmentInfoViewModel>();
  ASSERT_TRUE(info && info->Showing());
  EXPECT_TRUE(info->UnequipShown());
  // The worn item would be compared with itself, so the arrow is hidden and does not show a change
  // of zero.
  EXPECT_FALSE(info->HealthRow()->Arrow()->gameObject().activeSelf());
  ASSERT_TRUE(game.Tap("EquipmentInfoCloseButton"));
  game.harness.StepSeconds(0.5f);  // the backdrop fades out
  ASSERT_TRUE(game.Tap(SlotName(other)));
  EXPECT_EQ(info->Item()->EquipmentItemSeed, other.EquipmentItemSeed);
  auto* arrow = info->HealthRow()->Arrow();
  ASSERT_TRUE(arrow->gameObject().activeSelf());
  // rfind from position 0 asks whether the text starts with the plus sign. The amount is left
  // open, since it depends on the catalogue.
  EXPECT_EQ(arrow->ValueText().rfind("+ ", 0), 0u) << arrow->ValueText();
  // Unequipping from the worn slot's information puts the helmet back in the grid.
  ASSERT_TRUE(game.Tap("EquipmentInfoCloseButton"));
  game.harness.StepSeconds(0.5f);
  ASSERT_TRUE(game.Tap("WornHelmetSlot"));
  ASSERT_TRUE(game.Tap("EquipmentInfoUnequipButton"));
  EXPECT_TRUE(HeroEquipment()->CurrentlyEquippedItems().empty());
  // The slot is found again by the same seed, so the very copy that was worn has come back and not
  // another helmet.
  EXPECT_NE(engine::GameObject::Find(SlotName(worn)), nullptr);
}

TEST_F(EquipmentPage, UpgradingAWornItemRaisesTheWornCopyAndTheHerosNumbers) {
  auto& game = Boot();
  const Data helmet = Grant("helmet-iron_Legendary");
  HeroEquipment()->EquipItemFromData(&helmet, true);
  const int health = PlayerHero()->CharacterProperties()->CharacterMaxHealth();
  OpenPage(game);
  // The inventory keeps an owned and a worn record of this helmet. Both must rise together, or the
  // hero would go on fighting with the old level's numbers.
  ASSERT_NE(HeroEquipment()->SetEquipmenItemDataToLevel(helmet, 6), nullptr);
  EXPECT_EQ(HeroEquipment()->CurrentlyEquippedItems()[0].ItemLevel, 6);
  EXPECT_GT(PlayerHero()->CharacterProperties()->CharacterMaxHealth(), health);
}

TEST_F(EquipmentPage, TheFirstShowCountsUpWithGainsAndAZeroAttackHidesItsRow) {
  auto& game = Boot();
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  auto* display = page->CharacterDisplay();
  auto* hero = PlayerHero()->CharacterProperties();
  EXPECT_EQ(display->CurrentShowedHealth(), hero->CharacterMaxHealth());
  // The first show counts up from nothing, so the gain equals the whole health value.
  EXPECT_EQ(display->_healthAttributeStatsContainer->Arrow()->ValueText(),
            "+ " + std::to_string(hero->CharacterMaxHealth()));
  display->UpdateCharacterAttackUI(0);
  EXPECT_FALSE(display->_attackAttributeStatsContainer->gameObject().activeSelf());
  // Seven below the value shown last, so the arrow has to turn from a gain into a loss of exactly
  // 7.
  display->UpdateCharacterHealthUI(hero->CharacterMaxHealth() - 7);
  EXPECT_EQ(display->_healthAttributeStatsContainer->Arrow()->ValueText(), "- 7");
}

TEST_F(EquipmentPage, TheAbilitiesTabListsOwnedAbilitiesInCatalogueOrderFiveARow) {
  auto& game = Boot();
  auto* page = OpenPage(game);
  ASSERT_TRUE(game.Tap("AbilitiesTabButton"));
  EXPECT_EQ(page->View(), CurrentEquipmentView::Abilities);
  auto* abilities = page->AbilitiesController();
  ASSERT_NE(abilities, nullptr);
  ASSERT_NE(abilities->AbilityData(), nullptr);
  const int owned = static_cast<int>(abilities->AbilityData()->size());
  // Adding 4 before the division rounds up to whole rows: 0 abilities need no row, 5 need one and
  // 6 need two.
  EXPECT_EQ(abilities->GetNumberOfCells(), (owned + 4) / 5);
  EXPECT_EQ(page->EmptyPanelShown(), owned == 0);
}

// ---------------------------------------------------------------- the tab bar's badge

TEST(MainTabMenuRules, TheEquipmentTabsBadge) {
  using Badge = MainTabMenuRules::Badge;
  // New items win over an upgrade once the lesson has been seen. Before that, new items raise the
  // alert only while nothing is worn, and an affordable upgrade shows nothing.
  struct Case {
    bool newItems, upgrade, tutorialViewed, nothingWorn;
    Badge badge;
  };
  const Case cases[] = {
      {true, false, true, false, Badge::Alert},   {true, true, true, false, Badge::Alert},
      {true, false, false, true, Badge::Alert},   {true, false, false, false, Badge::None},
      {false, true, true, false, Badge::Upgrade}, {false, true, false, true, Badge::None},
      {false, false, true, true, Badge::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MainTabMenuRules::EquipmentBadge(c.newItems, c.upgrade, c.tutorialViewed, c.nothingWorn), c.badge)
        << c.newItems << c.upgrade << c.tutorialViewed << c.nothingWorn;
}

TEST_F(EquipmentPage, TheTabLightsForNewItemsThenForAnAffordableUpgradeAndGoesOutWhenOpened) {
  auto& game = Boot();
  auto* home = Service<MainTabMenuView>::Get();
  ASSERT_NE(home, nullptr);
  const Data helmet = Grant("helmet-iron_Common");
  home->ShowHome(false);
  // The granted helmet has not been looked at yet, so the tab shows the alert. Opening the page is
  // what clears it.
  EXPECT_TRUE(home->AlertShown(MainTabMenuType::Equipment));
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(home->AlertShown(MainTabMenuType::Equipment));
  HeroEquipment()->EquipItemFromData(&helmet, true);
  page->EquipmentTutorialCompleted();
  ASSERT_TRUE(game.Tap("TabButton-Play"));
  home->RefreshMenuTabButtonsState();
  // Neither mark is lit: the helmet has been seen, and its next level is not affordable yet.
  EXPECT_FALSE(home->AlertShown(MainTabMenuType::Equipment));
  EXPECT_FALSE(home->UpgradeShown(MainTabMenuType::Equipment));

  // Enough runes and scrolls for the worn helmet's next level, after the page was seen.
  auto scroll = EquipmentCatalogue()->GetRequiredScrollResourceConfig("helmet-iron", ItemTier::Common);
  // The second argument is the level to reach, so this is the price of going from 1 to 2.
  const auto cost = EquipmentUpgradeRules::UpgradeCost(helmet, 2, *EquipmentCatalogue());
  Service<PlayerResources>::Get()->Add(scroll, cost.scrolls);
  Service<Wallet>::Get()->AwardCurrency(CurrencyType::SC, cost.runes);
  // Runes and scrolls were added without any screen being told, so the tabs are asked to look
  // again.
  home->RefreshMenuTabButtonsState();
  EXPECT_FALSE(home->AlertShown(MainTabMenuType::Equipment));
  EXPECT_TRUE(home->UpgradeShown(MainTabMenuType::Equipment));
  ASSERT_TRUE(game.Tap("TabButton-Equipment"));
  EXPECT_FALSE(home->UpgradeShown(MainTabMenuType::Equipment));
}

// The first visit with an item and nothing worn: the lesson's pointer goes onto the tab, then
// the first item, then Equip; each alone takes the press, and wearing the item ends it.
TEST_F(EquipmentPage, TheLessonPointsAtTheTabThenTheFirstItemThenEquipAndEndsOnceWorn) {
  // The one difference from the usual boot: the lesson counts as unseen, so the granted helmet
  // starts it.
  auto& game = Boot(false);
  auto* home = Service<MainTabMenuView>::Get();
  ASSERT_NE(home, nullptr);
  const Data helmet = Grant("helmet-iron_Common");
  home->ShowHome(false);
  ASSERT_TRUE(game.harness.StepUntil([] { return EquipmentLessonPointerShown(); }, 60));
  game.harness.StepSeconds(1.5f);
  // Nothing but the tab in the hole takes a press.
  ASSERT_TRUE(game.Tap("TabButton-Settings"));
  // The settings button exists, so the tap above returns true, but the press is caught before it
  // gets there and the tab stays on Play.
  EXPECT_EQ(home->ActiveTab(), MainTabMenuType::Play);
  ASSERT_TRUE(game.Tap("TabButton-Equipment"));
  auto* page = FindScreen<EquipmentViewModel>();
  ASSERT_TRUE(page && page->ViewingEquipmentScreen());
  EXPECT_TRUE(game.harness.log().Contains("[EquipmentViewModel] The equipment lesson points at the first item"));
  // Pressed before the pointer is on it, the item does not open.
  ASSERT_TRUE(game.Tap(SlotName(helmet)));
  auto* info = FindScreen<EquipmentInfoViewModel>();
  ASSERT_NE(info, nullptr);
  // The press came while the pointer was still on its way, so it is swallowed. The same tap works
  // after the wait.
  EXPECT_FALSE(info->Showing());
  game.harness.StepSeconds(2.5f);
  ASSERT_TRUE(game.Tap(SlotName(helmet)));
  ASSERT_TRUE(info->Showing());
  ASSERT_TRUE(EquipmentLessonPointerShown());
  game.harness.StepSeconds(2.5f);
  // Close is no way out of the lesson; Equip is.
  ASSERT_TRUE(game.Tap("EquipmentInfoCloseButton"));
  // The popup is still open after a press on its close button, because the pointer has moved on to
  // Equip and the rest of the screen is blocked.
  EXPECT_TRUE(info->Showing());
  ASSERT_TRUE(game.Tap("EquipmentInfoEquipButton"));
  game.harness.StepSeconds(1.5f);
  EXPECT_TRUE(page->HasViewedEquipmentTutorial());
  EXPECT_FALSE(EquipmentLessonPointerShown());
  EXPECT_EQ(HeroEquipment()->CurrentlyEquippedItems().size(), 1u);
  // Seen once, the lesson does not come back.
  home->ShowHome(false);
  // Half the number of steps the pointer was given to appear in at the start, with the lesson now
  // marked as seen.
  game.harness.Step(30);
  EXPECT_FALSE(EquipmentLessonPointerShown());
}

// The lesson teaches wearing what is owned: an item only looked at (the catalogue's, shown by
// `--show-screen item-info` on a new save) gets no pointer, an owned one does.
TEST_F(EquipmentPage, TheLessonPointsAtEquipOnlyForAnOwnedItem) {
  auto& game = Boot(false);
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->HasViewedEquipmentTutorial());
  auto* info = EnsureScreenOnTop<EquipmentInfoViewModel>("EquipmentInfoViewModel");
  ASSERT_NE(info, nullptr);
  const auto config = Config("helmet-iron_Common");
  // Filled in from the catalogue and left without a seed, so it cannot match any record the hero
  // owns.
  Data look;
  look.EquipmentID = config->EquipmentID;
  look.ItemUniqueID = config->UniqueID;
  look.ItemTier = config->ItemTier;
  look.EquipmentType = config->EquipmentType;
  look.ItemLevel = 1;
  info->ShowEquipmentInfoWithResultStats(look, true);
  game.harness.StepSeconds(2);
  EXPECT_FALSE(EquipmentLessonPointerShown());
  info->Hide();
  game.harness.StepSeconds(1);

  const Data owned = Grant("helmet-iron_Common");
  info->ShowEquipmentInfoWithResultStats(owned, true);
  // The same two seconds as for the item only looked at. That makes the missing pointer above a
  // real refusal and not a pointer still to come.
  game.harness.StepSeconds(2);
  EXPECT_TRUE(EquipmentLessonPointerShown());
}

// ---------------------------------------------------------------- the character strip

TEST_F(EquipmentPage, ChoosingACharacterInTheStripDressesTheHeroAndTheStageAndOutlivesARestart) {
  auto& game = Boot();
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  auto* strip = page->CharacterSelect();
  ASSERT_TRUE(strip && strip->_buttons.size() == 3u);
  // Two characters come with every player, the third is still to be had.
  EXPECT_TRUE(strip->_buttons[0]->Owned());
  EXPECT_TRUE(strip->_buttons[1]->Owned());
  EXPECT_FALSE(strip->_buttons[2]->Owned());
  EXPECT_TRUE(strip->_buttons[2]->Greyscale());
  EXPECT_EQ(strip->_buttons[2]->_characterImage->color, CharacterSelectButton::cLockedTint);
  ASSERT_TRUE(strip->ActiveButton());
  EXPECT_EQ(strip->ActiveButton()->CharacterConfig()->ItemId, "character-default");
  EXPECT_EQ(strip->_buttons[0]->_upgradeText->text, "0/10");

  // A locked character only wiggles.
  ASSERT_TRUE(game.Tap("CharacterSelectButton2"));
  // The strip's choice has not moved, and the outfit checked below shows that the hero has not
  // been dressed either.
  EXPECT_EQ(strip->ActiveButton(), strip->_buttons[0].Get());
  auto* hero = PlayerHero();
  auto* outfit = hero->GetComponent<CharacterOutfit>();
  EXPECT_EQ(outfit->ActiveOutfit, cHeroOutfitTemplate);

  // The player's picture is drawn again for the character chosen.
  auto* avatars = Service<AvatarService>::Get();
  ASSERT_NE(avatars, nullptr);
  const std::string me = ClientPlayerInfo::TitlePlayerID();
  // Asks for the picture once so that it is cached. The test then counts how often an existing
  // picture is drawn again.
  avatars->GetAvatarForPlayer(me, nullptr);
  game.harness.Step(5);
  ASSERT_TRUE(avatars->IsCached(me)) << me;
  int redrawn = 0;
  auto redraws = avatars->OnAvatarUpdated.Subscribe([&](const std::string& id, const auto&) {
    if (id == me) ++redrawn;
  });
  ASSERT_TRUE(game.Tap("CharacterSelectButton1"));
  game.harness.Step(5);
  // Exactly once: none would leave the old character in the picture, and more would mean that one
  // choice draws it several times.
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(strip->ActiveButton(), strip->_buttons[1].Get());
  EXPECT_TRUE(strip->_buttons[1]->Selected());
  EXPECT_FALSE(strip->_buttons[0]->Selected());
  EXPECT_EQ(outfit->ActiveOutfit, "Outfit-Ranger");
  // The hero and the stage's figure are dressed separately, so both are checked.
  EXPECT_EQ(EquipmentRTEnviroment::Current()->ShownOutfit(), "Outfit-Ranger");
  ASSERT_EQ(PlayerCharacterInventory()->GetEquipedItems().size(), 1u);
  EXPECT_EQ(PlayerCharacterInventory()->GetEquipedItems()[0].ItemId, "character-ranger");

  _game.reset();
  auto& again = Boot();
  EXPECT_EQ(PlayerHero()->GetComponent<CharacterOutfit>()->ActiveOutfit, "Outfit-Ranger");
  auto* shown = OpenPage(again);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->CharacterSelect()->ActiveButton());
  EXPECT_EQ(shown->CharacterSelect()->ActiveButton()->CharacterConfig()->ItemId, "character-ranger");
  EXPECT_EQ(EquipmentRTEnviroment::Current()->ShownOutfit(), "Outfit-Ranger");
}

TEST_F(EquipmentWidgets, TheStripHasOneButtonPerCharacterAndSaysWhenItHasTooFew) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  auto character = [](const char* id) {
    auto config = std::make_shared<CatalogCharacterConfig>();
    config->ItemId = id;
    config->ItemType = CatalogItemType::Character;
    return config;
  };
  const CharacterSelectUI::Characters three = {character("a"), character("b"), character("c")};
  auto* wide = CharacterSelectUI::Build(canvas->transform(), {0.5f, 0.5f}, {0, 0}, {800, 150}, 5);
  wide->Init(nullptr, three);
  // Built with five buttons for three characters: the two left over are switched off and do not
  // stand there empty.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(wide->_buttons[static_cast<size_t>(i)]->gameObject().activeSelf(), i < 3);

  auto four = three;
  four.push_back(character("d"));
  // In place before Init, which is the call that logs the error.
  engine::LogCapture log;
  auto* narrow = CharacterSelectUI::Build(canvas->transform(), {0.5f, 0.5f}, {0, 0}, {500, 150}, 3);
  narrow->Init(nullptr, four);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "NEEDS FIX! Not enough buttons '3' for the amount of characters '4'"));
  // Four characters on three buttons: a, b and c get theirs in order and d is left out. The third
  // button shows that the earlier ones are still filled when there are too many.
  EXPECT_EQ(narrow->_buttons[2]->CharacterConfig()->ItemId, "c");
}

TEST_F(EquipmentPage, AnOwnedCharacterShowsItsCardsOutOfTen) {
  auto& game = Boot();
  // The number of cards is kept in the owned character's RemainingUses. It is set before the page
  // opens, so the strip reads it while filling its buttons.
  PlayerCharacterInventory()->Get("character-ranger")->Instance->RemainingUses = 3;
  auto* page = OpenPage(game);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CharacterSelect()->_buttons[1]->_upgradeText->text, "3/10");
  EXPECT_FALSE(page->CharacterSelect()->_buttons[1]->_lockedText->gameObject().activeSelf());
}

// ---------------------------------------------------------------- the fuse room

TEST_F(EquipmentPage, TheFuseRoomSwoopsInBehindACoverAndHandsItsTextureBackOnLeaving) {
  auto& game = Boot();
  auto* room = FuseRTEnvironment::Current();
  auto* textures = Service<RenderTextureService>::Get();
  ASSERT_TRUE(room && textures);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(OpenPage(game), nullptr);
    ASSERT_TRUE(game.Tap("EquipmentFuseButton"));
    auto* fuse = FindScreen<EquipmentFuseViewModel>();
    ASSERT_TRUE(fuse && room->gameObject().activeSelf());
    // Entering the fuse room switches the page's own stage off, so the two are not both drawing.
    EXPECT_FALSE(EquipmentRTEnviroment::Current()->gameObject().activeSelf());
    EXPECT_TRUE(room->InEntrance());
    // The cover is fully opaque while the room swoops in and has faded out by the time the
    // entrance is over.
    EXPECT_EQ(fuse->DestinationsCover()->alpha, 1);
    game.harness.StepSeconds(FuseRTEnvironment::cEntranceClipSeconds + 0.7f);
    EXPECT_FALSE(room->InEntrance());
    EXPECT_NEAR(fuse->DestinationsCover()->alpha, 0, 1e-3f);
    // A copy of the pointer, so that the pool can still be asked about the texture after the room
    // has let go of its own.
    const auto texture = room->TargetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(fuse->FuseRoomImage()->texture, texture);
    EXPECT_TRUE(textures->IsInUse(texture));
    ASSERT_TRUE(game.Tap("FuseBackButton"));
    EXPECT_FALSE(room->gameObject().activeSelf());
    EXPECT_EQ(room->TargetTexture(), nullptr);
    // Handed back: in use again only as the page's stage, which the pool may give it to.
    EXPECT_TRUE(!textures->IsInUse(texture) || EquipmentRTEnviroment::Current()->TargetTexture() == texture);
  }
  EXPECT_TRUE(room->Subscribed());
  // A change of resolutions while the room is on gives the screen the room's new texture.
  ASSERT_TRUE(game.Tap("EquipmentFuseButton"));
  game.harness.Step(3);
  textures->OnTextureResolutionsUpdated.Invoke();
  // The room fetches a new texture on the event, and the screen must take that one over or it
  // would keep showing the old picture.
  EXPECT_EQ(FindScreen<EquipmentFuseViewModel>()->FuseRoomImage()->texture, room->TargetTexture());
}

TEST_F(EquipmentPage, ASecondEntranceRunsOnlyItsOwnCallbackAndACommonFuseEndsAtOnce) {
  auto& game = Boot();
  ASSERT_NE(OpenPage(game), nullptr);
  ASSERT_TRUE(game.Tap("EquipmentFuseButton"));
  auto* room = FuseRTEnvironment::Current();
  ASSERT_TRUE(room && room->gameObject().activeSelf());
  int first = 0, second = 0;
  room->StartFuseEntranceSequence([&first] { ++first; });
  game.harness.StepSeconds(0.5f);
  // Starts again half a second into the first entrance. The first callback must stay silent for
  // good, as the caller would otherwise be told of an entrance that was cut off.
  room->StartFuseEntranceSequence([&second] { ++second; });
  // Timed from the second start: 0.2 s before the clip ends nothing has been called, and 0.5 s
  // later, 0.3 s past the end, the second callback has run once.
  game.harness.StepSeconds(FuseRTEnvironment::cEntranceClipSeconds - 0.2f);
  EXPECT_EQ(second, 0);
  game.harness.StepSeconds(0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(room->VFXFor(ItemTier::Common), nullptr);
  // The common tier has no effect of its own, so its routine is finished as soon as it starts,
  // while the epic one runs for the full length of the burst.
  EXPECT_FALSE(room->StartRoutine(room->PlayFuseVFX(ItemTier::Common)).IsRunning());
  auto epic = room->StartRoutine(room->PlayFuseVFX(ItemTier::Epic));
  EXPECT_TRUE(epic.IsRunning());
  EXPECT_TRUE(room->VFXFor(ItemTier::Epic)->isPlaying());
  game.harness.StepSeconds(FuseRTEnvironment::cFuseVFXSeconds + 0.1f);
  EXPECT_FALSE(epic.IsRunning());
}

// ---------------------------------------------------------------- the gacha scene

TEST_F(EquipmentPage, ABoughtChestOfTwoItemsOpensThemOneAfterTheOtherThenGivesTheHomeBack) {
  auto& game = Boot();
  auto* home = Service<MainTabMenuView>::Get();
  auto* store = Service<StoreService>::Get();
  auto* gacha = GachaEnvironmentScene::Current();
  auto* mainCamera = engine::Camera::main();
  ASSERT_TRUE(home && store && store->Config() && gacha && mainCamera);
  auto chest = store->Config()->FindStoreItemConfig("chest-epic-large");
  ASSERT_NE(chest, nullptr);
  // A copy, so that the quantity of 2 does not change the store's own entry.
  StoreItemConfig twoItems = *chest;
  twoItems.ResourceQuantityData.Quantity = 2;
  const size_t owned = HeroEquipment()->OwnedEquipment().size();
  store->ProcessItem(twoItems, false, 1);
  // Both items are owned at once, before any chest has opened. The scene only shows them.
  EXPECT_EQ(HeroEquipment()->OwnedEquipment().size(), owned + 2);
  EXPECT_TRUE(gacha->EnvironmentOn());
  // The home and the main camera are off while the gacha scene is on, and both must be on again at
  // the end or the player would be left without a home screen.
  EXPECT_FALSE(home->gameObject().activeSelf());
  EXPECT_FALSE(mainCamera->gameObject().activeSelf());
  auto* selection = FindScreen<ItemSelectionViewModel>();
  ASSERT_NE(selection, nullptr);
  for (int item = 0; item < 2; ++item) {
    // Waits for this item's own popup: the count of finished items must match the round, and the
    // popup must accept input. A tap made while it is still fading in would be lost.
    ASSERT_TRUE(game.harness.StepUntil(
        [&] {
          auto* group = UiKit::Group(selection->gameObject());
          return gacha->Sequence() && gacha->Sequence()->ItemsDone() == item && selection->SingleItemOffer() &&
                 selection->gameObject().activeSelf() && group->interactable;
        },
        300))
        << item;
    EXPECT_TRUE(gacha->Sequence()->_goldChest->activeSelf());
    EXPECT_FALSE(gacha->Sequence()->_woodenChest->activeSelf());
    game.harness.StepSeconds(0.6f);
    ASSERT_TRUE(game.Tap("ItemSelectionContinueButton")) << item;
    // The scene stays until the last item's continue.
    if (item == 0) {
      EXPECT_TRUE(gacha->EnvironmentOn());
    }
  }
  // The pause after the last continue has to pass before the scene is switched off.
  game.harness.StepSeconds(ChestGachaSequence::cBetweenItemsSeconds + 0.2f);
  EXPECT_FALSE(gacha->EnvironmentOn());
  EXPECT_TRUE(home->gameObject().activeSelf());
  EXPECT_TRUE(mainCamera->gameObject().activeSelf());
  EXPECT_EQ(gacha->Sequence()->ItemsDone(), 2);
}

// Two chests bought back to back (a claim-all of level rewards): the second waits for the
// first to end instead of cutting it short, and each offers its own item.
TEST_F(EquipmentPage, TwoChestsBoughtTogetherOpenOneAfterTheOther) {
  auto& game = Boot();
  auto* store = Service<StoreService>::Get();
  auto* gacha = GachaEnvironmentScene::Current();
  ASSERT_TRUE(store && store->Config() && gacha);
  auto chest = store->Config()->FindStoreItemConfig("chest-epic-large");
  ASSERT_NE(chest, nullptr);
  // Again a copy of the store's entry, this time set to a single item.
  StoreItemConfig one = *chest;
  one.ResourceQuantityData.Quantity = 1;
  store->ProcessItem(one, false, 1);
  store->ProcessItem(one, false, 1);
  const auto& owned = HeroEquipment()->OwnedEquipment();
  ASSERT_GE(owned.size(), 2u);
  // New items are added at the end, so the last two are the two chests' items in the order they
  // were bought.
  const std::string first = owned[owned.size() - 2].ItemUniqueID.value_or(""),
                    second = owned.back().ItemUniqueID.value_or("");
  auto* selection = FindScreen<ItemSelectionViewModel>();
  ASSERT_NE(selection, nullptr);
  // Each round checks the offered item by its id, so a second chest that replaced the first would
  // fail in the first round.
  for (const std::string& expected : {first, second}) {
    ASSERT_TRUE(game.harness.StepUntil(
        [&] {
          auto* group = UiKit::Group(selection->gameObject());
          return selection->SingleItemOffer() && selection->gameObject().activeSelf() && group->interactable;
        },
        300))
        << expected;
    ASSERT_EQ(selection->OfferedItems().size(), 1u);
    EXPECT_EQ(selection->OfferedItems()[0]->UniqueID, expected);
    game.harness.StepSeconds(0.6f);
    ASSERT_TRUE(game.Tap("ItemSelectionContinueButton")) << expected;
    game.harness.StepSeconds(ChestGachaSequence::cBetweenItemsSeconds + 0.2f);
  }
  EXPECT_FALSE(gacha->EnvironmentOn());
}

TEST_F(EquipmentWidgets, TheBaseGachaSequenceEndsWithoutCallingBack) {
  auto* go = engine::GameObject::Create("Sequence");
  auto* sequence = go->AddComponent<GachaSequence>();
  int called = 0;
  // The base sequence ends by itself within a few frames and does not call its callback. Code that
  // waits for the callback therefore needs a sequence that does.
  auto run = sequence->StartRoutine(sequence->BeginSequenceForMultipleItems({}, false, [&called] { ++called; }));
  h.Step(3);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(called, 0);
}

// ---------------------------------------------------------------- more choices on the item screen

class ItemChoices : public EquipmentPage {
 protected:
  // The base fixture prepares the file and the game is booted here, so these tests use the running
  // game directly. The adverts are replaced before the first offer, so no real one is asked for.
  void SetUp() override {
    EquipmentPage::SetUp();
    Boot();
    auto* monetization = Service<MonetizationService>::Get();
    ASSERT_NE(monetization, nullptr);
    monetization->SetProvider(ads);
    screen = PushScreenToTop<ItemSelectionViewModel>();
    ASSERT_NE(screen, nullptr);
  }
  // Builds the unique ids from the tier's name, as in helmet-iron_Rare. It looks them up in the
  // live catalogue, so it has to be called before a test removes entries from there.
  static std::vector<std::shared_ptr<ItemConfig>> TwoOf(ItemTier tier) {
    const std::string t = EnumName(tier);
    return {Config(("helmet-iron_" + t).c_str()), Config(("armour-chain_" + t).c_str())};
  }
  // Records every pick in a list, so a test can tell that nothing was picked as well as what was.
  void Offer(ItemTier tier, const std::vector<std::shared_ptr<ItemConfig>>& items) {
    screen->OfferTwoItems(items, tier, true,
                          [this](const std::shared_ptr<ItemConfig>& item) { picked.push_back(item); });
  }
  void Offer(ItemTier tier) { Offer(tier, TwoOf(tier)); }
  // Shared with the monetization service. A test changes its flags here to decide whether an
  // advert is ready and whether it is watched to the end.
  std::shared_ptr<quenzo_test::FakeAds> ads = std::make_shared<quenzo_test::FakeAds>();
  ItemSelectionViewModel* screen = nullptr;
  std::vector<std::shared_ptr<ItemConfig>> picked;
};

TEST_F(ItemChoices, EverySpinCountsWatchedOrNotAndTwoSpinsEndTheOffers) {
  auto& game = *_game;
  Offer(ItemTier::Rare);
  // Half a second before the delay is over the button must still be hidden, and the further second
  // puts the clock half a second past it.
  game.harness.StepSeconds(ItemSelectionViewModel::cMoreChoicesDelaySeconds - 0.5f);
  EXPECT_FALSE(screen->NewChoicesShown());
  game.harness.StepSeconds(1);
  ASSERT_TRUE(screen->NewChoicesShown());
  EXPECT_EQ(screen->SpinsLeftText(), "2 Spins Left");

  // Skipped: a spin all the same, and the screen as it was.
  ads->watchToEnd = false;
  ASSERT_TRUE(game.Tap("ItemSelectionNewChoicesButton"));
  // The skipped advert has used up a spin although the text still offers two, because the screen
  // is not drawn again without new items.
  EXPECT_EQ(screen->CurrentSpins(), 1);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_TRUE(screen->NewChoicesShown());
  EXPECT_EQ(screen->SpinsLeftText(), "2 Spins Left");

  ads->watchToEnd = true;
  ASSERT_TRUE(game.Tap("ItemSelectionNewChoicesButton"));
  // The second spin is the last one, so after the usual delay the button does not come back.
  EXPECT_EQ(screen->CurrentSpins(), 2);
  ASSERT_EQ(screen->OfferedItems().size(), 2u);
  // A new draw stays within the tier that was offered.
  for (const auto& item : screen->OfferedItems()) EXPECT_EQ(item->ItemTier, ItemTier::Rare);
  game.harness.StepSeconds(ItemSelectionViewModel::cMoreChoicesDelaySeconds + 0.5f);
  EXPECT_FALSE(screen->NewChoicesShown());
  EXPECT_TRUE(picked.empty());

  // A new opening starts counting again; without an advert ready the button never comes.
  screen->Hide();
  ads->available = false;
  Offer(ItemTier::Rare);
  // The count belongs to one opening of the screen and starts at zero with the next offer.
  EXPECT_EQ(screen->CurrentSpins(), 0);
  game.harness.StepSeconds(ItemSelectionViewModel::cMoreChoicesDelaySeconds + 0.5f);
  EXPECT_FALSE(screen->NewChoicesShown());
}

TEST_F(ItemChoices, ATierTooThinForANewDrawOffersWhatThereIsAndStillEndsInThePick) {
  auto& game = *_game;
  auto* catalogue = ConfigFinder::Instance()->AllEquipmentConfig();
  // The shipped catalogue comes back however the test ends.
  struct Restore {
    AllEquipmentConfig* catalogue;
    decltype(AllEquipmentConfig::AllEquipmentConfigs) all;
    // Runs on every way out of the test. A failed ASSERT returns early, and the catalogue would
    // otherwise stay cut down for the tests that follow.
    ~Restore() { catalogue->AllEquipmentConfigs = all; }
  } restore{catalogue, catalogue->AllEquipmentConfigs};
  const auto& all = restore.all;
  // Fetched while the catalogue is still complete, since the lookup would find no epic pieces once
  // they have been taken out.
  const auto offered = TwoOf(ItemTier::Epic);
  for (int kept : {1, 0}) {
    // Only `kept` epic pieces are left in the catalogue to draw from.
    catalogue->AllEquipmentConfigs.clear();
    int epics = 0;
    // The count goes up for epic pieces alone, as the tier is tested first. With kept at 1 the
    // first epic passes, 0 being less than 1, and the next one does not. Pieces of other tiers all
    // stay.
    for (const auto& config : all)
      if (config && (config->ItemTier != ItemTier::Epic || epics++ < kept))
        catalogue->AllEquipmentConfigs.push_back(config);
    picked.clear();
    Offer(ItemTier::Epic, offered);
    const auto before = screen->OfferedItems();
    game.harness.StepSeconds(ItemSelectionViewModel::cMoreChoicesDelaySeconds + 0.5f);
    ASSERT_TRUE(game.Tap("ItemSelectionNewChoicesButton")) << kept;
    ASSERT_TRUE(screen->gameObject().activeSelf()) << kept;
    // Two choices are still offered when the tier has one piece left or none. With none, the offer
    // stays as it was.
    ASSERT_EQ(screen->OfferedItems().size(), 2u) << kept;
    if (kept == 0) {
      EXPECT_EQ(screen->OfferedItems(), before);
    }
    game.harness.StepSeconds(0.6f);
    ASSERT_TRUE(game.Tap("ItemOptionCell0")) << kept;
    ASSERT_EQ(picked.size(), 1u) << kept;
    // The pick must be the item shown now, which may differ from the one offered before the draw.
    EXPECT_EQ(picked[0], screen->OfferedItems()[0]) << kept;
    screen->Hide();
    game.harness.StepSeconds(0.6f);
  }
}

TEST_F(ItemChoices, ACellShowsItsItemInItsTiersColourAndItsInfoOpensTheItemAtLevelOne) {
  auto& game = *_game;
  Offer(ItemTier::Legendary);
  game.harness.StepSeconds(0.6f);
  // Cell 1 is the second of the pair, which is the chain armour.
  auto* cell = screen->OptionButton(1).GetComponent<ItemOptionCellView>();
  const auto config = Config("armour-chain_Legendary");
  ASSERT_TRUE(cell && config);
  EXPECT_EQ(screen->OptionText(1), config->Name);
  EXPECT_EQ(cell->_itemOptionImage->spriteName, config->Sprite);
  EXPECT_EQ(cell->_itemOptionBackground->color,
            EquipmentCatalogue()->GetItemTierUISettingsForTier(ItemTier::Legendary)->TierColour);
  // The icon tells the kind of item, so it is checked apart from the item's own picture.
  EXPECT_EQ(cell->_itemTypeImage->spriteName, TypeIconOf(EquipmentType::Armour));
  ASSERT_TRUE(game.Tap("ItemOptionCell1Info"));
  auto* info = FindScreen<EquipmentInfoViewModel>();
  ASSERT_TRUE(info && info->Showing());
  EXPECT_EQ(info->TitleText(), config->Name);
  ASSERT_TRUE(info->Item());
  EXPECT_EQ(info->Item()->ItemLevel, 1);
  // Opening the information must not count as choosing the item, although its button lies on the
  // same cell.
  EXPECT_TRUE(picked.empty());
}

}  // namespace
}  // namespace Quenzo
