/*
 * Checks that live game state reaches the disk and comes back. Each test boots a GameRun on a
 * temporary preferences file, changes the live components, commits, lets the run be destroyed,
 * reopens the file and boots another run to compare. A commit has two steps: the live state is
 * copied into the player data, then the data is written. The first run has to be gone before the
 * restart, since runs register services and objects that the next boot builds again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "progression/ProgressionService.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;
using engine::PlayerPrefs;

// Sets the equipped cards directly through the base class's member, so a test needs no owned cards
// or loadout screen to have something to save.
class TestCards : public CardService {
 public:
  void Equip(Quenzo::EquippedCardData cards) { _equippedCardData = std::move(cards); }
};

// Stands in as the source of equipped skills, returning whatever list the test has put in it.
class FixedSkills : public EquippedSkillsSource {
 public:
  std::vector<CharacterSkillsAndLevel> skills;
  std::vector<CharacterSkillsAndLevel> EquippedSkills() const override { return skills; }
};

// The tests dereference the result without a check, so the ids they pass must exist in the
// spawnables config.
std::shared_ptr<ResourceConfig> Res(const std::string& id) {
  return ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(id);
}

std::shared_ptr<Quenzo::CardData> Card(const std::string& id, int level) {
  auto card = std::make_shared<Quenzo::CardData>();
  card->CardConfigUniqueID = id;
  card->CardLevel = level;
  return card;
}

// One run of the game on the store, as a boot builds it: the player's character and the
// main scene's services, then the save handed to the progression service.
struct GameRun {
  // The order matters. The save is read first, the character exists before the controller is
  // pointed at it, and the progression service gets the player data last, when the components
  // whose state it fills and saves are all there.
  GameRun() {
    data.LoadDataFromStorage();
    hero = engine::GameObject::Create("Player");
    properties = hero->AddComponent<CharacterProperties>();
    character = hero->AddComponent<Character>();
    character->Init(true, "Hero", 100);
    services = engine::GameObject::Create("Services");
    services->AddComponent<PlayerController>()->SetCharacter(character);
    bag = services->AddComponent<PlayerResources>();
    // Added in the place of the plain CardService, so the progression service saves the cards that
    // a test equips.
    cards = services->AddComponent<TestCards>();
    currency = services->AddComponent<CurrencyService>();
    service = services->AddComponent<ProgressionService>();
    currency->LoadFrom(*data.PlayerCurrencyData());
    service->SetPlayerData(&data);
  }
  // Destroys at once instead of at the end of a frame, so that no component of this run is left
  // when the next run boots. The services go first because the controller among them refers to the
  // character.
  ~GameRun() {
    engine::DestroyImmediate(services);
    engine::DestroyImmediate(hero);
  }
  void Commit() {
    // Copies the live state into the player data. Saving without this step would write the data as
    // it was last loaded or copied.
    service->CacheSaveCheckpoint();
    // A failed ASSERT leaves only this helper, not the test that called it, so a test goes on
    // after a failed save and reports further errors.
    ASSERT_TRUE(service->SaveToDisk());
  }

  // The progression service keeps a pointer to this. The destructor body removes the services
  // before members are destroyed, so the pointer never outlives the data.
  ClientPlayerData data;
  engine::GameObject* hero = nullptr;
  engine::GameObject* services = nullptr;
  CharacterProperties* properties = nullptr;
  Character* character = nullptr;
  PlayerResources* bag = nullptr;
  TestCards* cards = nullptr;
  CurrencyService* currency = nullptr;
  ProgressionService* service = nullptr;
};

class SaveCommit : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    // The process id keeps test processes running at the same time off each other's file. A
    // leftover from an earlier process with the same id is removed before opening.
    file = std::filesystem::temp_directory_path() / ("quenzo-savecommit-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    ASSERT_TRUE(PlayerPrefs::Open(file));
  }
  // Unregisters the skills even for tests that never registered them, since the registry would
  // otherwise hold a pointer to a destroyed fixture. The store is taken off the file before the
  // file is deleted.
  void TearDown() override {
    Service<EquippedSkillsSource>::Unregister(&skills);
    PlayerPrefs::ResetInMemory();
    std::filesystem::remove(file);
  }
  // The game starts again on the same file.
  void Restart() {
    // Drops what is held in memory first, so the values read afterwards can only have come from
    // the file.
    PlayerPrefs::ResetInMemory();
    ASSERT_TRUE(PlayerPrefs::Open(file));
  }

  engine::Harness harness;
  std::filesystem::path file;
  FixedSkills skills;
};

// Gives each saved part its own recognisable value: bag, level and XP, cards, equipment, boost and
// skills. A part left out of the commit then shows up as its own failure after the restart.
TEST_F(SaveCommit, EveryPartOfTheLiveStateTheCommitCopiesSurvivesARestart) {
  CharacterEquipmentData helmet;
  helmet.EquipmentItemSeed = "seed-1";
  helmet.ItemUniqueID = "helmet-leather_Common";
  helmet.ItemLevel = 2;
  // The saved form of the boost, with its time as a duration. The hero gets the same values in the
  // live form further down, and the two are compared after the restart, so the conversion is
  // tested in both directions.
  AttributeBoostData boost;
  boost.BoostPercentage = 0.25f;
  boost.BoostTimeRemaining = std::chrono::seconds(90);
  CharacterSkillsAndLevel skill;
  skill.SkillConfigUniqueID = "projectile-fire";
  skill.SkillLevel = 2;
  skill.SkillQuantityOwned = 3;
  skills.skills = {skill};
  // Registered before the first boot and kept until TearDown, so both runs find the same source.
  Service<EquippedSkillsSource>::Register(&skills, true);
  {
    GameRun first;
    first.bag->Add(Res("equipment-scroll-helmet"), 3);
    first.bag->CollectResourceInstant(Res("chestkey-silver"), false);
    first.properties->SetCharacterToLevel(3);
    // The 140 points leave the character at level 3, so level and total can be checked as two
    // separate values.
    first.properties->GainedXP(140);
    // Only armour and ball are set. The skill card stays null, and it must come back as null and
    // not as an empty card.
    Quenzo::EquippedCardData equipped;
    equipped.EquippedArmourCardData = Card("card-armour", 2);
    equipped.EquippedBallCardData = Card("card-ball", 4);
    first.cards->Equip(equipped);
    // What the character wears was read with the save (no outfit is worn); the boost is the hero's.
    first.data.PlayerEquipmentData()->OwnedEquipment = {helmet};
    // Equipment goes into the player data and not into a live component, so the commit has to
    // leave it as it is.
    first.data.PlayerEquipmentData()->EquippedItems = {helmet};
    Quenzo::CharacterAttributeBoost live;
    live.BoostPercentage = 0.25f;
    live.BoostTimeRemaining = 90;
    first.properties->AddAttributeToPlayer(live);
    first.Commit();
  }
  Restart();
  GameRun second;
  // The bag is read back by the boot's hand-over of the save.
  EXPECT_EQ(second.bag->GetAmount(*Res("equipment-scroll-helmet")), 3);
  EXPECT_EQ(second.bag->GetAmount(*Res("chestkey-silver")), 1);
  ASSERT_EQ(second.bag->GetOwnedResourcesFromDictionary().size(), 2u);
  // The scroll was added before the key, so this also checks that the order of the bag survives.
  EXPECT_EQ(second.bag->GetOwnedResourcesFromDictionary()[0].first->UniqueID, "equipment-scroll-helmet");
  EXPECT_EQ(second.properties->_characterLevel, 3);
  EXPECT_EQ(second.properties->_totalXPGained, 140);
  const auto& general = *second.data.PlayerGeneralData();
  EXPECT_EQ(general.CharacterLevel, 3);
  EXPECT_EQ(general.TotalXPGained, 140);
  ASSERT_EQ(general.ActiveAttributeBoosts.size(), 1u);
  EXPECT_EQ(general.ActiveAttributeBoosts[0], boost);
  ASSERT_EQ(second.properties->ActiveAttributeBoosts().size(), 1u) << "the restarted hero has its boost back";
  // No frame is stepped in either run, so none of the 90 seconds may have run down.
  EXPECT_DOUBLE_EQ(second.properties->ActiveAttributeBoosts()[0].BoostTimeRemaining, 90);
  const auto& equipment = *second.data.PlayerEquipmentData();
  ASSERT_EQ(equipment.OwnedEquipment.size(), 1u);
  EXPECT_EQ(equipment.OwnedEquipment[0], helmet);
  ASSERT_EQ(equipment.EquippedItems.size(), 1u);
  EXPECT_EQ(equipment.EquippedItems[0], helmet);
  ASSERT_NE(equipment.EquippedCardData, nullptr);
  ASSERT_NE(equipment.EquippedCardData->EquippedArmourCardData, nullptr);
  EXPECT_EQ(equipment.EquippedCardData->EquippedArmourCardData->CardConfigUniqueID, "card-armour");
  EXPECT_EQ(equipment.EquippedCardData->EquippedArmourCardData->CardLevel, 2);
  ASSERT_NE(equipment.EquippedCardData->EquippedBallCardData, nullptr);
  EXPECT_EQ(equipment.EquippedCardData->EquippedBallCardData->CardLevel, 4);
  EXPECT_EQ(equipment.EquippedCardData->EquippedSkillCardData, nullptr);
  const auto& active = *second.data.PlayerActiveQuestData();
  ASSERT_EQ(active.ActiveEquipableSkills.size(), 1u);
  EXPECT_EQ(active.ActiveEquipableSkills[0], skill);
}

// An emptied bag has to overwrite the earlier amounts. If the commit only wrote what the bag
// contains, the 2 scrolls of the first run would come back in the third.
TEST_F(SaveCommit, AnEmptiedBagIsSavedEmptyAndUnknownSavedResourcesAreDropped) {
  {
    GameRun first;
    first.bag->Add(Res("equipment-scroll-helmet"), 2);
    first.Commit();
  }
  Restart();
  {
    GameRun second;
    EXPECT_EQ(second.bag->GetAmount(*Res("equipment-scroll-helmet")), 2);
    second.bag->ClearPlayerResources();
    // Put into the record after the bag was read from it, so it exists in the data only and has no
    // counterpart among the live resources.
    second.data.PlayerGeneralData()->Resources["a-resource-no-longer-shipped"] = 5;
    second.Commit();
  }
  Restart();
  GameRun third;
  EXPECT_TRUE(third.bag->GetOwnedResourcesFromDictionary().empty());
  // The bag alone would not show the unknown id, so the saved map itself has to be empty too.
  EXPECT_TRUE(third.data.PlayerGeneralData()->Resources.empty());
}

}  // namespace
}  // namespace Quenzo
