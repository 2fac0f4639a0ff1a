/*
 * Puts the battle screens on top of scripted doubles of the game, so that a test can set a plain
 * field, tap a button and read back what the screen asked for. The doubles reach the screens
 * through the Service registry and keep requests as counters or as strings in call order. Grants
 * go to a player save that the card pack service and the commit point share. The fixture registers
 * the doubles before it builds the screens and takes them out again after the test, because the
 * registry holds bare pointers to fixture members.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "config/ABGroups.h"
#include "config/AbilityConfig.h"
#include "data/ClientPlayerData.h"
#include "economy/CardPackService.h"
#include "economy/CurrencyService.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "screens/BattleScreens.h"
#include "screens/ScreenLinks.h"

namespace quenzo_test {

using namespace Quenzo;

// The character as the HUD sees it.
struct FakeCharacter : HudCharacter {
  float health = 100;
  int maxHealth = 100;
  int balls = 0;
  int totalBalls = 20;
  int hits = 0;
  int points = 0;
  int recalls = 0;
  float charge = 0;
  int chargedShots = 0;
  // Keyed by UniqueID. A key that is absent and a key with count 0 differ: the first makes
  // OwnedAbilityCount return no value, the second returns 0.
  std::map<std::string, int> owned;
  std::vector<std::string> used;
  bool activeSection = true, aliveEnemies = true, overworld = false;

  float PlayerHealth() const override { return health; }
  int CharacterMaxHealth() const override { return maxHealth; }
  int EquippedProjectileCount() const override { return balls; }
  int TotalBallsToEquip() const override { return totalBalls; }
  int HitsThisTurn() const override { return hits; }
  int TotalPointsThisTurnNewMetaMode() const override { return points; }
  void ReturnProjectilesToPlayer() override { ++recalls; }
  float ChargeAbilityPercent() const override { return charge; }
  // Empties the charge without checking that it was full, so chargedShots counts requests, even
  // those made at charge 0.
  void UseChargeAblity() override {
    ++chargedShots;
    charge = 0;
  }
  std::optional<int> OwnedAbilityCount(const AbilityConfig& a) const override {
    auto it = owned.find(a.UniqueID);
    return it == owned.end() ? std::nullopt : std::optional<int>(it->second);
  }
  // Logs the use before looking at the stock. With 2 owned the count drops to 1; at 0, or with no
  // entry, the count stays as it is but used still grows, so a test can see a request that had no
  // stock behind it.
  void UseStackableAbility(const AbilityConfig& a) override {
    used.push_back(a.UniqueID);
    auto it = owned.find(a.UniqueID);
    if (it != owned.end() && it->second > 0) --it->second;
  }
  bool HasActiveSection() const override { return activeSection; }
  bool HasAliveEnemiesInsideSection() const override { return aliveEnemies; }
  bool IsInOverworld() const override { return overworld; }
};

// The quest run, recording what the screens asked of it.
struct FakeQuestFlow : QuestFlow {
  // Requests in the order they came, with true flags appended as words: TeleportToQuestGate(3,
  // true) leaves "ToLevel 3 save". Tests match whole strings, so a changed wording here breaks
  // them. PauseGame is not listed; it shows in paused and timeScale.
  std::vector<std::string> calls;
  bool inProgress = true, sectionInProgress = true, paused = false;
  float timeScale = 1;
  int questNumber = 2, level = 2, levels = 5, levelStars = 2, levelPoints = 3000, questStars = 6;
  int furthestQuest = 1, revived = 0, overallLevel = 4;
  bool bossLastLevel = true;

  bool IsGameInProgress() const override { return inProgress; }
  bool IsSectionInProgress() const override { return sectionInProgress; }
  bool IsPaused() const override { return paused; }
  float TimeScale() const override { return timeScale; }
  // The scale counts only on resuming. PauseGame(true, 1) sets timeScale to 0, and
  // PauseGame(false, 1) brings it back to 1.
  void PauseGame(bool pause, float scale) override {
    paused = pause;
    timeScale = pause ? 0 : scale;
  }
  void QuestAbandoned() override { calls.push_back("QuestAbandoned"); }
  void QuestFailed() override { calls.push_back("QuestFailed"); }
  void QuestFinished() override { calls.push_back("QuestFinished"); }
  void LevelCompleted() override { calls.push_back("LevelCompleted"); }
  void RevivePlayer(float health, bool super) override {
    // std::to_string writes six decimals and the first three characters are kept: 0.5 becomes
    // "0.500000" and is logged as "0.5", and 1 is logged as "1.0".
    calls.push_back("RevivePlayer " + std::to_string(health).substr(0, 3) + (super ? " super" : ""));
  }
  void TeleportToOverworldFromQuest(bool save, bool complete) override {
    calls.push_back(std::string("ToOverworld") + (save ? " save" : "") + (complete ? " complete" : ""));
  }
  void TeleportToQuestGate(int l, bool save) override {
    calls.push_back("ToLevel " + std::to_string(l) + (save ? " save" : ""));
  }
  void ResetCurrentPointsInLevel() override { calls.push_back("ResetPoints"); }
  void EnterHub() override { calls.push_back("EnterHub"); }
  int QuestNumber() const override { return questNumber; }
  int CurrentLevelInQuest() const override { return level; }
  int TotalLevelsInQuest() const override { return levels; }
  // Derived from level and levels: the defaults, 2 of 5, are not final, and a test sets level to 5
  // to get there. IsBossLevel compares its argument with levels as well, not with the current
  // level.
  bool IsPlayerOnFinalQuestLevel() const override { return level == levels; }
  bool IsBossLevel(int l) const override { return bossLastLevel && l == levels; }
  int CurrentQuestLevelStars() const override { return levelStars; }
  int CurrentQuestLevelPoints() const override { return levelPoints; }
  int TotalStarsForQuest() const override { return questStars; }
  int FurthestQuestCompleteNumber() const override { return furthestQuest; }
  int NumberOfTimesRevivedDuringCurrentQuest() const override { return revived; }
  int CurrentOverallLevelNewMeta() const override { return overallLevel; }
};

// An advert network that has a video when told and plays it to the end or not.
// The commit point of the game, reduced to the player's save: every grant is written at once.
struct SaveOnlyCommit : GrantCommit {
  ClientPlayerData data;
  int commits = 0;
  // The four checkpoints come before the save because the save writes checkpoints; a record
  // changed after its checkpoint would not be part of this commit. The result of the write goes
  // back to the caller, and commits counts failed attempts too.
  bool CommitToDisk() override {
    ++commits;
    data.CreatePlayerGeneralDataCheckpoint();
    data.CreatePlayerEquipmentDataCheckpoint();
    data.CreatePlayerActiveQuestDataCheckpoint();
    data.CreatePlayerQuestHistoryDataCheckpoint();
    return data.SaveCheckpointsToDisk();
  }
};

struct FakeAds : AdProvider {
  bool available = true;
  // Matters only while available is true: the video reports success when both hold.
  bool watchToEnd = true;
  bool interstitialRuns = true;
  int videosShown = 0;
  int interstitialsAsked = 0;
  bool IsRewardedVideoAvailable(bool) override { return available; }
  // Answers before it returns, so a test needs no frames between the request and its outcome. The
  // counter rises even when no video is available.
  void ShowRewardedVideo(std::function<void(bool)> done) override {
    ++videosShown;
    if (done) done(available && watchToEnd);
  }
  void ShowInterstitial(std::function<void(bool)> done, bool) override {
    ++interstitialsAsked;
    if (done) done(interstitialRuns);
  }
  bool AreInterstitialDisplayConditionsMet() override { return interstitialRuns; }
};

// The battle screens on a 540 x 960 screen (half a pixel per canvas unit), with doubles of
// the game behind them and the real ads, analytics, card pack and currency services.
class ScreenTest : public ::testing::Test {
 protected:
  // Declared first, so it is destroyed last, after the doubles below it. TearDown must therefore
  // take the doubles out of the registry while they still exist.
  engine::Harness h;
  FakeCharacter character;
  FakeQuestFlow flow;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  BattleScreens screens;
  // These four point at components owned by the "Services" object; the fixture never deletes them.
  AnalyticsService* analytics = nullptr;
  MonetizationService* monetization = nullptr;
  CardPackService* cardPacks = nullptr;
  CurrencyService* wallet = nullptr;
  SaveOnlyCommit commit;

  // The order matters: stored preferences are cleared before the save is loaded, and the doubles
  // and services stand before BuildBattleScreens runs.
  void SetUp() override {
    engine::PlayerPrefs::ResetInMemory();
    engine::Screen::SetSize(540, 960);
    SetNewMeta(false);
    Service<HudCharacter>::Register(&character);
    Service<QuestFlow>::Register(&flow);
    auto* services = engine::GameObject::Create("Services");
    analytics = services->AddComponent<AnalyticsService>();
    monetization = services->AddComponent<MonetizationService>();
    monetization->SetProvider(ads);
    // A clock that stands still keeps time-based decisions of this service the same from run to
    // run.
    monetization->SetClock([] { return 1.0e9; });
    commit.data.LoadDataFromStorage();
    Service<GrantCommit>::Register(&commit, true);
    cardPacks = services->AddComponent<CardPackService>();
    // The same data object that commit saves, so a change made by a card pack is what CommitToDisk
    // writes.
    cardPacks->Init(&commit.data);
    wallet = services->AddComponent<CurrencyService>();
    screens = BuildBattleScreens();
    h.Step();
  }
  void TearDown() override {
    Service<HudCharacter>::Unregister(&character);
    Service<QuestFlow>::Unregister(&flow);
    Service<GrantCommit>::Unregister(&commit);
    ABGroups::SetCohortProvider(nullptr);
    engine::PlayerPrefs::ResetInMemory();
  }
  // The provider outlives this call, so it captures the flag by value. A test may call it again to
  // switch group midway.
  static void SetNewMeta(bool on) {
    ABGroups::SetCohortProvider([on] { return std::string(on ? ABGroups::cNewMetaAB : "control"); });
  }
  engine::InputSystem& input() { return h.world().Get<engine::InputSystem>(); }
  // A tap on the button's centre, as a player's finger.
  void Click(engine::Button& button) {
    // Goes through the input system instead of calling onClick, so the route from the pointer to
    // the button is tested too.
    input().Tap(button.GetComponent<engine::RectTransform>()->screenRect().center());
    h.Step(3);
  }
  int Events(const std::string& name) const { return static_cast<int>(analytics->EventsNamed(name).size()); }
};

}  // namespace quenzo_test
