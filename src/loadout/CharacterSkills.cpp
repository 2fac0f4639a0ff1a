/*
 * Records which skills a character holds and turns each grant, upgrade or restore into balls,
 * sidekicks, friends or fire attacks. The records are plain ID, level and quantity; the grant kind
 * of a skill's element decides which other part does the work. Two modes run through the code: the
 * new meta mode takes skills from equipped cards, the other takes them from the catalogue by level
 * and offers choices as bricks are broken. The second half, FriendManager, owns the list of allied
 * units and passes the character's battle events on to them.
 */
#include "loadout/CharacterSkills.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterFireAttackSkill.h"
#include "combat/CharacterFireAttackSkillManager.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/ComboAttack.h"
#include "combat/GameFlow.h"
#include "combat/PlayerCards.h"
#include "combat/Projectile.h"
#include "combat/SplitterBallv2.h"
#include "config/AllSkillsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/sections/BoardEnemy.h"
#include "loadout/Companions.h"
#include "loadout/SidekickManager.h"

namespace Quenzo {

using engine::Log;

namespace {

// Draws a weighted pick makes before the offer stops drawing and takes what is left in
// catalogue order: a short catalogue must not hang the game.
constexpr int cMaxOfferDraws = 64;

bool IsStandardBall(const std::string& id) { return id == CharacterSkills::cStandardBallID; }

}  // namespace

void CharacterSkills::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  Init(character);
}

// Looked up on each call, among inactive children too, so the result may be null and callers test
// it.
CharacterFireAttackSkillManager* CharacterSkills::FireAttacks() const {
  auto* character = Character();
  return character ? character->GetComponentInChildren<CharacterFireAttackSkillManager>(true) : nullptr;
}

// Does nothing when the element is no fire attack or the character has no manager. Old-mode grants
// pass no meta level, card grants pass 1.
void CharacterSkills::PlaceFireAttack(const std::shared_ptr<SkillElement>& element, std::optional<int> newMetaLevel) {
  auto config = std::dynamic_pointer_cast<CharacterFireAttackSkillElementConfig>(element);
  auto* manager = FireAttacks();
  if (!config || !manager) return;
  const std::string& name = config->CharacterFireAttackSkillPrefab().name;
  auto& pool = engine::ObjectPool::Instance();
  auto* go = pool.Spawn(name, &manager->transform());
  auto* attack = go ? go->GetComponent<CharacterFireAttackSkill>() : nullptr;
  if (!attack) {
    // The object came from the pool, so it goes back there and is not destroyed.
    if (go) pool.Despawn(go);
    Log::Error("[CharacterSkills] No fire attack in the template '" + name + "'");
    return;
  }
  // Set up before it is registered, so the manager receives an attack that already has its config.
  attack->Init(config, newMetaLevel);
  manager->AddActiveCharacterFireAttackSkill(*attack);
}

// The sidekicks' part may be added after this one, so it is looked up when needed.
SidekickManager* CharacterSkills::Sidekicks() const {
  auto* character = Character();
  return character ? character->GetPart<SidekickManager>() : nullptr;
}

FriendManager* CharacterSkills::Friends() const {
  auto* character = Character();
  return character ? character->GetPart<FriendManager>() : nullptr;
}

void CharacterSkills::Init(Quenzo::Character& character) {
  _character = &character;
  _hitConnection = character.OnProjectileMadeHit.Subscribe(
      [this](Projectile& projectile, engine::Vector3 bounce) { ProjectileMadeHit(projectile, bounce); });
  // A ball added elsewhere is only recorded here; the handler creates no projectile.
  _ballAddedConnection = character.OnSkillBallAdded.Subscribe(
      [this](SkillConfig* skill, int level) { IncrementOrAddSkill(skill, level); });
  _skillsToAwardFromSkillBrickThisTurn = 0;
  if (auto* combo = character.GetComponent<ComboAttack>()) combo->Init();
  if (auto* attacks = FireAttacks()) attacks->Init();
  const GameConfig* game = Game();
  // Progress by broken bricks belongs to the old mode, so the new meta mode skips it.
  if (!(game && game->NewMetaMode())) RefreshSkillUpgradeLevelProgressFromQuest();
}

AllSkillsConfig* CharacterSkills::Catalogue() const { return ConfigFinder::Skills(); }

const GameConfig* CharacterSkills::Game() const { return ConfigFinder::Game(); }

// ---------------------------------------------------------------- records

void CharacterSkills::IncrementOrAddSkill(const SkillConfig* skill, int level) {
  // Writes the record only. Making the ball, companion or attack is the job of the methods that
  // call this.
  if (!skill) return;
  const GameConfig* game = Game();
  const bool newMeta = game && game->NewMetaMode();
  std::shared_ptr<SkillElement> element;
  if (newMeta)
    element = skill->BaseSkillElementNewMetaMode();
  else if (auto* catalogue = Catalogue())
    element = catalogue->GetSkillElementConfigLevelFromID(skill->UniqueID, level);
  const int quantity = element ? element->QuantityAtLevel : 1;
  bool matched = false;
  for (auto& record : _activeEquipableSkills) {
    if (record.SkillConfigUniqueID != skill->UniqueID) continue;
    matched = true;
    record.SkillLevel = level;
    // The standard ball, and any skill in the new meta mode, counts up by one per call: 3 owned
    // becomes 4. Other skills take the quantity of their new level, so a level with quantity 2
    // gives 2 whatever was there before.
    record.SkillQuantityOwned = IsStandardBall(skill->UniqueID) || newMeta ? record.SkillQuantityOwned + 1 : quantity;
  }
  if (!matched)
    _activeEquipableSkills.push_back(
        {skill->UniqueID, quantity, level, static_cast<int>(std::trunc(engine::Time::time()))});
  Log::Info("[CharacterSkills] Skill: " + skill->ResourceTitle + " level: " + std::to_string(level));
}

// Both the ID and the old level must match; the first record that fits is changed.
void CharacterSkills::ChangeEquippedSkillLevel(const std::string& id, int from, int to) {
  for (auto& record : _activeEquipableSkills) {
    if (record.SkillConfigUniqueID == id && record.SkillLevel == from) {
      record.SkillLevel = to;
      Log::Info("[CharacterSkills] Skill: " + id + " upgraded to level: " + std::to_string(to));
      return;
    }
  }
  Log::Error("[CharacterSkills] Trying to upgrade skill that player doesn't have or at level specified..");
}

// ---------------------------------------------------------------- grants

void CharacterSkills::AddOrConsumeSkill(const std::shared_ptr<SkillConfig>& skill) {
  if (!skill) return;
  // For the aiming guide this call does all the work, as it adds the segment itself. That is why
  // the test below leaves the guide out.
  AddSkillConfig(skill, 1);
  // A health skill heals when it is taken: recording it alone would give the player nothing.
  if (AllSkillsConfig::ItemConfigIsOneTimeConsumable(skill.get()) && skill->UniqueID != cAimingGuideID)
    ConsumeComsumableSkillConfig(*skill);
  // Comes after the grant and the healing, so the checkpoint can include both. Only the player's
  // own character triggers it.
  auto* character = Character();
  if (character && character->IsPlayer() && _links.cacheSaveCheckpoint) _links.cacheSaveCheckpoint();
}

void CharacterSkills::AddSkillConfig(const std::shared_ptr<SkillConfig>& skill, int level, int quantity) {
  if (!skill) return;
  // Standard balls are left out here because GrantElement records them one by one as it adds them;
  // recording them here too would count one twice.
  if (!IsStandardBall(skill->UniqueID)) IncrementOrAddSkill(skill.get(), level);
  auto* character = Character();
  if (skill->UniqueID == cAimingGuideID) {
    if (auto* guide = character ? character->AimingGuide() : nullptr) guide->AddSegmentToLineGuide(1);
    return;
  }
  auto* catalogue = Catalogue();
  auto element = catalogue ? catalogue->GetSkillElementConfigLevelFromID(skill->UniqueID, level) : nullptr;
  if (!element) return;
  // A negative quantity means the level's own: with a level quantity of 2, -1 grants 2. Zero is a
  // real count and grants no balls.
  GrantElement(*skill, element, quantity >= 0 ? quantity : element->QuantityAtLevel);
}

void CharacterSkills::GrantElement(const SkillConfig& skill, const std::shared_ptr<SkillElement>& element, int count) {
  auto* character = Character();
  switch (element->GrantKind()) {
    case SkillGrantKind::Ball:
      for (int i = 0; i < count; ++i) {
        if (auto* balls = character ? character->CharacterProjectiles() : nullptr)
          balls->AddProjectileFromIDToEquipedProjectiles(skill.UniqueID, element->ItemLevel);
        if (IsStandardBall(skill.UniqueID)) IncrementOrAddSkill(&skill, element->ItemLevel);
      }
      break;
    case SkillGrantKind::Sidekick:
      // The manager is told the level even when the count is 0; only the event depends on the
      // count.
      if (auto* sidekicks = Sidekicks()) sidekicks->SkillLevelGranted(skill, element->ItemLevel);
      if (count > 0) OnSkillLevelGranted.Invoke(skill, *element, count);
      break;
    case SkillGrantKind::FireAttack:
      // One attack is placed however large the count is. The count itself only travels on with the
      // event.
      if (count > 0) PlaceFireAttack(element, std::nullopt);
      if (count > 0) OnSkillLevelGranted.Invoke(skill, *element, count);
      break;
    case SkillGrantKind::Friend:
      // How many friends appear comes from the level's own quantity, through UpgradeFriend, and
      // not from the count passed in.
      if (auto* friends = Friends()) friends->SkillLevelGranted(skill, element->ItemLevel);
      if (count > 0) OnSkillLevelGranted.Invoke(skill, *element, count);
      break;
    default:
      break;
  }
}

// The card path of the new meta mode. It uses the skill's base element instead of a catalogue
// level, and each call adds one more, so callers repeat it to grant several.
void CharacterSkills::AddSkillFromSkillCard(const std::shared_ptr<SkillConfig>& skill) {
  if (!skill) return;
  // Recorded before the element is checked, so a skill with no element or an unhandled kind is
  // logged but keeps its record.
  IncrementOrAddSkill(skill.get(), 1);
  const auto& element = skill->BaseSkillElementNewMetaMode();
  if (!element) {
    Log::Error("Skill element is null");
    return;
  }
  auto* character = Character();
  switch (element->GrantKind()) {
    case SkillGrantKind::Ball:
      if (auto* balls = character ? character->CharacterProjectiles() : nullptr)
        balls->AddProjectileFromSkillElementToEquippedProjectilesNewMetaMode(element);
      break;
    case SkillGrantKind::FireAttack:
      PlaceFireAttack(element, 1);
      OnSkillLevelGranted.Invoke(*skill, *element, 1);
      break;
    case SkillGrantKind::Sidekick:
      OnSkillLevelGranted.Invoke(*skill, *element, 1);
      break;
    case SkillGrantKind::SplitterBall:
      // It turns itself on when the equipped skill card is the splitter's.
      if (auto* splitter = character ? character->GetComponent<SplitterBallv2>() : nullptr) splitter->Init();
      OnSkillLevelGranted.Invoke(*skill, *element, 1);
      break;
    default:
      Log::Error(fmt::format("[CHARACTER SKILLS] No handling currently set up to add {0} as skill in New Meta Mode",
                             skill->UniqueID));
      break;
  }
}

std::shared_ptr<SkillElement> CharacterSkills::UpgradeSkill(const std::shared_ptr<SkillConfig>& skill) {
  auto* catalogue = Catalogue();
  if (!skill || !catalogue) return nullptr;
  // A held skill at level 2 looks for level 3. If there is no such level, the method returns null
  // before any record or unit has changed.
  const int from = GetCurrentLevelOfEquippedSkill(*skill);
  auto next = catalogue->GetSkillElementConfigLevelFromID(skill->UniqueID, from + 1);
  if (!next) {
    Log::Error("[CHARACTER SKILLS] Next level item not found");
    return nullptr;
  }
  // The record changes first, then the live objects of that kind. Balls are upgraded without
  // raising OnSkillUpgraded; sidekicks, friends and fire attacks raise it even when their manager
  // is absent.
  ChangeEquippedSkillLevel(skill->UniqueID, from, next->ItemLevel);
  auto* character = Character();
  switch (next->GrantKind()) {
    // The cast is not checked at run time: it relies on each element of the ball kind being a
    // ProjectileConfig.
    case SkillGrantKind::Ball:
      if (auto* balls = character ? character->CharacterProjectiles() : nullptr)
        balls->UpgradeProjectiles(skill->UniqueID, std::static_pointer_cast<ProjectileConfig>(next));
      break;
    case SkillGrantKind::Sidekick:
      if (auto* sidekicks = Sidekicks(); sidekicks && next->SidekickElement())
        sidekicks->UpgradeSidekick(*next->SidekickElement());
      OnSkillUpgraded.Invoke(*skill, *next);
      break;
    case SkillGrantKind::Friend:
      if (auto* friends = Friends(); friends && next->FriendElement()) friends->UpgradeFriend(*next->FriendElement());
      OnSkillUpgraded.Invoke(*skill, *next);
      break;
    case SkillGrantKind::FireAttack:
      if (auto* attacks = FireAttacks())
        attacks->UpgradeCharacterFireAttackSKillToConfig(
            std::dynamic_pointer_cast<CharacterFireAttackSkillElementConfig>(next));
      OnSkillUpgraded.Invoke(*skill, *next);
      break;
    default:
      break;
  }
  return next;
}

void CharacterSkills::ConsumeComsumableSkillConfig(const SkillConfig& skill) {
  float share = 0;
  if (skill.UniqueID == "more-health-20")
    share = 0.2f;
  else if (skill.UniqueID == "more-health-40")
    share = 0.4f;
  else if (skill.UniqueID == "more-health-60")
    share = 0.6f;
  // A share of 0 means that none of the three IDs matched.
  if (share <= 0) {
    Log::Error("[CharacterSkills] Functionality not yet added for this skill");
    return;
  }
  auto* character = Character();
  if (!character) return;
  // The share is of maximum health, not of what is missing: "more-health-40" with a maximum of 333
  // gives 133.2, rounded to 133.
  character->GiveAmountOfHealthToPlayer(engine::Mathf::RoundToInt(character->MaxHealth() * share));
}

// ---------------------------------------------------------------- restore

void CharacterSkills::SetSkillsFromEquippedCardData() {
  const GameConfig* game = Game();
  // Outside the new meta mode this returns before clearing, so the current skills stay.
  if (!game || !game->NewMetaMode()) return;
  // Card grants add to what is there, so skills and balls must both be empty first; otherwise a
  // second call would double them.
  ClearAllSkills();
  ClearAllProjectiles();
  auto* character = Character();
  // ClearAllSkills has just switched the splitter off, so it gets the chance to turn itself on
  // again.
  if (auto* splitter = character ? character->GetComponent<SplitterBallv2>() : nullptr) splitter->Init();
  auto* cards = Service<PlayerCards>::Get();
  if (!cards) return;
  if (const auto data = cards->EquippedBallCard()) {
    const auto card = std::dynamic_pointer_cast<BallCardConfig>(data->CardConfig());
    auto* properties = character ? character->CharacterProperties() : nullptr;
    // The character's properties decide the number of balls when present; the config's default is
    // used only without them.
    const int balls = properties ? properties->TotalBallsToEquip() : game->DefaultBallsEquippedFromBallCard;
    if (card && card->BallCardSkillConfig)
      for (int i = 0; i < balls; ++i) AddSkillFromSkillCard(card->BallCardSkillConfig);
  }
  if (const auto data = cards->EquippedSkillCard()) {
    const auto card = std::dynamic_pointer_cast<SkillCardConfig>(data->CardConfig());
    // The balls from the ball card have been granted by now and stay.
    if (!card || !card->SkillConfig) {
      Log::Error("skill card config is null");
      return;
    }
    for (int i = 0; i < card->DefaultNumberOfSkillsToEquip; ++i) AddSkillFromSkillCard(card->SkillConfig);
  }
}

void CharacterSkills::ClearAllEquipedSkillsAndProjectiles() {
  ClearAllSkills();
  ClearAllProjectiles();
}

void CharacterSkills::ClearAllSkills() {
  // Raised first, while the records and companions still exist, so listeners can look at what is
  // about to go.
  OnSkillsCleared.Invoke();
  if (auto* sidekicks = Sidekicks()) sidekicks->ClearSidekicks();
  if (auto* attacks = FireAttacks()) attacks->ClearEquippedSkills();
  if (auto* friends = Friends()) friends->ClearFriends();
  // Balls are not touched here. ClearAllProjectiles is separate so that SetSkillsFromList can keep
  // balls that were already restored.
  _activeEquipableSkills.clear();
  if (auto* character = Character())
    if (auto* splitter = character->GetComponent<SplitterBallv2>()) splitter->SetActive(false);
  const GameConfig* game = Game();
  if (!(game && game->NewMetaMode())) RefreshSkillUpgradeLevelProgressFromQuest();
}

void CharacterSkills::ClearAllProjectiles() {
  auto* character = Character();
  if (auto* balls = character ? character->CharacterProjectiles() : nullptr)
    balls->RemoveAndDestoryAllProjectilesFromPlayer();
}

// Rebuilds the skills from saved records. With `ballsRestored` the projectiles are in place
// already, so they are neither cleared nor granted again.
void CharacterSkills::SetSkillsFromList(const std::vector<CharacterSkillsAndLevel>& list, bool ballsRestored) {
  ClearAllSkills();
  if (!ballsRestored) ClearAllProjectiles();
  auto* catalogue = Catalogue();
  const GameConfig* game = Game();
  const bool newMeta = game && game->NewMetaMode();
  for (const auto& record : list) {
    bool known = false;
    if (catalogue)
      for (const auto& skill : catalogue->AllSkillConfigs())
        if (skill && skill->UniqueID == record.SkillConfigUniqueID) known = true;
    // An unknown ID loses only its own record; the rest are still restored. Without a catalogue
    // all IDs count as unknown, which is why the code below can use the pointer unchecked.
    if (!known) {
      Log::Error("[CharacterSkills] Unknown skill ID in Data: " + record.SkillConfigUniqueID);
      continue;
    }
    auto skill = catalogue->GetSkillConfigFromID(record.SkillConfigUniqueID);
    if (newMeta) {
      // The saved level and quantity are not used in this mode; each record makes one card grant.
      AddSkillFromSkillCard(skill);
      continue;
    }
    auto element = catalogue->GetSkillElementConfigLevelFromID(skill->UniqueID, record.SkillLevel);
    if (ballsRestored && element && element->GrantKind() == SkillGrantKind::Ball) {
      // The balls are back already: only the record, as it was saved.
      _activeEquipableSkills.push_back(record);
      continue;
    }
    // Passes the saved quantity, so the player gets back the number held and not the level's
    // default.
    AddSkillConfig(skill, record.SkillLevel, record.SkillQuantityOwned);
  }
}

// ---------------------------------------------------------------- questions

int CharacterSkills::GetCurrentLevelOfEquippedSkill(const SkillConfig& skill) const {
  for (const auto& record : _activeEquipableSkills)
    if (record.SkillConfigUniqueID == skill.UniqueID) return record.SkillLevel;
  // A skill that is not held also reads as level 1; PlayerAlreadyHasSkill tells the two apart.
  return 1;
}

bool CharacterSkills::PlayerAlreadyHasSkill(const SkillConfig& skill) const {
  return std::any_of(_activeEquipableSkills.begin(), _activeEquipableSkills.end(),
                     [&](const auto& record) { return record.SkillConfigUniqueID == skill.UniqueID; });
}

int CharacterSkills::GetMaxLevelFromItemConfig(const SkillConfig& skill) const {
  auto* catalogue = Catalogue();
  return catalogue ? catalogue->GetMaxLevelForSkill(skill.UniqueID) : 1;
}

// The standard ball is left out, so it takes up none of the places that CanOfferNewSkills counts.
std::vector<std::shared_ptr<SkillConfig>> CharacterSkills::GetAllUniquePlayerSkillsAsSkillConfig() const {
  std::vector<std::shared_ptr<SkillConfig>> skills;
  auto* catalogue = Catalogue();
  if (!catalogue) return skills;
  for (const auto& record : _activeEquipableSkills)
    if (!IsStandardBall(record.SkillConfigUniqueID))
      skills.push_back(catalogue->GetSkillConfigFromID(record.SkillConfigUniqueID));
  return skills;
}

// Unlike the list of configs, this one includes the standard ball, and it drops repeated IDs.
std::vector<std::string> CharacterSkills::GetAllUniquePlayerSkillsAsUniqueID() const {
  std::vector<std::string> ids;
  for (const auto& record : _activeEquipableSkills)
    if (std::find(ids.begin(), ids.end(), record.SkillConfigUniqueID) == ids.end())
      ids.push_back(record.SkillConfigUniqueID);
  return ids;
}

std::string CharacterSkills::GetSkillElementNextUpgradeDescription(const SkillConfig& skill, int level) const {
  const auto& elements = skill.SkillElements();
  // Levels start at 1, so level 1 reads element 0. A level out of range or an empty element gives
  // an empty text.
  if (level < 1 || static_cast<std::size_t>(level) > elements.size() || !elements[level - 1]) return {};
  return elements[level - 1]->NextUpgradeDescription;
}

bool CharacterSkills::CanOfferNewSkills() const {
  const GameConfig* game = Game();
  const int max = game ? game->MaxNumberOfSkillsPlayerCanHave : 6;
  return static_cast<int>(GetAllUniquePlayerSkillsAsSkillConfig().size()) < max;
}

int CharacterSkills::GetRemainingNumberOfPossibleSkillChoices() const {
  const GameConfig* game = Game();
  const int max = game ? game->MaxNumberOfSkillsPlayerCanHave : 6;
  const auto held = GetAllUniquePlayerSkillsAsSkillConfig();
  int belowMax = 0;
  for (const auto& skill : held)
    if (skill && GetCurrentLevelOfEquippedSkill(*skill) != GetMaxLevelFromItemConfig(*skill)) ++belowMax;
  // Free places plus held skills that can still grow. With a maximum of 6, four held and one of
  // them below its top level, that is 6 - 4 + 1 = 3. The clamp keeps the result at 0 when more
  // maxed skills are held than the maximum allows.
  return std::clamp(max - static_cast<int>(held.size()) + belowMax, 0, max);
}

std::shared_ptr<SkillConfig> CharacterSkills::DrawSkill() const {
  // A linked draw replaces the catalogue's own pick completely. Either may give null, which the
  // offer tests for.
  if (_links.drawSkill) return _links.drawSkill(0, 0);
  auto* catalogue = Catalogue();
  return catalogue ? catalogue->GetSkillConfig(nullptr) : nullptr;
}

std::vector<std::shared_ptr<SkillConfig>> CharacterSkills::GetSkillConfigs() const {
  std::vector<std::shared_ptr<SkillConfig>> offer;
  auto* catalogue = Catalogue();
  if (!catalogue) return offer;
  // Counted before anything is drawn: choices that cannot be filled by real skills become fillers
  // at once. With 1 remaining, two fillers go in and one place is left to draw.
  const int remaining = GetRemainingNumberOfPossibleSkillChoices();
  const bool canOfferNew = CanOfferNewSkills();
  if (const auto& filler = catalogue->SkillConfigToAwardWhenPlayerHasMaxedLevels(); filler)
    for (int i = remaining; i < 3; ++i) offer.push_back(filler);
  // Refuses what the offer already contains, held skills at their top level, and new skills once
  // all places are taken. It reads `offer` by reference, so each accepted skill counts for the
  // next test.
  auto acceptable = [&](const std::shared_ptr<SkillConfig>& skill) {
    if (!skill || std::find(offer.begin(), offer.end(), skill) != offer.end()) return false;
    const bool held = PlayerAlreadyHasSkill(*skill);
    return held ? GetCurrentLevelOfEquippedSkill(*skill) != GetMaxLevelFromItemConfig(*skill) : canOfferNew;
  };
  // A refused or empty draw uses up a try as well, which is what ends the loop.
  for (int draws = 0; offer.size() < 3 && draws < cMaxOfferDraws; ++draws)
    if (auto skill = DrawSkill(); acceptable(skill)) offer.push_back(skill);
  if (offer.size() < 3) {
    // The draws kept missing: what the catalogue can still give, in its order, then fillers.
    for (const auto& skill : catalogue->AllSkillConfigs())
      if (offer.size() < 3 && skill && skill->AppearWeight > 0 && acceptable(skill)) offer.push_back(skill);
    // Unlike skills, fillers may repeat. Without a filler the offer can stay shorter than three,
    // so callers must not rely on three entries.
    const auto& filler = catalogue->SkillConfigToAwardWhenPlayerHasMaxedLevels();
    while (filler && offer.size() < 3) offer.push_back(filler);
    Log::Warning(
        fmt::format("[CharacterSkills] The skill catalogue could not fill the offer; {} offered", offer.size()));
  }
  return offer;
}

// ---------------------------------------------------------------- choices from bricks

float CharacterSkills::GetBricksRequiredForLevel(int level) const {
  const GameConfig* game = Game();
  const float d = game ? static_cast<float>(game->DefaultBricksRequiredForSkillChoice) : 10.0f;
  const float c = game ? game->BricksRequiredForSkillChoiceNextLevelMultiplier() : 4.6f;
  // Level 0 needs nothing; it serves as the lower end of the progress towards level 1.
  if (level <= 0) return 0;
  if (level == 1) return d;
  const auto l = static_cast<float>(level);
  // The total to reach, not the step from the level before. With the fallback values 10 and 4.6,
  // level 1 needs 10, level 2 needs 10 + 56 = 66 and level 3 needs 56 + 102 = 158.
  return (d + c * d * (l - 2)) + (d + c * d * (l - 1));
}

int CharacterSkills::GetSkillLevelForNumberOfBricksBroken(int bricks) const {
  const GameConfig* game = Game();
  const int d = game ? game->DefaultBricksRequiredForSkillChoice : 10;
  // Finds the first level whose threshold is not below the count. With the fallback values 10
  // bricks give level 1, 66 give level 2 and 70 give level 3.
  if (bricks <= d) return 1;
  int level = 2;
  // The thresholds grow with the level; a zero-growth table still ends at the count itself.
  while (GetBricksRequiredForLevel(level) < static_cast<float>(bricks) && level < bricks + 2) ++level;
  return level;
}

float CharacterSkills::GetPercentageProgressForNextSkillChoice() const {
  const int bricks = _links.bricksBrokenFromQuest ? _links.bricksBrokenFromQuest() : 0;
  // Measures how far the count lies between the last threshold and the current one. At level 2
  // with the fallback values, 20 bricks give (20 - 10) / (66 - 10), about 0.18. The result is not
  // capped at 1.
  const float low = GetBricksRequiredForLevel(_currentSkillProgresslevelInQuest - 1);
  const float high = GetBricksRequiredForLevel(_currentSkillProgresslevelInQuest);
  // Equal thresholds would mean a division by zero, so they read as no progress.
  if (high - low <= 0) return 0;
  return (static_cast<float>(bricks) - low) / (high - low);
}

bool CharacterSkills::HasPlayerEarnedSkillChoice() const {
  // Either source is enough: a choice from a skill brick, or bricks that reach the current
  // threshold.
  return _skillsToAwardFromSkillBrickThisTurn > 0 || GetPercentageProgressForNextSkillChoice() >= 1.0f;
}

void CharacterSkills::IncrementCurrentSkillProgressLevelInQuest() {
  // Moves on to the next pair of thresholds and keeps the surplus: with the fallback values, 70
  // bricks at level 2 are past 1, and at level 3 they read as 4 / 92.
  ++_currentSkillProgresslevelInQuest;
  ProgressChanged();
}

void CharacterSkills::IncrementSkillsToAwardFromSkillBrickThisTurn(int amount) {
  // A negative amount uses choices up; the count stops at 0.
  _skillsToAwardFromSkillBrickThisTurn = std::max(0, _skillsToAwardFromSkillBrickThisTurn + amount);
}

void CharacterSkills::RefreshSkillUpgradeLevelProgressFromQuest() {
  // Works from the saved brick count, while the progress above reads the running one. Without the
  // link the count is 0, which gives level 1.
  const int saved = _links.savedBricksBrokenInQuest ? _links.savedBricksBrokenInQuest() : 0;
  _currentSkillProgresslevelInQuest = GetSkillLevelForNumberOfBricksBroken(saved);
  ProgressChanged();
}

void CharacterSkills::ProgressChanged() {
  auto* character = Character();
  // Other characters can hold skills as well, but only the player's progress is reported.
  if (character && character->IsPlayer() && _links.skillProgressChanged) _links.skillProgressChanged();
}

// The splitter and combo skills that react to hits belong to the new meta's cards.
void CharacterSkills::ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection) {
  const GameConfig* game = Game();
  // Hits by multiplied clones end here, so they neither reach the splitter nor count towards the
  // combo.
  if (!game || !game->NewMetaMode() || projectile.IsMultipliedClone()) return;
  auto* character = _character.Get();
  if (auto* splitter = character ? character->GetComponent<SplitterBallv2>() : nullptr;
      splitter && splitter->IsActive())
    splitter->ProjectileMadeHit(projectile, bounceDirection);
  if (auto* combo = character ? character->GetComponent<ComboAttack>() : nullptr) combo->MadeHit();
}

// ---------------------------------------------------------------- allies

void FriendManager::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  // From here on the character's events drive the friends: battle start, aiming, the returned
  // volley as their turn, victory and being placed.
  _begin = character.OnBattleBegin.Subscribe([this] { StartBattleBegin(); });
  _aim = character.OnEnteredAimingMode.Subscribe([this] { CharacterEnterAimingMode(); });
  _volley = character.OnVolleyReturned.Subscribe([this] { StartFriendTurnBegin(); });
  _won = character.OnBattleWon.Subscribe([this] { BattleComplete(); });
  _placed = character.OnPlaced.Subscribe([this] { CharacterTeleported(); });
}

int FriendManager::IndexOf(const BoardEnemy& friendUnit) const {
  for (size_t i = 0; i < _activeFriends.size(); ++i)
    if (_activeFriends[i].Get() == &friendUnit) return static_cast<int>(i);
  return -1;
}

// The list is not searched first, so a friend must be added only once.
void FriendManager::AddActiveFriend(BoardEnemy& friendUnit) { _activeFriends.emplace_back(&friendUnit); }

// The new friend is not in the active list yet. The caller has to add it, or ClearFriends and the
// battle events will not reach it.
BoardEnemy* FriendManager::MakeFriend(const FriendEquipableSkillElementConfig& element, engine::Transform* parent) {
  engine::GameObject* go = element.EquipableSkillPrefab().Instantiate(parent);
  auto* unit = go ? go->GetComponent<BoardEnemy>() : nullptr;
  if (!unit) {
    Log::Error("[FriendManager] The template '" + element.EquipableSkillPrefab().name + "' makes no enemy");
    // An object without a BoardEnemy is useless as a friend and would otherwise stay in the scene.
    if (go) engine::Destroy(go);
    return nullptr;
  }
  unit->InitAsFriend(element);
  return unit;
}

namespace {
// Compares by ID as well as by address, so two config objects for one skill match. Two nulls also
// count as the same.
bool SameSkill(const SkillConfig* a, const SkillConfig* b) { return a == b || (a && b && a->UniqueID == b->UniqueID); }
}  // namespace

void FriendManager::UpgradeFriend(const FriendEquipableSkillElementConfig& next) {
  // Runs from the back so that erasing does not shift entries still to be visited. References
  // whose unit is gone are erased too; friends of other skills stay.
  for (size_t i = _activeFriends.size(); i-- > 0;) {
    BoardEnemy* unit = _activeFriends[i].Get();
    const auto* config = unit ? unit->FriendEquipableSkillElementConfig() : nullptr;
    if (unit && !(config && SameSkill(config->SkillConfig(), next.SkillConfig()))) continue;
    if (unit) engine::Destroy(&unit->gameObject());
    _activeFriends.erase(_activeFriends.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The old friends are replaced, not added to: one friend and a next level with quantity 2 leaves
  // two new ones. If the template fails, the rest are not tried, as they would use the same one.
  for (int n = 0; n < next.QuantityAtLevel; ++n) {
    BoardEnemy* unit = MakeFriend(next, nullptr);
    if (!unit) return;
    AddActiveFriend(*unit);
  }
}

void FriendManager::UpgradeFriendToLevel(const std::string& id, int level) {
  // Walks a copy, because the body erases from and appends to the real list, which would break the
  // iteration.
  const auto copy = _activeFriends;
  for (const auto& ref : copy) {
    BoardEnemy* old = ref.Get();
    const auto* config = old ? old->FriendEquipableSkillElementConfig() : nullptr;
    const SkillConfig* skill = config ? config->SkillConfig() : nullptr;
    if (!skill || skill->UniqueID != id) continue;
    const FriendEquipableSkillElementConfig* element = nullptr;
    for (const auto& e : skill->SkillElements())
      if (e && e->ItemLevel == level && e->FriendElement()) element = e->FriendElement();
    // A missing level or a bad template leaves the old friend in place; it is removed only once
    // its replacement is ready.
    if (!element) {
      Log::Error(fmt::format("[FriendManager] The skill '{0}' has no friend at level {1}", id, level));
      continue;
    }
    // The new one is made from the level's template and keeps the old one's skill level.
    engine::GameObject* go = element->EquipableSkillPrefab().Instantiate(old->transform().parent());
    auto* unit = go ? go->GetComponent<BoardEnemy>() : nullptr;
    if (!unit) {
      Log::Error("[FriendManager] The template '" + element->EquipableSkillPrefab().name + "' makes no enemy");
      if (go) engine::Destroy(go);
      continue;
    }
    unit->InitAsFriend(*config);
    // Swaps one friend for one, whatever the level's quantity. The old unit is destroyed last
    // because its parent and config are still read above.
    std::erase_if(_activeFriends, [old](const engine::Ref<BoardEnemy>& r) { return r.Get() == old; });
    AddActiveFriend(*unit);
    engine::Destroy(&old->gameObject());
  }
}

void FriendManager::SkillLevelGranted(const SkillConfig& skill, int level) {
  for (const auto& element : skill.SkillElements())
    if (const auto* friendElement = element ? element->FriendElement() : nullptr;
        friendElement && element->ItemLevel == level) {
      // Serves a first grant as well: with no friend of this skill yet, UpgradeFriend removes none
      // and makes the level's quantity.
      UpgradeFriend(*friendElement);
      Log::Info(
          fmt::format("[FriendManager] {0} at level {1}: {2} friend(s)", skill.UniqueID, level, _activeFriends.size()));
      return;
    }
}

void FriendManager::ClearFriends() {
  // The units go before the list is cleared, since the list is how they are found.
  for (auto& ref : _activeFriends)
    if (BoardEnemy* unit = ref.Get()) engine::Destroy(&unit->gameObject());
  _activeFriends.clear();
}

void FriendManager::StartBattleBegin() {
  ForEachCompanion(_activeFriends, [](BoardEnemy& e) { e.BattleBegin(); });
}
void FriendManager::CharacterEnterAimingMode() {
  ForEachCompanion(_activeFriends, [](BoardEnemy& e) { e.PlayerEnteredAimMode(); });
}
void FriendManager::StartFriendTurnBegin() {
  auto* flow = Service<GameFlow>::Get();
  auto* board = Service<BattleBoard>::Get();
  // Only while the battle goes on with something left to hit.
  if (!flow || !board || board->IsBattleComplete() || !flow->HasAliveDamageablesInsideSection(*board)) return;
  ForEachCompanion(_activeFriends, [](BoardEnemy& e) { e.GraphFriendTurnBegin(); });
}
void FriendManager::BattleComplete() {
  ForEachCompanion(_activeFriends, [](BoardEnemy& e) { e.BattleComplete(); });
}

void FriendManager::CharacterTeleported() {
  Quenzo::Character* character = Character();
  if (!character) return;
  // Each friend is moved first, so its state machine restarts at the new place.
  ForEachCompanion(_activeFriends, [character](BoardEnemy& e) {
    e.TeleportToCharacter(*character);
    e.ResetFSM();
  });
}

bool FriendManager::FriendsDoingSpecialRoutine() const {
  auto* flow = Service<GameFlow>::Get();
  auto* board = Service<BattleBoard>::Get();
  // Outside a running battle the answer is false, whatever the friends are doing, so they cannot
  // hold up a caller that waits on this.
  if (!flow || !flow->IsGameInProgress() || !board || board->IsBattleComplete()) return false;
  return std::any_of(_activeFriends.begin(), _activeFriends.end(), [](const engine::Ref<BoardEnemy>& ref) {
    const BoardEnemy* unit = ref.Get();
    return unit && unit->IsDoingSpecialRoutine();
  });
}

}  // namespace Quenzo
