/*
 * Keeps the character's balls from their making until they come back from a volley. An equipped
 * ball is entered in the ordered list and in the group of its skill, and is handed to the
 * backpack; adding and removing must keep these in step. Its configuration has to be set before it
 * is equipped, since the group is found through it. Spawned balls in play and the hand-held ball
 * are tracked apart from that list. When a volley ends the balls are called back, and the turn's
 * totals are cleared separately.
 */
#include "combat/CharacterProjectiles.h"

#include <algorithm>
#include <cmath>

#include "combat/BackPackStack.h"
#include "combat/BattleBoard.h"
#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/ComboAttack.h"
#include "combat/GameFlow.h"
#include "combat/PlayerCards.h"
#include "combat/Projectile.h"
#include "combat/SplitterBallv2.h"
#include "config/AllSkillsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

std::string SkillIDOf(const Projectile& ball) {
  auto* config = ball.ProjectilesConfig();
  auto* skill = config ? config->SkillConfig() : nullptr;
  return skill ? skill->UniqueID : std::string();
}

}  // namespace

void CharacterProjectiles::Init(Character& character) {
  _character = &character;
  _gameFlow = Service<GameFlow>::Get();
}

bool CharacterProjectiles::AddNewSkillsToBottomOfStack() const {
  auto* game = ConfigFinder::Game();
  return game && game->AddNewSkillsToBottomOfStack();
}

// Returns null for a skill that has had no ball since the groups were last cleared. A skill whose
// balls were all removed one by one still has its entry and gives an empty group.
const std::vector<engine::Ref<Projectile>>* CharacterProjectiles::GroupOf(const std::string& skillID) const {
  auto it = _equippedProjectilesGroupedBySkillConfigID.find(skillID);
  return it == _equippedProjectilesGroupedBySkillConfigID.end() ? nullptr : &it->second;
}

bool CharacterProjectiles::ProjectilesCharged() const {
  return std::any_of(_equipedProjectiles.begin(), _equipedProjectiles.end(),
                     [](const engine::Ref<Projectile>& p) { return p && p->IsCharged(); });
}

int CharacterProjectiles::TotalPointsThisTurn() const {
  // The damage is rounded up before multiplying: 3 destroyed with 10.2 damage make 3 * 11 = 33
  // points.
  return _damagablesDestroyedThisTurn * static_cast<int>(std::ceil(_damageDeltThisTurn));
}

int CharacterProjectiles::TotalPointsThisTurnNewMetaMode() const {
  // Here the product is rounded down at the end: 250 damage with 3 combo hits gives 7.5 and so 7
  // points. Without a combo hit the result is 0.
  return static_cast<int>(std::floor(_damageDeltThisTurn * 0.01f * static_cast<float>(_comboHitsThisTurnNewMetaMode)));
}

// ---------------------------------------------------------------- equipping

Projectile* CharacterProjectiles::MakeBall(const std::shared_ptr<ProjectileConfig>& config) {
  // The callers have already ruled out a null configuration. The new ball does not have it yet;
  // they set it themselves.
  auto* go = config->Prefab.empty() ? nullptr : config->Prefab.Instantiate();
  auto* ball = go ? go->GetComponent<Projectile>() : nullptr;
  if (!ball) {
    engine::Log::Error("[CharacterProjectiles] Projectile prefab '" + config->Prefab.name + "' has no ball on it.");
    // An object without the ball component would belong to nobody, so it is destroyed before
    // giving up.
    if (go) engine::Destroy(go);
    return nullptr;
  }
  return ball;
}

void CharacterProjectiles::Equip(Projectile& ball, bool atBottom) {
  // The front of the list is the bottom of the stack and the back is its top.
  if (atBottom)
    _equipedProjectiles.insert(_equipedProjectiles.begin(), engine::Ref<Projectile>(&ball));
  else
    _equipedProjectiles.emplace_back(&ball);
  if (auto* character = _character.Get()) ball.SetOwner(*character);
  ball.SetTimeFirstEquipped(static_cast<int>(engine::Time::time()));
  if (auto* character = _character.Get())
    if (auto* backpack = character->CharacterBackPack()) backpack->AddToBackPack(ball, false);
  // Files the ball under the skill it has now, creating the group on its first ball.
  _equippedProjectilesGroupedBySkillConfigID[SkillIDOf(ball)].emplace_back(&ball);
}

void CharacterProjectiles::AddProjectileFromIDToEquipedProjectiles(const std::string& skillID, int level) {
  std::shared_ptr<ProjectileConfig> config;
  // The cast also gives null when the id belongs to a skill element that is not a ball, which then
  // ends in the same error as an unknown id.
  if (auto* skills = ConfigFinder::Skills())
    config = std::dynamic_pointer_cast<ProjectileConfig>(skills->GetSkillElementConfigLevelFromID(skillID, level));
  if (!config) {
    engine::Log::Error("[CharacterProjectiles] Projectile config is null/missing.");
    return;
  }
  Projectile* ball = MakeBall(config);
  if (!ball) return;
  ball->SetProjectileConfig(config);
  Equip(*ball, AddNewSkillsToBottomOfStack());
}

void CharacterProjectiles::AddProjectileFromSkillElementToEquippedProjectilesNewMetaMode(
    const std::shared_ptr<SkillElement>& element) {
  auto config = std::dynamic_pointer_cast<ProjectileConfig>(element);
  if (!config) {
    engine::Log::Error("[CharacterProjectiles] Projectile config is null/missing.");
    return;
  }
  Projectile* ball = MakeBall(config);
  if (!ball) return;
  // The card is found through the configuration's skill, so the configuration goes first.
  ball->SetProjectileConfig(config);
  ball->Init(nullptr, true);
  Equip(*ball, AddNewSkillsToBottomOfStack());
}

void CharacterProjectiles::UpgradeProjectiles(const std::string& skillID,
                                              const std::shared_ptr<ProjectileConfig>& next) {
  auto it = _equippedProjectilesGroupedBySkillConfigID.find(skillID);
  if (it == _equippedProjectilesGroupedBySkillConfigID.end() || !next) return;
  auto group = it->second;
  int current = 0;
  // The old quantity has to be read before the loop below replaces the configurations, or the
  // difference would come out as 0. Going from 2 balls to 3 adds one; an equal or smaller quantity
  // adds none and removes none.
  if (!group.empty() && group.front() && group.front()->ProjectilesConfig())
    current = group.front()->ProjectilesConfig()->QuantityAtLevel;
  for (auto& ball : group)
    if (ball) ball->SetProjectileConfig(next);
  auto* character = _character.Get();
  for (int i = 0; i < next->QuantityAtLevel - current; ++i) {
    AddProjectileFromIDToEquipedProjectiles(skillID, next->ItemLevel);
    // The character is told of the added balls only, not of those that just changed level.
    if (character) character->SkillBallAdded(next->SkillConfig(), next->ItemLevel);
  }
}

void CharacterProjectiles::GiveAmountOfProjectilesToPlayer(const std::string& skillID, int level, int count) {
  engine::Log::Info("GiveAmountOfProjectilesToPlayer: Projectile '" + skillID + "' and quantity '" +
                    std::to_string(count) + "'");
  for (int i = 0; i < count; ++i) AddProjectileFromIDToEquipedProjectiles(skillID, level);
  // Balls put in at the bottom reach the backpack after the ones above them. With A held, adding B
  // and then C makes the list C, B, A while the backpack received A, B, C, so it is refilled from
  // the list.
  if (AddNewSkillsToBottomOfStack()) ReorganiseProjectilesInBackpack();
}

void CharacterProjectiles::ReorganiseProjectilesInBackpack() {
  auto* character = _character.Get();
  auto* backpack = character ? character->CharacterBackPack() : nullptr;
  if (!backpack) return;
  // Removal is finished before anything is added, so that the second loop fills the stack purely
  // in list order, bottom first.
  for (auto& ball : _equipedProjectiles)
    if (ball && ball->InBackPack()) backpack->RemoveFromBackPack(*ball);
  for (auto& ball : _equipedProjectiles)
    if (ball) backpack->AddToBackPack(*ball, false);
}

void CharacterProjectiles::AddProjectileFromGroundToBackpack(Projectile& projectile) {
  auto* character = _character.Get();
  // A ball that already has an owner is ignored, so touching it again cannot enter it twice.
  if (!character || !character->IsPlayer() || projectile.IsOwned()) return;
  // A ball from the ground goes on top whatever the setting for new skills says, and unlike Equip
  // it enters the backpack animated.
  _equipedProjectiles.emplace_back(&projectile);
  projectile.SetOwner(*character);
  if (auto* backpack = character->CharacterBackPack()) backpack->AddToBackPack(projectile, true);
  _equippedProjectilesGroupedBySkillConfigID[SkillIDOf(projectile)].emplace_back(&projectile);
  if (projectile.ProjectilesConfig())
    character->SkillBallAdded(projectile.ProjectilesConfig()->SkillConfig(), projectile.ProjectilesConfig()->ItemLevel);
}

void CharacterProjectiles::AddProjectileFromConfigToHands(const std::shared_ptr<ProjectileConfig>& config) {
  if (!config) return;
  Projectile* ball = MakeBall(config);
  if (!ball) return;
  ball->SetProjectileConfig(config);
  ball->SetIfProjectileCanCollect(false);
  // The ball in the hand joins neither the equipped list nor a group, so the loops over equipped
  // balls pass it by.
  _handHeldProjectile = ball;
  auto* character = _character.Get();
  if (auto* holder = character ? character->HeldProjectileTransform() : nullptr) {
    ball->transform().SetParent(holder, false);
    ball->transform().SetLocalPosition(engine::Vector3::zero);
  }
  // The full scale is read before shrinking, as it is the target of the tween: the ball grows from
  // a tenth to full size in 0.2 seconds, overshooting slightly at the end.
  const engine::Vector3 scale = ball->transform().localScale();
  ball->transform().SetLocalScale(scale * 0.1f);
  engine::Tween::Scale(ball->transform(), scale, 0.2f).SetEase(engine::Ease::OutBack);
  ball->PlayAppearVFX();
}

void CharacterProjectiles::RemoveProjectileFromPlayer(Projectile& projectile) {
  auto it = std::find_if(_equipedProjectiles.begin(), _equipedProjectiles.end(),
                         [&](const engine::Ref<Projectile>& p) { return p.Is(&projectile); });
  if (it != _equipedProjectiles.end()) {
    _equipedProjectiles.erase(it);
    // Every group is searched instead of only that of the ball's present skill, so a ball whose
    // configuration changed since it was filed is still found.
    for (auto& [id, group] : _equippedProjectilesGroupedBySkillConfigID)
      std::erase_if(group, [&](const engine::Ref<Projectile>& p) { return p.Is(&projectile); });
    auto* character = _character.Get();
    if (auto* backpack = character ? character->CharacterBackPack() : nullptr) backpack->RemoveFromBackPack(projectile);
  } else if (_handHeldProjectile.Is(&projectile)) {
    _handHeldProjectile.Reset();
  } else {
    engine::Log::Error("[CharacterProjectiles] Player doesn't seem to own this projectile you're trying to remove..");
  }
}

// The backpack's stack is emptied as a whole, not ball by ball. The hand-held ball and the spawned
// balls in play are left as they are.
void CharacterProjectiles::RemoveAndDestoryAllProjectilesFromPlayer() {
  for (auto& ball : _equipedProjectiles)
    if (ball) engine::Destroy(&ball->gameObject());
  _equipedProjectiles.clear();
  _equippedProjectilesGroupedBySkillConfigID.clear();
  auto* character = _character.Get();
  auto* backpack = character ? character->CharacterBackPack() : nullptr;
  if (auto* stack = backpack ? backpack->ProjectileStack() : nullptr) stack->RemoveAllProjectilesFromStack();
}

void CharacterProjectiles::AddSpawnedProjectileInPlay(Projectile& projectile) {
  // Adding the same ball again changes nothing, so one entry stands for one ball.
  for (auto& p : _spawnedProjectilesInPlay)
    if (p.Is(&projectile)) return;
  _spawnedProjectilesInPlay.emplace_back(&projectile);
}

void CharacterProjectiles::RemoveFromSpawnedProjectileInPlay(Projectile& projectile) {
  std::erase_if(_spawnedProjectilesInPlay, [&](const engine::Ref<Projectile>& p) { return p.Is(&projectile); });
}

// ---------------------------------------------------------------- the volley's end

void CharacterProjectiles::ReturnProjectilesToPlayer() {
  if (auto* controller = _gameFlow.Get()) controller->SetTimeScale(1);
  auto* character = _character.Get();
  // Firing is stopped before the balls are called back, so that the routine does not go on
  // launching while they return.
  if (character) character->StopFiringIfDoingFiringRoutine();
  // Loops over a copy, so a ball that joins or leaves the equipped list during these calls does
  // not disturb the loop.
  const auto equipped = _equipedProjectiles;
  for (auto& ref : equipped) {
    Projectile* ball = ref.Get();
    if (!ball || ball->InBackPack() || ball->IsMultipliedClone()) continue;
    ball->MakeDynamicCollectable();
    ball->ReturnToPlayer();
  }
  // Despawning a clone may take entries out of this very list, hence the walk from the back and
  // the second bounds check. If 5 entries shrink to 2 during the first call, indexes 3 and 2 are
  // skipped and the loop goes on at 1.
  for (size_t i = _spawnedProjectilesInPlay.size(); i-- > 0;) {
    if (i >= _spawnedProjectilesInPlay.size()) continue;
    Projectile* clone = _spawnedProjectilesInPlay[i].Get();
    if (clone)
      clone->DespawnClonedBall(true);
    else
      _spawnedProjectilesInPlay.erase(_spawnedProjectilesInPlay.begin() + static_cast<std::ptrdiff_t>(i));
  }
  auto* board = Service<BattleBoard>::Get();
  // The character hears of the returned volley only while a board exists and its battle is still
  // going on.
  if (board && !board->IsBattleComplete() && character) character->VolleyReturned();
}

void CharacterProjectiles::StopProjectilesThenReturnToPlayer() {
  for (auto& ball : _equipedProjectiles)
    if (ball) ball->MakeDynamicCollectable();
  StartRoutine(WaitOneFrameRoutine());
}

engine::Routine CharacterProjectiles::WaitOneFrameRoutine() { co_await engine::NextFrame{}; }

void CharacterProjectiles::DropProjectilesOnDeath(float delay) { StartRoutine(DropOnDeathRoutine(delay)); }

engine::Routine CharacterProjectiles::DropOnDeathRoutine(float delay) {
  co_await engine::WaitForSeconds(delay);
  auto* character = _character.Get();
  auto* backpack = character ? character->CharacterBackPack() : nullptr;
  // Copied after the delay, so balls equipped in the meantime fall too. They stay in the equipped
  // list, which is where ReturnProjectilesToPlayer finds them after a revival.
  const auto equipped = _equipedProjectiles;
  for (auto& ref : equipped) {
    Projectile* ball = ref.Get();
    if (!ball) continue;
    // The ball leaves the backpack and its parent before the physics takes over; otherwise it
    // would go on following the character.
    if (backpack) backpack->RemoveFromBackPack(*ball);
    ball->transform().SetParent(nullptr, true);
    ball->MakeDynamicAndAddForce(engine::Vector3::zero, engine::Vector3::zero, 0.15f, 0.1f);
  }
}

void CharacterProjectiles::SetProjectilesAsCharged(bool charged) {
  for (auto& ball : _equipedProjectiles)
    if (ball) ball->SetAsCharged(charged);
}

void CharacterProjectiles::IncrementDamageablesDestroyed() {
  ++_damagablesDestroyedThisTurn;
  auto* character = _character.Get();
  if (character) character->DamageableDestroyed();
}

void CharacterProjectiles::ResetProjectileDamageDelt() {
  // The hit counts are not cleared here: FixedUpdate works them out again from the balls, whose
  // own turn counters are reset below.
  _damageDeltThisTurn = 0;
  _damagablesDestroyedThisTurn = 0;
  // The turn's combo starts again from its first threshold.
  if (auto* combo = GetComponent<ComboAttack>()) combo->Reset();
  // And each ball may split once more in the splitter skill's count mode.
  if (auto* splitter = GetComponent<SplitterBallv2>()) splitter->ResetProjectilesSplitThisTurn();
  for (auto& ball : _equipedProjectiles)
    if (ball) ball->ResetTurnBasedStats();
}

void CharacterProjectiles::BallsReturned() {
  // A copy again, since a ball's reaction may change the equipped list.
  const auto equipped = _equipedProjectiles;
  for (auto& ball : equipped)
    if (ball) ball->BallsReturned();
}

float CharacterProjectiles::TimeSinceLastProjectileHit() const {
  float best = 9999;
  bool any = false;
  for (auto& ball : _equipedProjectiles) {
    if (!ball) continue;
    const float t = ball->TimeSinceLastDamageableHit();
    // The first live ball replaces the starting value instead of being compared with it. One ball
    // last hit 12000 seconds ago therefore gives 12000, and 9999 is returned only when there is no
    // ball.
    best = any ? std::min(best, t) : t;
    any = true;
  }
  return best;
}

void CharacterProjectiles::FixedUpdate() {
  // Stays empty outside the new meta mode or without an equipped ball card that names a skill, and
  // then the combo count is 0.
  std::string comboSkillID;
  if (auto* game = ConfigFinder::Game(); game && game->NewMetaMode()) {
    if (auto* cards = Service<PlayerCards>::Get()) {
      auto equipped = cards->EquippedBallCard();
      auto card = equipped ? std::dynamic_pointer_cast<BallCardConfig>(equipped->CardConfig()) : nullptr;
      if (card && card->BallCardSkillConfig) comboSkillID = card->BallCardSkillConfig->UniqueID;
    }
  }
  int hits = 0;
  int combo = 0;
  for (auto& ball : _equipedProjectiles) {
    if (!ball) continue;
    // Both counts are rebuilt from zero at each step, so a removed ball takes its hits with it.
    // With balls at 4 and 3 hits and only the first of the card's skill, the totals are 7 and 4.
    hits += ball->HitsThisTurn();
    if (!comboSkillID.empty() && SkillIDOf(*ball) == comboSkillID) combo += ball->HitsThisTurn();
  }
  _hitsThisTurn = hits;
  _comboHitsThisTurnNewMetaMode = combo;
}

}  // namespace Quenzo
