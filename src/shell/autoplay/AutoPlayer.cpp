#include "shell/autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Hittable.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/AbilityConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/SaveRecords.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/EquipmentGridRules.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/QuestFailedPrompt.h"
#include "shell/boot/LoadingController.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {

void AutoPlayer::Awake() {
  Damageable::OnAnyKilled.Subscribe(*this, [this](Damageable& d) { Killed(d); });
}

void AutoPlayer::Start() {
  if (auto* controller = Service<GameController>::Get()) {
    controller->OnTurnStarted.Subscribe(*this, [this] { TurnStarted(); });
    controller->OnTurnEnded.Subscribe(*this, [this] { TurnEnded(); });
    controller->OnBattleCompleted.Subscribe(*this, [this] { SectionWon(); });
  }
  if (auto* levels = Service<LevelController>::Get()) {
    levels->OnLevelEntered.Subscribe(*this, [this](PlayedLevel&) { LevelEntered(); });
    levels->OnLevelCompleted.Subscribe(
        *this, [this](const QuestConfig& quest, int level) { LevelCompleted(quest.QuestNumber(), level); });
    levels->OnTeleportedToOverworld.Subscribe(*this, [this](bool complete) { LeftForOverworld(complete); });
  }
}

Character* AutoPlayer::Hero() const {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

void AutoPlayer::Write(std::string line) {
  if (!_quiet) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
  _lines.push_back(std::move(line));
}

void AutoPlayer::Note(std::string line) {
  if (InQuestLevel())
    engine::Log::Info("[AutoPlayer] " + line);
  else
    Write(std::move(line));
}

namespace {
// The level the running quest goes on to, 0 outside one.
int LevelBetweenLevels() {
  auto* progression = CurrentQuestProgression();
  const auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
  return progress ? progress->CurrentLevel : 0;
}

// A page's Play that takes presses: its cutscene is over.
bool PlayButtonReady(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  return button && button->IsInteractable();
}
}  // namespace

bool AutoPlayer::InQuestLevel() const {
  auto* levels = Service<LevelController>::Get();
  auto* progression = CurrentQuestProgression();
  return levels && levels->ActiveLevel() && progression && progression->GetCurrentQuestProgression();
}

std::string AutoPlayer::QuestState() {
  auto* levels = Service<LevelController>::Get();
  auto* progression = CurrentQuestProgression();
  PlayedLevel* level = levels ? levels->ActiveLevel() : nullptr;
  auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
  const QuestConfig* quest = progression ? progression->GetCurrentQuestConfig() : nullptr;
  if (!level || !progress || !quest) return {};
  auto* currency = Service<CurrencyService>::Get();
  return fmt::format("quest {} level {}, parts hash {}, battles won {}, currency {}", quest->QuestNumber(),
                     progress->CurrentLevel, level->PartsHash(), progress->BattlesCompleteInLevel,
                     currency ? currency->SoftCurrency() : 0);
}

void AutoPlayer::LevelEntered() {
  _levelJustWon = false;
  _levelTurns = 0;
  _battleTurns = 0;
  _homeSince = -1;
  auto* progression = CurrentQuestProgression();
  auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
  if (progress) _seed = progress->QuestGenerationData.Seed;
}

bool AutoPlayer::EnteredNextQuest() {
  if (!_questComplete || _enteredNextQuest) return false;
  auto* progression = CurrentQuestProgression();
  const QuestConfig* quest = progression && progression->IsInQuest() ? progression->GetCurrentQuestConfig() : nullptr;
  if (!quest || quest->QuestNumber() <= _questNumberDone) return false;
  _enteredNextQuest = true;
  // The bot's game ends as the next quest begins: its first level is the next game's.
  Write(fmt::format("quest {} entered from the home", quest->QuestNumber()));
  _quitAt = engine::Time::unscaledTime();
  return true;
}

bool AutoPlayer::AtHome() const {
  auto* home = Service<HomeScreen>::Get();
  auto* loading = Service<LoadingController>::Get();
  auto* levels = Service<LevelController>::Get();
  return home && home->HomeShown() && !InQuestLevel() && (!loading || loading->LoadingCompleted()) &&
         !(levels && levels->IsLoading());
}

void AutoPlayer::HomeStep(float now) {
  if (_homeSince < 0) {
    _homeSince = now;
    engine::Log::Info("[AutoPlayer] home shows");
  }
  auto* progression = CurrentQuestProgression();
  const int next = progression ? progression->NextQuestNumber() : 1;
  if (_questComplete && progression && next > progression->TotalQuests()) {
    engine::Log::Info("[AutoPlayer] home: no quest after the last one");
    _quitAt = now + 0.3f;
    return;
  }
  // A quest just won is celebrated on its row first; the bot watches it.
  if (_questComplete && now - _homeSince < cHomeCelebrationSeconds) return;
  // A lesson's darkened screen takes no press but in its hole, so its pointer comes first.
  if (engine::GameObject* lesson = engine::GameObject::Find("ScreenTutorialViewModel");
      lesson && lesson->activeInHierarchy()) {
    _homeSince = now;
    if (now - _lastTap < 0.5f) return;
    _lastTap = now;
    if (FollowLessonPointer()) _followedLesson = true;
    return;
  }
  // The lesson ends on its own page: the bot goes back to the play tab it was on.
  if (_followedLesson) {
    if (now - _lastTap < 0.5f) return;
    _lastTap = now;
    _followedLesson = false;
    if (TapButton("TabButton-Play")) engine::Log::Info("[AutoPlayer] home: back to the play tab after the lesson");
    return;
  }
  // A chest bought in the store shows each of its items until the player continues.
  if (engine::GameObject::Find("ItemSelectionContinueButton")) {
    _homeSince = now;
    if (now - _lastTap < 0.5f) return;
    _lastTap = now;
    TakeChestOffer();
    return;
  }
  // Then what the quest brought in is spent, screen by screen, before the next quest.
  if (_questComplete && !_tour.Done()) {
    if (now - _lastTap < 0.5f) return;
    _lastTap = now;
    // The quest's loot is looked at first: its popup covers the home.
    if (TapButton("QuestLootCloseButton")) return;
    if (_tour.Act([this](const char* name) { return TapButton(name); }, now)) _homeSince = now;
    return;
  }
  if (now - _homeSince > cHomeGiveUpSeconds) {
    GiveUp(fmt::format("the home showed no way into quest {} after {:.0f} s", next, cHomeGiveUpSeconds));
    return;
  }
  if (now - _lastTap < 0.5f) return;
  // The loot of the quest just won is closed first: it covers the tab bar.
  if (!engine::GameObject::Find("QuestLootCloseButton") && WearStrongestStep()) {
    _lastTap = now;
    return;
  }
  if (TapButton("QuestLootCloseButton")) {
    engine::Log::Info("[AutoPlayer] home: the quest's loot seen");
  } else if (TapButton("QuestInfoPlayButton")) {
    engine::Log::Info(fmt::format("[AutoPlayer] home: quest {} begun from its information", next));
  } else if (TapButton(fmt::format("QuestRow-{}", next).c_str())) {
    engine::Log::Info(fmt::format("[AutoPlayer] home: quest {} chosen in the quest select", next));
  } else if (!TapButton("TabButton-Play")) {
    return;
  }
  _lastTap = now;
}

namespace {

// The unworn item the hero should wear next: of a type with nothing worn, or stronger than
// the worn one in both attack and health; the strongest such, by attack plus health.
std::string StrongestUnwornSeed(const CharacterEquipment& equipment) {
  auto* finder = ConfigFinder::Instance();
  const AllEquipmentConfig* catalogue = finder ? finder->AllEquipmentConfig() : nullptr;
  if (!catalogue) return {};
  std::string best;
  int bestScore = -1;
  const auto& worn = equipment.CurrentlyEquippedItems();
  for (const auto& item : equipment.OwnedEquipment()) {
    bool isWorn = false, typeWorn = false;
    for (const auto& w : worn) {
      if (w.EquipmentItemSeed == item.EquipmentItemSeed) isWorn = true;
      if (w.EquipmentType == item.EquipmentType) typeWorn = true;
    }
    if (isWorn || (typeWorn && !EquipmentGridRules::IsStrongerThanEquipped(item, worn, *catalogue))) continue;
    const int score =
        EquipmentGridRules::LevelledAttack(item, *catalogue) + EquipmentGridRules::LevelledHealth(item, *catalogue);
    if (score > bestScore) {
      bestScore = score;
      best = item.EquipmentItemSeed.value_or("");
    }
  }
  return best;
}

}  // namespace

bool AutoPlayer::FollowLessonPointer() {
  engine::GameObject* lesson = engine::GameObject::Find("ScreenTutorialViewModel");
  engine::Transform* pointer = lesson ? lesson->transform().Find("Pointer") : nullptr;
  engine::Transform* hole = lesson ? lesson->transform().Find("Mask") : nullptr;
  auto* rect = hole ? hole->GetComponent<engine::RectTransform>() : nullptr;
  if (!pointer || !pointer->gameObject().activeInHierarchy() || !rect) return false;
  const engine::Vector2 centre = rect->screenRect().center();
  Lift(centre);
  Press(centre, true);
  Lift(centre);
  _phase = Phase::Idle;
  engine::Log::Info("[AutoPlayer] home: followed the lesson's pointer");
  return true;
}

bool AutoPlayer::WearStrongestStep() {
  Character* hero = Hero();
  auto* equipment = hero ? hero->GetPart<CharacterEquipment>() : nullptr;
  if (!equipment || !equipment->Loaded() || _wearTries > 6) return false;
  switch (_wearStep) {
    case 0: {
      _wearSeed = StrongestUnwornSeed(*equipment);
      if (_wearSeed.empty()) return false;
      if (!TapButton("TabButton-Equipment")) {
        _wearTries = 99;
        return false;
      }
      ++_wearTries;
      _wearStep = 1;
      return true;
    }
    case 1:
      _wearStep = TapButton(("EquipmentSlot-" + _wearSeed).c_str()) ? 2 : 0;
      if (_wearStep == 0) ++_wearTries;
      return true;
    default:
      if (TapButton("EquipmentInfoEquipButton"))
        engine::Log::Info("[AutoPlayer] home: wore the strongest item " + _wearSeed + " from the equipment page");
      _wearStep = 0;
      return true;
  }
}

void AutoPlayer::LevelCompleted(int questNumber, int levelNumber) {
  int won = 0;
  auto* levels = Service<LevelController>::Get();
  if (PlayedLevel* level = levels ? levels->ActiveLevel() : nullptr)
    for (LevelSection* section : level->PlayedSections())
      if (section && section->GetLevelSectionData() && section->GetLevelSectionData()->IsBattle &&
          section->BattleComplete())
        ++won;
  ++_questLevels;
  Write(fmt::format("quest {} level {}: seed {}, battles won {}, turns {}", questNumber, levelNumber, _seed, won,
                    _levelTurns));
  _questNumberDone = questNumber;
  _levelJustWon = true;
}

void AutoPlayer::LeftForOverworld(bool questComplete) {
  if (questComplete) {
    _questComplete = true;
    Write(fmt::format("quest {} complete: {} levels, {} battles won, {} turns", _questNumberDone, _questLevels,
                      _questBattles, _questTurns));
    // With a home to go back to, the bot goes on into the next quest from there.
    if (Service<HomeScreen>::Exists()) return;
  } else if (std::exchange(_levelJustWon, false) && Service<HomeScreen>::Exists()) {
    // The new meta leaves for the overworld after every level: the next one begins there.
    Write(fmt::format("quest {} goes on from the overworld after {} levels", _questNumberDone, _questLevels));
    return;
  } else {
    Write(_fellIn.empty() ? "the quest was left before its end"
                          : "the hero fell in " + _fellIn + "; the quest was left before its end");
    _gaveUp = true;
  }
  _quitAt = engine::Time::unscaledTime() + 0.3f;
}

void AutoPlayer::GiveUp(std::string line) {
  if (_gaveUp) return;
  _gaveUp = true;
  Write(std::move(line));
  _quitAt = engine::Time::unscaledTime();
}

namespace {
// The special brick kinds standing on the board, by their catalogue ids, in name order.
std::string SpecialKindsOn(const BattleSection* board) {
  if (!board) return {};
  std::string out;
  for (const auto& id : board->SpecialBrickKindsLeft()) out += (out.empty() ? "" : ", ") + id;
  return out;
}
}  // namespace

void AutoPlayer::TurnStarted() {
  if (_battleTurns == 0 && InQuestLevel())
    if (const std::string kinds = SpecialKindsOn(BattleSection::Active()); !kinds.empty())
      Note("battle meets special bricks: " + kinds);
  ++_turn;
  ++_battleTurns;
  ++_levelTurns;
  ++_questTurns;
  _turnOpen = true;
  _killedThisTurn = 0;
  _firedThisTurn.clear();
}

void AutoPlayer::TurnEnded() {
  if (!_turnOpen) return;
  _turnOpen = false;
  Note(fmt::format("turn {}: balls fired {}, bricks killed {}, rows left {}", _turn, _firedThisTurn.size(),
                   _killedThisTurn, RowsLeft()));
  if (_battleTurns >= cMaxTurnsPerBattle && InQuestLevel()) {
    auto* progression = CurrentQuestProgression();
    auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
    GiveUp(fmt::format("battle {} of level {} not won after {} turns",
                       progress ? progress->BattlesCompleteInLevel + 1 : 0, progress ? progress->CurrentLevel : 0,
                       _battleTurns));
  }
}

void AutoPlayer::SectionWon() {
  if (InQuestLevel()) {
    ++_questBattles;
    Note(fmt::format("battle won in {} turns", _battleTurns));
    _battleTurns = 0;
    // The battle's end committed a checkpoint and tried to write it to disk.
    auto* service = Service<ProgressionService>::Get();
    if (service && service->LastSaveFailed())
      engine::Log::Error(
          fmt::format("[AutoPlayer] checkpoint at frame {} not saved: {}", engine::Time::frameCount(), QuestState()));
    else
      engine::Log::Info(
          fmt::format("[AutoPlayer] checkpoint at frame {}: {}", engine::Time::frameCount(), QuestState()));
    return;
  }
  if (_won) return;
  _won = true;
  Write(fmt::format("section won in {} turns", _turn));
  _wonAt = engine::Time::unscaledTime();
}

bool AutoPlayer::TakeSkillOffer() {
  engine::GameObject* screen = engine::GameObject::Find("SkillSelectionViewModel");
  if (!screen || !screen->activeInHierarchy()) {
    _skillPick = -1;
    return false;
  }
  if (_phase != Phase::Idle) Lift(_lastPoint);
  _phase = Phase::Idle;
  // A seeded pick among the three, drawn once an opening; the next one along when that reel
  // offers nothing.
  if (_skillPick < 0) _skillPick = static_cast<int>(_random() % 3);
  const int first = _skillPick;
  for (int k = 0; k < 3; ++k) {
    const std::string name = fmt::format("SkillOptionCell{}", (first + k) % 3);
    if (TapButton(name.c_str())) {
      engine::Log::Info("[AutoPlayer] took skill option " + std::to_string((first + k) % 3));
      _waitFrames = 30;
      break;
    }
  }
  return true;
}

bool AutoPlayer::TakeChestOffer() {
  auto shown = [](const char* name) {
    engine::GameObject* screen = engine::GameObject::Find(name);
    return screen && screen->activeInHierarchy();
  };
  if (shown("ItemSelectionViewModel")) {
    // A chest opened from the store shows its one item until the player continues.
    if (shown("ItemSelectionContinueButton") && TapButton("ItemSelectionContinueButton")) {
      engine::Log::Info("[AutoPlayer] continued past the chest's item");
      _waitFrames = 30;
    } else if (TapButton("ItemOptionCell0")) {
      engine::Log::Info("[AutoPlayer] took the chest's first offer");
      _waitFrames = 30;
    }
    return true;
  }
  if (shown("AwardStoreItemViewModel")) {
    if (TapButton("AwardClaimButton")) {
      engine::Log::Info("[AutoPlayer] claimed the gift box's award");
      _waitFrames = 30;
    }
    return true;
  }
  return false;
}

bool AutoPlayer::AnswerEncounter() {
  auto shown = [](const char* name) {
    engine::GameObject* screen = engine::GameObject::Find(name);
    return screen && screen->activeInHierarchy();
  };
  auto tap = [&](const char* button, const char* line) {
    if (!TapButton(button)) return false;
    engine::Log::Info(std::string("[AutoPlayer] ") + line);
    _waitFrames = 20;
    return true;
  };
  // A prize's award lies over the screen that gave it: it is claimed first.
  if (shown("AwardItemViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    tap("AwardItemClaimButton", "claimed the prize's award");
    return true;
  }
  if (shown("WheelOfFortuneViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    if (!tap("FreeSpinButton", "spun the prize wheel")) tap("WheelExitButton", "left the prize wheel");
    return true;
  }
  if (shown("DevilTradeOfferViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    // The devil's price is health the quest's battles need: the bot keeps it.
    tap("DevilDeclineButton", "declined the devil's offer");
    return true;
  }
  if (shown("MsMammetHealthViewModel") || shown("MsMammetAttackViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    if (!tap("FreeSipButton", "took the soup's free sip") && !tap("SoupRVButton", "took the soup's rewarded sip"))
      tap("SoupCloseButton", "left the soup trader");
    return true;
  }
  if (shown("MarketTraderSkillUpgradeViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    // Every choice on the first skill that still climbs, then on.
    for (int row = 0; row < 6; ++row)
      if (tap(fmt::format("SkillUpgradeButton{}", row).c_str(), "upgraded a skill at the trader")) return true;
    tap("SkillTraderCloseButton", "left the skill trader");
    return true;
  }
  if (shown("MarketTraderExchangeResourceViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    // The bag's keys open the quest's chests: the bot keeps them.
    tap("ExchangeCancelButton", "kept the bag at the trader");
    return true;
  }
  if (shown("AbilityAssignViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    tap("ClaimButton", "claimed the angel's ability");
    return true;
  }
  if (shown("OrbTraderViewModel")) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    // One orb when the coins cover it; a press the balance cannot pay would leave it open.
    const auto* currency = Service<CurrencyService>::Get();
    const GameConfig* game = ConfigFinder::Game();
    const int price = game ? game->CostPerOrb : GameConfig().CostPerOrb;
    if (!(currency && currency->SoftCurrency() >= price && tap("OrbPurchaseButton", "bought an orb at the orb trader")))
      tap("OrbCloseButton", "left the orb trader");
    return true;
  }
  return false;
}

bool AutoPlayer::UseAnOwnedAbility() {
  if (_abilityTurn == _turn) return false;
  _abilityTurn = _turn;
  Character* hero = Hero();
  auto* abilities = hero ? hero->GetPart<CharacterAbilities>() : nullptr;
  auto* projectiles = hero ? hero->CharacterProjectiles() : nullptr;
  if (!abilities || (projectiles && projectiles->HandHeldProjectile())) return false;
  // The board-clearing ones first; the held bomb last, as it takes the turn's volley.
  for (const char* id :
       {CharacterAbilities::cAbilityRocketClearRowConfigId, CharacterAbilities::cAbilityMagicAttackConfigId,
        CharacterAbilities::cAbilitySheildConfigId, CharacterAbilities::cBombAbilityID}) {
    for (const auto& [config, count] : abilities->_ownedAbilities) {
      if (!config || config->UniqueID != id || count < 1 || !abilities->CanCarryOut(*config)) continue;
      const std::string button = std::string("AbilityButton-") + id;
      if (!TapButton(button.c_str())) continue;
      engine::Log::Info(std::string("[AutoPlayer] used the ability ") + id);
      return true;
    }
  }
  return false;
}

bool AutoPlayer::AimingLessonShows() const {
  auto* tutorials = Service<TutorialService>::Get();
  Tutorial* active = tutorials ? tutorials->ActiveTutorial() : nullptr;
  if (!active || !active->TutorialRunning()) return false;
  return active->Type() == TutorialType::Aiming ||
         (tutorials->HeldAbilityTutorial() == active && tutorials->HeldAbilityTutorial()->HandShown());
}

bool AutoPlayer::HeldAbilityLessonWaits() const {
  auto* tutorials = Service<TutorialService>::Get();
  auto* held = tutorials ? tutorials->HeldAbilityTutorial() : nullptr;
  Character* hero = Hero();
  auto* projectiles = hero ? hero->CharacterProjectiles() : nullptr;
  return held && tutorials->ActiveTutorial() == held && held->TutorialRunning() && !held->HandShown() &&
         !(projectiles && projectiles->HandHeldProjectile());
}

bool AutoPlayer::TapButton(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
  if (!button || !rect || !button->IsInteractable()) return false;
  const engine::Vector2 centre = rect->screenRect().center();
  Lift(centre);  // a finger still down from the aim would make this no new press
  Press(centre, true);
  Lift(centre);
  // The finger has left the screen: the next run begins with a fresh push.
  _phase = Phase::Idle;
  return true;
}

void AutoPlayer::Killed(Damageable& damageable) {
  if (_turnOpen && damageable.CountsForBattle() && damageable.GetComponent<Brick>()) ++_killedThisTurn;
}

int AutoPlayer::RowsLeft() const {
  auto* section = BattleSection::Active();
  return section ? section->BrickRowsLeft() : 0;
}

engine::Vector3 AutoPlayer::AimAt(int index) const {
  const float step = 2 * cSpreadDegrees / static_cast<float>(cSweepAims - 1);
  const float degrees = -cSpreadDegrees + step * static_cast<float>(index);
  const float r = degrees * engine::Mathf::Deg2Rad;
  return {std::sin(r), 0, std::cos(r)};
}

engine::Vector2 AutoPlayer::ScreenPointFor(engine::Vector3 direction) const {
  auto* hero = Hero();
  auto* camera = engine::Camera::main();
  if (!hero || !camera) return {0, 0};
  engine::Vector3 ground = hero->transform().position() + direction * 4.0f;
  ground.y = 0;
  const engine::Vector3 screen = camera->WorldToScreenPoint(ground);
  return {screen.x, screen.y};
}

namespace {

Hittable* HittableHit(const engine::RaycastHit& hit);

// Where the aim's first ray would meet a wall, passing through bricks and enemies: the sweep
// looks for targets around that bend (the preview line itself now stops at the first brick).
std::optional<engine::Vector3> FirstWallBend(const AimingGuide& guide) {
  const auto* game = ConfigFinder::Game();
  const float radius = game ? game->ProjectileRadius : 0.75f;
  const int mask = game ? game->AimingRayLayerMask : engine::Physics::AllLayers;
  const engine::Vector3 d = guide.LastAimDirection();
  if (d.SqrMagnitude() < 1e-10f) return std::nullopt;
  std::array<engine::RaycastHit, AimingGuide::cSphereCastBufferSize> hits{};
  for (auto& entry : hits) entry.distance = 9999;
  const int count =
      engine::Physics::SphereCastNonAlloc(guide.transform().position(), radius, d, hits, AimingGuide::cMaxRayDistance,
                                          mask, engine::QueryTriggerInteraction::Ignore);
  std::stable_sort(hits.begin(), hits.end(),
                   [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
  for (int i = 0; i < count; ++i) {
    const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
    if (hit.point.SqrMagnitude() < 1e-10f || engine::Dot(d, hit.normal.Normalized()) > 0 || HittableHit(hit)) continue;
    return hit.point + hit.normal * radius;
  }
  return std::nullopt;
}

}  // namespace

// The row of the nearest target at the aim's first wall bend, in world z.
std::optional<float> AutoPlayer::PreviewTargetZ() const {
  auto* hero = Hero();
  auto* guide = hero ? hero->AimingGuide() : nullptr;
  auto* line = guide ? guide->_standardLineRenderer.Get() : nullptr;
  if (!line || line->positionCount() < 2) return std::nullopt;
  const std::optional<engine::Vector3> bend = FirstWallBend(*guide);
  if (!bend) return std::nullopt;
  const auto* game = ConfigFinder::Game();
  const float radius = (game ? game->ProjectileRadius : 0.25f) + 0.2f;
  // Enemies are targets as much as bricks are.
  const int mask = (1 << engine::LayerMask::NameToLayer("Brick")) | (1 << engine::LayerMask::NameToLayer("AI"));
  std::optional<float> nearest;
  for (auto* collider : engine::Physics::OverlapSphere(*bend, radius, mask))
    if (auto* target = collider->gameObject().GetComponent<Hittable>(); target && target->Alive()) {
      const float z = target->transform().position().z;
      if (!nearest || z < *nearest) nearest = z;
    }
  return nearest;
}

// Of the sweep's aims whose preview met a target, one meeting the row nearest the hero; any
// aim when none met one.
int AutoPlayer::NearestRowAim() {
  std::vector<int> nearest;
  float nearestZ = 0;
  for (const auto& [index, z] : _hits) {
    if (nearest.empty() || z < nearestZ - 0.5f) {
      nearest.assign(1, index);
      nearestZ = z;
    } else if (z < nearestZ + 0.5f) {
      nearest.push_back(index);
    }
  }
  return nearest.empty() ? static_cast<int>(_random() % cSweepAims)
                         : nearest[_random() % static_cast<unsigned>(nearest.size())];
}

namespace {

Hittable* HittableHit(const engine::RaycastHit& hit) {
  if (auto* body = hit.rigidbody())
    if (auto* h = body->GetComponent<Hittable>()) return h;
  return hit.collider ? hit.collider->GetComponent<Hittable>() : nullptr;
}

// The face of a cell a ball meets: bricks and enemies fill their cells.
engine::Vector3 CellFace(engine::Vector3 normal) {
  return std::abs(normal.x) >= std::abs(normal.z) ? engine::Vector3{normal.x > 0 ? 1.0f : -1.0f, 0, 0}
                                                  : engine::Vector3{0, 0, normal.z > 0 ? 1.0f : -1.0f};
}

}  // namespace

// Follows the volley along `direction` ball by ball, as the preview line would bounce it,
// with the health each ball takes off; a ball passes through what the balls before it
// broke. The row nearest the hero strikes next turn for the health it keeps, so damage
// there counts most.
float AutoPlayer::ScoreVolley(engine::Vector3 direction) const {
  auto* hero = Hero();
  auto* projectiles = hero ? hero->CharacterProjectiles() : nullptr;
  auto* trigger = hero ? hero->ActiveAimingTrigger() : nullptr;
  if (!projectiles || !trigger || projectiles->EquipedProjectiles().empty()) return 0;
  const Projectile* ball = projectiles->EquipedProjectiles().front().Get();
  const auto* game = ConfigFinder::Game();
  const float radius = game ? game->ProjectileRadius : 0.75f;
  const int mask = game ? game->AimingRayLayerMask : engine::Physics::AllLayers;
  const float lineZ = trigger->transform().position().z;
  const engine::Vector3 origin = hero->transform().position() + engine::Vector3(0, 0.5f, 0);
  const int balls = static_cast<int>(projectiles->EquipedProjectiles().size());

  // Health each target keeps, in the order the balls met them: the score is a float sum, and
  // an order that followed addresses would pick another volley from run to run.
  std::vector<std::pair<Hittable*, float>> left;
  auto keeps = [&left](Hittable* h) {
    return std::find_if(left.begin(), left.end(), [h](const auto& entry) { return entry.first == h; });
  };
  for (int b = 0; b < balls; ++b) {
    engine::Vector3 at = origin, d = direction.Normalized();
    for (int bounce = 0; bounce < 24; ++bounce) {
      auto hits = engine::Physics::SphereCastAll(at, radius, d, 80, mask, engine::QueryTriggerInteraction::Ignore);
      std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.distance < y.distance; });
      const engine::RaycastHit* met = nullptr;
      Hittable* target = nullptr;
      for (const auto& hit : hits) {
        if (hit.distance < 1e-4f || engine::Dot(d, hit.normal) > 0) continue;
        Hittable* h = HittableHit(hit);
        if (h) {
          if (!h->Alive()) continue;
          auto it = keeps(h);
          if (it != left.end() && it->second <= 0) continue;
        }
        met = &hit;
        target = h;
        break;
      }
      if (!met) break;
      // Back over the line: the ball is home.
      if (d.z < 0 && met->point.z < lineZ) break;
      if (target) {
        auto it = keeps(target);
        if (it == left.end()) it = left.insert(left.end(), {target, target->Health()});
        it->second -= ball ? ball->PreviewHitDamage(target) : 10.0f;
        d = BounceRule::ReflectOffHorizontal(d, CellFace(met->normal));
      } else {
        d = BounceRule::ReflectOffHorizontal(d, met->normal);
      }
      at = met->point + met->normal * 0.01f;
      if (d.SqrMagnitude() < 1e-6f) break;
      d = d.Normalized();
    }
  }
  if (left.empty()) return 0;
  float nearestZ = 1e9f;
  for (const auto& [target, health] : left) nearestZ = std::min(nearestZ, target->transform().position().z);
  float score = 0;
  for (const auto& [target, health] : left) {
    const float dealt = target->Health() - std::max(0.0f, health);
    score += dealt * (target->transform().position().z < nearestZ + 0.5f ? 10.0f : 1.0f);
  }
  return score;
}

void AutoPlayer::Press(engine::Vector2 screen, bool down) {
  engine::InputState state;
  state.mousePosition = screen;
  state.mouseButtons[0] = down;
  engine::World::Current().Get<engine::InputSystem>().Push(state);
  _lastPoint = screen;
}

void AutoPlayer::Lift(engine::Vector2 screen) { Press(screen, false); }

void AutoPlayer::Update() {
  if (_everyFrame) _everyFrame();
  auto& input = engine::World::Current().Get<engine::InputSystem>();
  const float now = engine::Time::unscaledTime();
  if (_quitAt >= 0) {
    if (now >= _quitAt) engine::Application::Quit();
    return;
  }
  if (EnteredNextQuest()) return;
  // A popup between the quest and the home (the hero's level-up) is closed as a player would.
  if (!InQuestLevel() && input.queued() == 0 && now - _lastTap > 0.5f && TapButton("ContinueButton")) {
    _lastTap = now;
    return;
  }
  // The overworld between two levels: on into the next one by its Play; before an even
  // level by way of the overworld page, so both pages are played through.
  const int nextLevel = LevelBetweenLevels();
  const bool evenLevel = nextLevel > 0 && nextLevel % 2 == 0;
  if (input.queued() == 0 && now - _lastTap > 0.5f && evenLevel && PlayButtonReady("LevelSelectPlayButton") &&
      TapButton("LevelSelectCloseButton")) {
    _lastTap = now;
    return;
  }
  if (input.queued() == 0 && now - _lastTap > 0.5f &&
      (TapButton("LevelSelectPlayButton") || TapButton("OverworldPlayButton"))) {
    _lastTap = now;
    auto* progression = CurrentQuestProgression();
    const QuestConfig* quest = progression ? progression->GetCurrentQuestConfig() : nullptr;
    const auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
    if (quest && progress)
      Write(fmt::format("overworld: on to level {} of quest {}", progress->CurrentLevel, quest->QuestNumber()));
    return;
  }
  if (AtHome()) {
    HomeStep(now);
    return;
  }
  if (_won) {
    // Through the level's end screen, as a player would; a game without one just ends.
    if (input.queued() == 0 && TapButton("ContinueButton")) _quitAt = now + 0.3f;
    if (_quitAt < 0 && now - _wonAt > 20) _quitAt = now;
    return;
  }
  if (!_resumeNoted && InQuestLevel()) {
    auto* levels = Service<LevelController>::Get();
    auto* loading = Service<LoadingController>::Get();
    if (!levels->IsLoading() && (!loading || loading->LoadingCompleted())) {
      _resumeNoted = true;
      engine::Log::Info("[AutoPlayer] playing from: " + QuestState());
      if (_playingOnFromSave) Write("playing on from the save: " + QuestState());
    }
  }
  // The level-complete screen of the exit gate: on to the next level (the new meta's
  // screen is left by declining its doubled reward).
  if (input.queued() == 0 && now - _lastTap > 0.5f && InQuestLevel() &&
      (TapButton("ContinueButton") || TapButton("NoThanksButton"))) {
    _lastTap = now;
    return;
  }
  if (input.queued() > 0) return;
  if (_waitFrames > 0) {
    --_waitFrames;
    return;
  }
  if (AnswerEncounter()) return;
  if (TakeSkillOffer()) return;
  if (TakeChestOffer()) return;
  auto* hero = Hero();
  if (hero) {
    for (const auto& ball : hero->CharacterProjectiles()->EquipedProjectiles())
      if (ball && ball->IsTraveling()) _firedThisTurn.insert(ball.Get());
  }
  if (hero && hero->HasFiredBalls()) {
    const float gameNow = engine::Time::time();
    if (_volleyFiredAt < 0) _volleyFiredAt = gameNow;
    if (gameNow - _volleyFiredAt > cRecallAfterSeconds && TapButton("ReturnBallsButton")) {
      engine::Log::Info(
          fmt::format("[AutoPlayer] recalled a volley still in flight after {0:.0f} s", gameNow - _volleyFiredAt));
      _volleyFiredAt = gameNow;
      _waitFrames = 2;
      return;
    }
  } else {
    _volleyFiredAt = -1;
  }

  if (auto* prompt = Service<FlowScreens>::Get(); prompt && hero && !hero->Alive()) {
    if (_fellIn.empty() && InQuestLevel()) {
      auto* progression = CurrentQuestProgression();
      auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
      _fellIn = fmt::format("battle {} of level {}", progress ? progress->BattlesCompleteInLevel + 1 : 0,
                            progress ? progress->CurrentLevel : 0);
    }
    // The bare prompt stands in only where no screen set took the flow's screens over.
    QuestFailedPrompt* failed = Service<QuestFailedPrompt>::Get();
    if (failed && static_cast<FlowScreens*>(failed) != prompt) failed = nullptr;
    if (failed && failed->Shown()) {
      const engine::Vector2 button = failed->ReviveButton().Centre();
      Press(button, true);
      Lift(button);
      _phase = Phase::Idle;
      _waitFrames = 2;
    } else if (!failed && (TapButton("ReviveButton") || TapButton("GiveUpButton"))) {
      _phase = Phase::Idle;
      _waitFrames = 30;
    }
    return;
  }
  // While the game runs the hero somewhere the finger is off the screen; once it hands the
  // hero back, a fresh push steers it.
  if (hero && hero->HasMovementOverride()) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    return;
  }
  // Running: a finger pushed up the screen steers the hero forward to the aim line.
  if (hero && hero->Alive() && hero->GetCharacterMode() == CharacterMode::Running) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (_phase != Phase::Running) {
      Press({w * 0.5f, h * 0.2f}, true);
      Press({w * 0.5f, h * 0.35f}, true);
      _phase = Phase::Running;
      _runFrom = hero->transform().position();
      _runStillSince = now;
    }
    if (engine::Distance(hero->transform().position(), _runFrom) > cStillDistance) {
      _runFrom = hero->transform().position();
      _runStillSince = now;
    } else if (now - _runStillSince > cStillSeconds) {
      Lift(_lastPoint);
      _phase = Phase::Idle;
      _waitFrames = 1;
      return;
    }
    Press({w * 0.5f, h * 0.5f}, true);
    return;
  }
  if (_phase == Phase::Running) {
    Lift(_lastPoint);
    _phase = Phase::Idle;
    _waitFrames = 1;
    return;
  }
  const bool canAim = hero && hero->GetCharacterMode() == CharacterMode::Aiming && !hero->WaitingForPlayerTurn() &&
                      !hero->HasFiredBalls() && !hero->IsFiringBalls();
  if (!canAim) {
    if (_phase != Phase::Idle) Lift(_lastPoint);
    _phase = Phase::Idle;
    return;
  }
  // A lesson's hand is watched for a moment before the finger answers it.
  if (_phase == Phase::Idle && AimingLessonShows()) {
    if (_lessonSince < 0) _lessonSince = now;
    if (now - _lessonSince < cWatchLessonSeconds) return;
  } else {
    _lessonSince = -1;
  }
  // The held-ability lesson darkens all but the bomb's button: the finger takes the bomb.
  // Once a turn, as the bot's own abilities: a lesson with no usable button takes no more.
  if (_phase == Phase::Idle && _abilityTurn != _turn && HeldAbilityLessonWaits() &&
      TapButton((std::string("AbilityButton-") + CharacterAbilities::cBombAbilityID).c_str())) {
    _abilityTurn = _turn;
    engine::Log::Info("[AutoPlayer] took the bomb the lesson shows");
    _waitFrames = 30;
    return;
  }
  switch (_phase) {
    case Phase::Idle:
      if (UseAnOwnedAbility()) {
        _waitFrames = 30;
        break;
      }
      _hits.clear();
      _sweepIndex = 0;
      Press(ScreenPointFor(AimAt(0)), true);
      _phase = Phase::Sweeping;
      _waitFrames = 1;
      break;
    case Phase::Sweeping:
      if (auto z = PreviewTargetZ()) _hits.push_back({_sweepIndex, *z});
      if (++_sweepIndex < cSweepAims) {
        Press(ScreenPointFor(AimAt(_sweepIndex)), true);
        _waitFrames = 1;
        break;
      }
      {
        // The bot follows the volley of each aim of a finer spread and takes the one that
        // does the most; when none meets anything it can follow, an aim of the sweep whose
        // preview met the row nearest the hero, which strikes first.
        engine::Vector3 aim = AimAt(NearestRowAim());
        float bestTraced = 0;
        for (int i = 0; i < cTracedAims; ++i) {
          const float degrees = -cSpreadDegrees + 2 * cSpreadDegrees * static_cast<float>(i) / (cTracedAims - 1);
          const float r = degrees * engine::Mathf::Deg2Rad;
          const engine::Vector3 direction{std::sin(r), 0, std::cos(r)};
          if (const float score = ScoreVolley(direction); score > bestTraced) {
            bestTraced = score;
            aim = direction;
          }
        }
        const engine::Vector2 point = ScreenPointFor(aim);
        Press(point, true);
        Press(point, true);
        Lift(point);
        _phase = Phase::Releasing;
        _waitFrames = 2;
      }
      break;
    case Phase::Releasing:
    case Phase::Running:
      _phase = Phase::Idle;
      break;
  }
}

}  // namespace Quenzo
