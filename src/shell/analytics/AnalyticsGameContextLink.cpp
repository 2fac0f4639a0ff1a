/*
 * Answers analytics queries about the running game by looking the state up anew on each call: no
 * method here stores a result. One object registers itself as three services when it awakes and
 * withdraws them when it is destroyed. Queries then go through the service locator, the current
 * quest progression, the player's character or the active battle section, checking pointers for
 * null along the way. Where a source is missing, methods returning an optional give an empty one,
 * while those returning a plain value fall back to false, zero, 100 percent or a default-built
 * tally.
 */
#include "shell/analytics/AnalyticsGameContextLink.h"

#include <algorithm>
#include <cmath>

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/LevelPartConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "level/BattleSection.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/presentation/GraphicsController.h"

namespace Quenzo {

using namespace ClientServerShared;

namespace {
// Null covers two cases: no quest progression exists, or it has no current quest config. The quest
// getters below test this one pointer for both. It is fetched again on each call, so a change of
// quest between two events is picked up.
const QuestConfig* CurrentQuest() {
  auto* progression = CurrentQuestProgression();
  return progression ? progression->GetCurrentQuestConfig() : nullptr;
}
QuestProgressData* CurrentProgress() {
  auto* progression = CurrentQuestProgression();
  return progression ? progression->GetCurrentQuestProgression() : nullptr;
}
// The section being fought, as the component its object holds.
LevelSection* ActiveSection() {
  // The active battle and its LevelSection are two components on the same game object. The result
  // is null without an active battle, and also when that object carries no LevelSection, so
  // callers need one check.
  BattleSection* active = BattleSection::Active();
  return active ? active->gameObject().GetComponent<LevelSection>() : nullptr;
}
}  // namespace

// Runs the same withdrawal as OnDestroy, so an object deleted without that callback still asks to
// be unregistered before its memory goes. When the callback did run, Unregister is called a second
// time for each service. Inside a destructor the call resolves to this class's own OnDestroy, not
// to an override further down.
AnalyticsGameContextLink::~AnalyticsGameContextLink() { OnDestroy(); }

// The same object is registered once under each interface it implements, since consumers look it
// up by interface type. A registration added here needs its counterpart in OnDestroy, or the
// locator could keep a pointer to a dead object.
void AnalyticsGameContextLink::Awake() {
  Service<Analytics::AnalyticsGameContext>::Register(this, true);
  Service<Analytics::AnalyticsStatisticsSource>::Register(this, true);
  Service<AdSessionClock>::Register(this, true);
}

void AnalyticsGameContextLink::OnDestroy() {
  Service<Analytics::AnalyticsGameContext>::Unregister(this);
  Service<Analytics::AnalyticsStatisticsSource>::Unregister(this);
  Service<AdSessionClock>::Unregister(this);
}

namespace {
// Keeps the fraction of a second, because the duration is converted to double: 1500 ms after the
// epoch gives 1.5. The three clock getters below share this origin, so their results can be
// subtracted from one another.
double SecondsSinceEpoch(DateTime t) { return std::chrono::duration<double>(t - TimeService::EpochTime()).count(); }
}  // namespace

double AnalyticsGameContextLink::NowSeconds() const { return SecondsSinceEpoch(TimeService::TimeNow()); }
double AnalyticsGameContextLink::TimeAtEndGameSession() const {
  return SecondsSinceEpoch(TimeService::TimeAtEndGameSession);
}
double AnalyticsGameContextLink::TimeAtResumeGameSession() const {
  return SecondsSinceEpoch(TimeService::TimeAtResumeGameSession);
}

std::optional<std::string> AnalyticsGameContextLink::FirstTimeAppVersion() const {
  auto* service = Service<ProgressionService>::Get();
  auto* data = service ? service->PlayerData() : nullptr;
  if (!data || !data->PlayerGeneralData()) return {};
  return data->PlayerGeneralData()->FirstTimeAppVersion;
}

std::optional<float> AnalyticsGameContextLink::PlayerHealth() const {
  auto* hero = PlayerCharacter();
  if (!hero) return {};
  // Clamps first and rounds after, so the reported value is a whole number from 0 to 999999: a
  // health of -3.2 gives 0 and 41.6 gives 42.
  return std::round(std::clamp(hero->Health(), 0.0f, 999999.0f));
}

std::optional<int> AnalyticsGameContextLink::CharacterLevel() const {
  auto* hero = PlayerCharacter();
  auto* properties = hero ? hero->CharacterProperties() : nullptr;
  if (!properties) return {};
  return properties->CharacterLevel();
}

std::optional<Analytics::AnalyticsEnum> AnalyticsGameContextLink::GraphicsLevel() const {
  auto* graphics = Service<GraphicsController>::Get();
  if (!graphics) return {};
  static constexpr const char* cNames[] = {"Low", "Medium", "High", "Ultra"};
  // The clamp keeps the index inside the four names above, and the number sent always matches the
  // name: a quality value of 5 is reported as "Ultra" with 3. A new quality level needs both a new
  // name and a higher upper bound.
  const int level = std::clamp(static_cast<int>(graphics->GraphicsQualityLevel()), 0, 3);
  return Analytics::AnalyticsEnum{cNames[level], level};
}

std::optional<AnalyticsGameContextLink::Balances> AnalyticsGameContextLink::Currencies() const {
  auto* currency = Service<CurrencyService>::Get();
  if (!currency) return {};
  return Balances{currency->SoftCurrency(), currency->HardCurrency(), currency->StarCurrency()};
}

std::optional<std::string> AnalyticsGameContextLink::InQuest() const {
  if (!Service<ProgressionService>::Exists()) return {};
  auto* progression = CurrentQuestProgression();
  if (!progression) return std::string("false");
  return std::string(progression->IsInQuest() ? "True" : "False");
}

std::optional<AnalyticsGameContextLink::MaxStats> AnalyticsGameContextLink::CharacterMaxStats() const {
  auto* hero = PlayerCharacter();
  auto* properties = hero ? hero->CharacterProperties() : nullptr;
  // The progression service is tested for presence but not read; both figures come from the
  // character's properties. If either is missing, the whole pair is left out rather than half
  // filled.
  if (!Service<ProgressionService>::Exists() || !properties) return {};
  return MaxStats{properties->CharacterMaxAttack(), properties->CharacterMaxHealth()};
}

std::optional<std::string> AnalyticsGameContextLink::QuestID() const {
  const auto* quest = CurrentQuest();
  if (!quest) return {};
  return quest->ID;
}

std::optional<std::string> AnalyticsGameContextLink::QuestName() const {
  const auto* quest = CurrentQuest();
  if (!quest) return {};
  return quest->QuestName;
}

std::optional<int> AnalyticsGameContextLink::QuestNumber() const {
  const auto* quest = CurrentQuest();
  if (!quest) return {};
  return quest->QuestNumber();
}

std::optional<std::string> AnalyticsGameContextLink::LevelID() const {
  auto* progression = CurrentQuestProgression();
  const QuestLevelData* level = progression ? progression->GetCurrentQuestLevelData() : nullptr;
  if (!level) return {};
  return level->ID;
}

std::optional<int> AnalyticsGameContextLink::LevelInQuest() const {
  auto* progress = CurrentProgress();
  if (!progress) return {};
  return progress->CurrentLevel;
}

std::optional<int> AnalyticsGameContextLink::BattleInQuest() const {
  auto* progress = CurrentProgress();
  if (!progress) return {};
  return progress->CurrentBattle;
}

std::optional<std::string> AnalyticsGameContextLink::BattleSectionID() const {
  auto* section = ActiveSection();
  if (!section) return {};
  return section->UniqueID();
}

std::optional<std::string> AnalyticsGameContextLink::BattleType() const {
  auto* section = ActiveSection();
  if (!section) return {};
  // A section without a level part config still answers, with "none". The empty optional is kept
  // for having no active section at all, so the two situations stay distinguishable.
  if (!section->_levelPartConfig) return std::string("none");
  return EnumName(section->_levelPartConfig->BattleType);
}

std::optional<std::string> AnalyticsGameContextLink::LevelPart() const {
  auto* section = ActiveSection();
  if (!section) return {};
  // An empty config name is treated like a missing config, so an active section never reports a
  // blank string.
  if (!section->_levelPartConfig || section->_levelPartConfig->name().empty()) return std::string("none");
  return section->_levelPartConfig->name();
}

std::optional<int> AnalyticsGameContextLink::Turn() const {
  // Goes to the BattleSection directly instead of through ActiveSection, as the turn count lives
  // there; no LevelSection component is needed.
  auto* section = BattleSection::Active();
  if (!section) return {};
  return section->CurrentTurn();
}

std::optional<int> AnalyticsGameContextLink::CurrentHighScore() const {
  auto* service = Service<ProgressionService>::Get();
  // Reuses LevelID so that the score is looked up for the same level the event names. The optional
  // may be dereferenced below only because the next check has ruled out an empty one.
  const auto level = LevelID();
  if (!service || !level) return {};
  return service->GetHighScoreForLevel(*level);
}

std::optional<int> AnalyticsGameContextLink::Points() const {
  auto* progression = CurrentQuestProgression();
  if (!progression) return {};
  return progression->CurrentQuestLevelPoints();
}

std::optional<int> AnalyticsGameContextLink::StarsEarned() const {
  auto* progression = CurrentQuestProgression();
  if (!progression) return {};
  return progression->CurrentQuestLevelStars();
}

std::optional<int> AnalyticsGameContextLink::AverageFPS() const {
  auto* graphics = Service<GraphicsController>::Get();
  if (!graphics) return {};
  return graphics->AverageFPSOfTurn();
}

float AnalyticsGameContextLink::PercentageOfBricksBroken() const {
  auto* section = ActiveSection();
  auto* bricks = section ? section->Bricks() : nullptr;
  // Nothing to break counts as fully broken. This return also keeps the division below from
  // running with a list size of zero.
  if (!bricks || bricks->BricksInsideSection().empty()) return 100.0f;
  const auto& list = bricks->BricksInsideSection();
  // A null reference counts as broken along with a brick that is no longer alive. With 12 entries,
  // of which 1 is null and 2 are dead, the result is 3 * 100 / 12 = 25.
  const auto dead =
      std::count_if(list.begin(), list.end(), [](const engine::Ref<Brick>& b) { return !b || !b->Alive(); });
  return static_cast<float>(dead) * 100.0f / static_cast<float>(list.size());
}

Analytics::AnalyticsGameContext::TurnTally AnalyticsGameContextLink::ThisTurn() const {
  auto* hero = PlayerCharacter();
  auto* projectiles = hero ? hero->CharacterProjectiles() : nullptr;
  // The return type is not optional, so a missing character or projectile component yields a
  // default-built tally.
  if (!projectiles) return {};
  return TurnTally{projectiles->HitsThisTurn(), projectiles->DamageablesDestroyedThisTurn(),
                   projectiles->DamageDeltThisTurn()};
}

std::optional<float> AnalyticsGameContextLink::StartingHealth() const {
  auto* hero = PlayerCharacter();
  if (!hero) return {};
  return static_cast<float>(hero->StartingHealth());
}

std::optional<int> AnalyticsGameContextLink::RevivesDuringQuest() const {
  auto* progression = CurrentQuestProgression();
  if (!progression) return {};
  return progression->NumberOfTimesRevivedDuringQuest();
}

bool AnalyticsGameContextLink::InOverworld() const {
  auto* service = Service<ProgressionService>::Get();
  auto* data = service ? service->PlayerData() : nullptr;
  return data && data->PlayerGeneralData() && data->PlayerGeneralData()->InOverworld;
}

std::optional<std::string> AnalyticsGameContextLink::FurthestCompletedQuestID() const {
  auto* progression = CurrentQuestProgression();
  auto* finder = ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  if (!progression || !quests) return {};
  // The number counts completed quests: the furthest one sits one index below it.
  const int completed = progression->FurthestQuestCompleteNumber();
  // The check for a positive count keeps index -1 from being requested when no quest is complete.
  // With 3 completed, index 2 is looked up.
  const QuestConfig* quest = completed > 0 ? quests->GetQuestConfigFromIndex(completed - 1) : nullptr;
  if (!quest) return {};
  return quest->ID;
}

bool AnalyticsGameContextLink::IsBossLevel() const {
  auto* progression = CurrentQuestProgression();
  const QuestLevelData* level = progression ? progression->GetCurrentQuestLevelData() : nullptr;
  // False means either an ordinary level or no current level data; the caller cannot tell which
  // from this value.
  return level && level->IsBossLevel;
}

std::optional<std::string> AnalyticsGameContextLink::NewMetaQuestName() const {
  auto* progression = CurrentQuestProgression();
  // Takes its quest from a separate lookup on the progression, not from CurrentQuest, so this name
  // and QuestName need not agree.
  const QuestConfig* quest = progression ? progression->CurrentQuestConfigNewMeta() : nullptr;
  if (!quest) return {};
  return quest->QuestName;
}

std::optional<int> AnalyticsGameContextLink::CurrentLevelInQuestNewMeta() const {
  auto* progression = CurrentQuestProgression();
  if (!progression) return {};
  return progression->CurrentLevelInQuestNewMeta();
}

bool AnalyticsGameContextLink::CheckpointSystemAB() const {
  const auto* game = ConfigFinder::Game();
  return game && game->CheckpointSystemAB();
}

int AnalyticsGameContextLink::Level() const {
  auto* game = Service<GameController>::Get();
  // Zero stands in when no game controller is registered, as it does in the two counters below, so
  // it can also be a real count.
  return game ? game->Level() : 0;
}

int AnalyticsGameContextLink::SectionAttempts() const {
  auto* game = Service<GameController>::Get();
  return game ? game->SectionAttempts() : 0;
}

int AnalyticsGameContextLink::TotalFails() const {
  auto* game = Service<GameController>::Get();
  return game ? game->TotalFails() : 0;
}

}  // namespace Quenzo
