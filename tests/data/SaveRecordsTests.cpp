/*
 * Pins the JSON text of the player save records and the rules for reading it back. Three builders
 * fill records with fixed values; the tests compare their text with stored golden texts, with a
 * dump of the record's tree, and with a second write after reading. Later tests cover lenient
 * reading, records that share state, the container that groups the parts, and text that must be
 * refused. The golden texts depend on the builders' exact values, so changing a builder means
 * changing its golden text too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "Golden.h"
#include "data/EntityRecords.h"
#include "data/JsonSerializer.h"
#include "data/SaveRecords.h"

namespace Quenzo::ClientServerShared {
namespace {

using Quenzo::Tests::Golden;

PlayerEquipmentData FilledEquipment() {
  PlayerEquipmentData e;
  e.OwnedEquipment.push_back({"aB3dE5gH7j", "helm_01#1", "helm_01", 3, ItemTier::Rare, EquipmentType::Helmet});
  // Takes a copy of the entry pushed just above, so that push has to come first.
  e.EquippedItems.push_back(e.OwnedEquipment[0]);
  auto card = std::make_shared<CardData>();
  card->CardConfigUniqueID = "ball_fire";
  card->Owned = true;
  card->CardLevel = 2;
  e.AllAvailablePlayerCardsData.push_back(card);
  // The equipped slot gets the same shared card as the list, not a second card with equal values.
  // EquippedCardData is used without being set here, so a new record must already hold one.
  e.EquippedCardData->EquippedBallCardData = card;
  e.InitizedRemotely = true;
  e.LastModified = *RecordDateTime::ParseIso("2026-12-27T19:50:00.25Z");
  return e;
}

PlayerActiveQuestData FilledActiveQuest() {
  PlayerActiveQuestData a;
  // A new record has no quest progress, so the object must exist before the reference below is
  // taken.
  a.QuestProgressData = std::make_shared<QuestProgressData>();
  auto& q = *a.QuestProgressData;
  q.QuestID = "quest_1";
  q.QuestGenerationData.Seed = 42;
  q.QuestGenerationData.CurrentLevelPartsInOrder = std::vector<std::string>{"p1", "p2"};
  // 0.1 has no exact binary form, so this value shows whether a float's text reads back and writes
  // out unchanged.
  q.QuestGenerationData.GenerationProgress.NextSpecialLevelChance = 0.1f;
  q.QuestGenerationData.GenerationProgress.BattleSectionsSoFar = std::set<std::string>{"s1"};
  (*q.LevelStars)["quest_1_1"] = 3;
  q.LevelSnapshot->CompletedLevelBattles = {"b1", "b2"};
  q.CurrentLevel = 2;
  a.EquipedProjectiles.push_back({"ball_basic", 1, true, 7});
  a.ActiveEquipableSkills.push_back({"skill_a", 1, 2, 9});
  // ordered_json keeps keys in the order of the text, which a byte comparison relies on:
  // "UniqueID" stays ahead of "IsBattle", where a plain nlohmann::json object would sort them the
  // other way round.
  a.LevelSectionData["sec"] = ordered_json::parse(R"({"UniqueID":"sec","IsBattle":true})");
  a.CharacterAngle = 90.5f;
  return a;
}

PlayerQuestHistoryData FilledQuestHistory() {
  PlayerQuestHistoryData h;
  QuestProgressData progress;
  progress.QuestID = "quest_1";
  (*progress.LevelStars)["quest_1_1"] = 3;
  // The completed quest shares the star map of the local progress object, so the three stars set
  // above become part of the history.
  h.QuestHistory["quest_1"] = std::make_shared<CompletedQuestData>(progress);
  QuestCheckpointSnapshot cs;
  cs.CheckpointNumber = 2;
  cs.EquippedProjectilesAtCheckpoint.push_back({"ball_basic", 1, true, 7});
  h.QuestCheckpointsReached["quest_1"] = cs;
  h.QuestFurthestCheckpointReached["quest_1"] = 2;
  return h;
}

// Compares text rather than parsed values, so key order, spacing, number format and the presence
// of null members all count. The "default_" cases pin what a newly made record holds: a changed
// default in one of those types fails here.
TEST(SaveRecords, EveryRecordIsWrittenByteForByteAsItsGoldenText) {
  struct Case {
    const char* golden;
    std::function<std::string()> write;
  };
  const Case cases[] = {
      {"default_general", [] { return PlayerGeneralData{}.ToJson(); }},
      {"default_equipment", [] { return PlayerEquipmentData{}.ToJson(); }},
      {"default_active_quest", [] { return PlayerActiveQuestData{}.ToJson(); }},
      {"default_quest_history", [] { return PlayerQuestHistoryData{}.ToJson(); }},
      {"default_currency", [] { return PlayerCurrencyData{}.ToJson(); }},
      {"default_container", [] { return PlayerDataContainer{}.ToJson(); }},
      {"default_profile_entity", [] { return ProfileEntityData{}.ToJson(); }},
      {"default_read_only_entity", [] { return ReadOnlyEntityData{}.ToJson(); }},
      {"filled_equipment", [] { return FilledEquipment().ToJson(); }},
      {"filled_active_quest", [] { return FilledActiveQuest().ToJson(); }},
      {"filled_quest_history", [] { return FilledQuestHistory().ToJson(); }},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message. EXPECT_EQ does not end the loop, so one run reports
    // each case that differs.
    SCOPED_TRACE(c.golden);
    EXPECT_EQ(c.write(), Golden(c.golden));
  }
}

TEST(SaveRecords, TextWrittenStraightFromARecordIsTheDumpOfItsTreeUnderEverySetting) {
  // Checkpoints are written without building the tree; both ways must give the same bytes,
  // whichever keys a setting leaves out.
  PlayerActiveQuestData quest = FilledActiveQuest();
  // An empty object and a null have no content to write, yet both ways of writing must agree on
  // them, in the indented form as well.
  quest.LevelSectionData["empty"] = ordered_json::object();
  quest.LevelSectionData["none"] = ordered_json(nullptr);
  // Owns the settings while the vector below holds raw pointers to them; without this array those
  // pointers could dangle.
  const std::shared_ptr<JsonSerializerSettings> owned[] = {
      ProfileEntityData::GetJsonSerializerSettings(), SerializerSettings::GetJsonSerializerSettings(),
      SerializerSettings::GetModifyableOnlyJsonSerializerSettings(),
      SerializerSettings::GetJsonSerializerSettingsIgnoreNull(), SerializerSettings::EnumNamesOnly()};
  std::vector<const JsonSerializerSettings*> settings = {&SerializerSettings::LibraryDefaults()};
  for (const auto& s : owned) settings.push_back(s.get());
  for (const JsonSerializerSettings* s : settings) {
    for (const Formatting format : {Formatting::None, Formatting::Indented}) {
      // dump takes an indent width: 2 puts members on lines of their own, while -1 gives the
      // compact form on a single line.
      const int indent = format == Formatting::Indented ? 2 : -1;
      // Generic because the records have different types. It captures the settings, format and
      // indent of the current round; six settings in two formats make twelve rounds.
      auto same = [&](const auto& record) {
        EXPECT_EQ(RecordJson::Serialize(record, *s, format),
                  RecordJson::ToTree(record, *s).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace));
      };
      same(FilledEquipment());
      same(quest);
      same(FilledQuestHistory());
      same(PlayerGeneralData{});
      same(PlayerDataContainer{});
      same(ReadOnlyEntityData{});
    }
  }
}

// Checks reader and writer against each other: a member that is lost, reordered or rounded while
// reading changes the second text, even if writing a record built in code is correct.
TEST(SaveRecords, GoldenTextsReadBackAndWriteTheSameText) {
  struct Case {
    const char* golden;
    std::function<std::string(const std::string&)> roundTrip;
  };
  const Case cases[] = {
      {"filled_equipment", [](const std::string& t) { return PlayerEquipmentData::FromJson(t)->ToJson(); }},
      {"filled_active_quest", [](const std::string& t) { return PlayerActiveQuestData::FromJson(t)->ToJson(); }},
      {"filled_quest_history", [](const std::string& t) { return PlayerQuestHistoryData::FromJson(t)->ToJson(); }},
      {"default_general", [](const std::string& t) { return PlayerGeneralData::FromJson(t)->ToJson(); }},
      {"default_active_quest", [](const std::string& t) { return PlayerActiveQuestData::FromJson(t)->ToJson(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    const std::string text = Golden(c.golden);
    EXPECT_EQ(c.roundTrip(text), text);
  }
}

TEST(SaveRecords, PartsReadLeniently) {
  // Each case parses its own text; the lambdas look at the parsed part.
  std::shared_ptr<PlayerGeneralData> g;
  std::shared_ptr<PlayerEquipmentData> e;
  // The lambdas capture g and e by reference and look at them when called, so the loops must
  // assign the parsed record before running the check.
  const std::pair<const char*, std::function<void()>> generalCases[] = {
      {R"({"HasStartedGame":true})",
       [&] {
         // The text gives one key; the other four members checked here keep their defaults, so a
         // save that lacks a key still loads.
         EXPECT_TRUE(g->HasStartedGame);
         EXPECT_EQ(g->CurrentQuestNumber, 1);
         EXPECT_EQ(g->FirstTimeAppVersion, "0");
         EXPECT_EQ(g->CharacterHealth, 100.0f);
         EXPECT_TRUE(g->InOverworld);
       }},
      {R"({"SomethingNew":[1,2],"CharacterLevel":4})", [&] { EXPECT_EQ(g->CharacterLevel, 4); }},
      {R"({"characterlevel":5,"INQUEST":true})",
       [&] {
         // Keys match whatever their letter case: "characterlevel" reaches CharacterLevel and
         // "INQUEST" reaches InQuest.
         EXPECT_EQ(g->CharacterLevel, 5);
         EXPECT_TRUE(g->InQuest);
       }},
      {R"({"LastModified":"2026-12-27T10:00:00Z","TutorialProgress":["a","a","b"]})",
       [&] {
         // The trailing Z in the text is what makes the kind Utc.
         EXPECT_EQ(g->LastModified.Kind, DateTimeKind::Utc);
         // Of the entries "a", "a" and "b" two remain, because a repeated entry is held once.
         EXPECT_EQ(g->TutorialProgress.size(), 2u);
       }},
  };
  for (const auto& [json, check] : generalCases) {
    SCOPED_TRACE(json);
    g = PlayerGeneralData::FromJson(json);
    // Ends the test on a null result, since the lambdas dereference the record.
    ASSERT_TRUE(g);
    check();
  }
  // Enums are read from their number (2 gives Rare, 1 gives Armour) or from their name in another
  // letter case ("legendary"). An explicit null empties EquippedCardData, unlike a missing key,
  // which leaves the default in place.
  const std::pair<const char*, std::function<void()>> equipmentCases[] = {
      {R"({"OwnedEquipment":[{"ItemTier":2,"EquipmentType":1}]})",
       [&] {
         EXPECT_EQ(e->OwnedEquipment.at(0).ItemTier, ItemTier::Rare);
         EXPECT_EQ(e->OwnedEquipment.at(0).EquipmentType, EquipmentType::Armour);
       }},
      {R"({"OwnedEquipment":[{"ItemTier":"legendary"}]})",
       [&] { EXPECT_EQ(e->OwnedEquipment.at(0).ItemTier, ItemTier::Legendary); }},
      {R"({"EquippedCardData":null})", [&] { EXPECT_FALSE(e->EquippedCardData); }},
  };
  for (const auto& [json, check] : equipmentCases) {
    SCOPED_TRACE(json);
    e = PlayerEquipmentData::FromJson(json);
    ASSERT_TRUE(e);
    check();
  }
}

TEST(SaveRecords, ActiveQuestWithoutQuestWritesNullAndReadsBackWithoutOne) {
  PlayerActiveQuestData a;
  auto tree = RecordJson::ToTree(a, *ProfileEntityData::GetJsonSerializerSettings());
  // The key must be present with a null value; at() throws if it was left out.
  EXPECT_TRUE(tree.at("QuestProgressData").is_null());
  EXPECT_FALSE(PlayerActiveQuestData::FromJson(a.ToJson())->QuestProgressData);
}

TEST(SaveRecords, SnapshotLeavesOutItsCountAndClearMakesFreshStateButOldListsKeepTheirIds) {
  LevelSnapshotData s;
  s.CompletedLevelBattles = {"b1", "b2"};
  auto tree = RecordJson::ToTree(s, *ProfileEntityData::GetJsonSerializerSettings());
  EXPECT_EQ(tree.at("CompletedLevelBattles").size(), 2u);
  EXPECT_FALSE(tree.contains("CompletedBattlesCount"));
  auto read =
      RecordJson::Deserialize<LevelSnapshotData>(R"({"CompletedBattlesCount":7,"CompletedLevelBattles":["x"]})");
  // The count comes from the list, not from the text: the stored 7 is ignored and the single entry
  // "x" gives 1.
  EXPECT_EQ(read.CompletedBattlesCount(), 1);

  // A copy made before Clear, so its two ids must survive when the record's own list is emptied.
  const std::vector<std::string> before = s.CompletedLevelBattles;
  s.SectionObjectsData["sec"] = ordered_json::object();
  s.Clear();
  EXPECT_EQ(s.LevelHash, "");
  EXPECT_EQ(s.PartsHash, "");
  EXPECT_EQ(s.RandHash, "");
  EXPECT_EQ(s.CompletedBattlesCount(), 0);
  EXPECT_TRUE(s.SectionObjectsData.empty());
  EXPECT_EQ(before.size(), 2u);
}

TEST(SaveRecords, CompletedQuestSharesTheStarMapOfItsProgress) {
  QuestProgressData progress;
  progress.QuestID = "q";
  CompletedQuestData done(progress);
  (*progress.LevelStars)["q_1"] = 2;
  // The star was added after the completed quest was built, so finding 2 here shows that both
  // objects use one map rather than two copies.
  EXPECT_EQ(done.LevelStars->at("q_1"), 2);
  EXPECT_EQ(done.QuestID, "q");
}

TEST(SaveRecords, ContainerBuildsOnlyThePartsWithText) {
  const std::string part = PlayerGeneralData{}.ToJson();
  // The last argument is the currency text; being empty, it yields a null part, while the four
  // filled texts yield objects.
  auto four = PlayerDataContainer::FromIndividualJSON(
      part, PlayerEquipmentData{}.ToJson(), PlayerActiveQuestData{}.ToJson(), PlayerQuestHistoryData{}.ToJson(), "");
  EXPECT_TRUE(four.PlayerGeneralData && four.PlayerEquipmentData && four.PlayerActiveQuestData &&
              four.PlayerQuestHistoryData);
  EXPECT_FALSE(four.PlayerCurrencyData);
  // Both {} and "" count as having no text, so the parts they stand for stay null.
  auto one = PlayerDataContainer::FromIndividualJSON({}, "", {}, {}, PlayerCurrencyData{}.ToJson());
  EXPECT_FALSE(one.PlayerGeneralData || one.PlayerEquipmentData || one.PlayerActiveQuestData ||
               one.PlayerQuestHistoryData);
  EXPECT_TRUE(one.PlayerCurrencyData);

  auto texts = PlayerDataJSONContainer::FromJSON("a", "", {}, "d", "");
  // "a" is not JSON, which shows that this type keeps the texts without parsing them. Empty
  // strings are turned into absent ones.
  EXPECT_EQ(texts.PlayerGeneralDataJSON, "a");
  EXPECT_FALSE(texts.PlayerEquipmentDataJSON);
  EXPECT_FALSE(texts.PlayerCurrencyDataJSON);
}

TEST(SaveRecords, ContainerStampsLeaveTheCurrencyPartAlone) {
  auto c = NewPlayerData::GenerateDataForNewPlayer(true, *RecordDateTime::ParseIso("2026-01-02T03:04:05Z"));
  // New-player data comes without a currency part, so the test adds one below to see whether the
  // stamps touch it.
  EXPECT_FALSE(c.PlayerCurrencyData);
  ASSERT_TRUE(c.PlayerGeneralData);
  EXPECT_TRUE(c.PlayerGeneralData->InitizedRemotely);
  EXPECT_EQ(c.PlayerQuestHistoryData->LastModified.ToIso(), "2026-01-02T03:04:05Z");

  c.PlayerCurrencyData = std::make_shared<PlayerCurrencyData>();
  const auto when = *RecordDateTime::ParseIso("2026-05-05T05:05:05Z");
  c.SetLastUploadedTime(when);
  c.SetAllAsInitizedRemotely();
  EXPECT_EQ(c.PlayerEquipmentData->LastUploaded, when);
  // A default RecordDateTime means that the stamp was not applied; the equipment part checked
  // above did receive it.
  EXPECT_EQ(c.PlayerCurrencyData->LastUploaded, RecordDateTime{});
  EXPECT_FALSE(c.PlayerCurrencyData->InitizedRemotely);

  auto back = PlayerDataContainer::FromJSON(c.ToJson());
  ASSERT_TRUE(back.PlayerActiveQuestData);
  EXPECT_EQ(back.PlayerActiveQuestData->LastUploaded, when);
}

TEST(SaveRecords, PartTextThatIsNotJsonThrowsAReadError) {
  // Three kinds of bad text end in the same exception: JSON cut off in the middle, a root that is
  // an array instead of an object, and a member whose value has the wrong type.
  EXPECT_THROW(PlayerGeneralData::FromJson("{\"HasStartedGame\": tr"), JsonReadError);
  EXPECT_THROW(PlayerGeneralData::FromJson("[1,2]"), JsonReadError);
  EXPECT_THROW(PlayerGeneralData::FromJson(R"({"CharacterLevel":"high"})"), JsonReadError);
}

}  // namespace
}  // namespace Quenzo::ClientServerShared
