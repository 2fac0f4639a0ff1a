/*
 * Turns the JSON of a skill level into an object of the right class. FromJson takes the "$type"
 * string, looks up a factory in a fixed table, makes a default object and lets that object's
 * virtual Read fill it. The owner is not part of the JSON: it stays null until Init is called with
 * the skill.
 */
#include "config/SkillElement.h"

#include <functional>
#include <map>

#include "config/CardDifficulty.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/CustomProjectileConfigs.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SplitterBallV2SkillElementConfig.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// The one table from the "$type" of a skill-level asset to its class.
using SkillFactory = std::function<std::shared_ptr<SkillElement>()>;
template <class T>
SkillFactory Make() {
  return [] { return std::make_shared<T>(); };
}
// Built on the first call and kept for the rest of the run. A new element class needs a row here,
// or FromJson refuses its files.
const std::map<std::string, SkillFactory>& SkillKinds() {
  static const std::map<std::string, SkillFactory> kinds = {
      {"SkillElement", Make<SkillElement>()},
      {"ProjectileConfig", Make<ProjectileConfig>()},
      {"AreaStateEffectorOnBounceCustomProjectilesConfig", Make<AreaStateEffectorOnBounceCustomProjectilesConfig>()},
      {"ArrowBallCustomProjectilesConfig", Make<ArrowBallCustomProjectilesConfig>()},
      {"DynamicExplosiveCustomProjectilesConfig", Make<DynamicExplosiveCustomProjectilesConfig>()},
      {"RocketGutsCustomProjectilesConfig", Make<RocketGutsCustomProjectilesConfig>()},
      {"ShardAttackCustomProjectilesConfig", Make<ShardAttackCustomProjectilesConfig>()},
      {"SplitterBallCustomProjectilesConfig", Make<SplitterBallCustomProjectilesConfig>()},
      {"TravelThroughHittableProjectileConfig", Make<TravelThroughHittableProjectileConfig>()},
      {"EquipableSkillElementConfig", Make<EquipableSkillElementConfig>()},
      {"CharacterFireAttackSkillElementConfig", Make<CharacterFireAttackSkillElementConfig>()},
      {"ArrowCharacterFireAttackSkillConfig", Make<ArrowCharacterFireAttackSkillConfig>()},
      {"SidekickEquipableSkillElementConfig", Make<SidekickEquipableSkillElementConfig>()},
      {"FriendEquipableSkillElementConfig", Make<FriendEquipableSkillElementConfig>()},
      {"ConsumableSkillConfig", Make<ConsumableSkillConfig>()},
      {"SplitterBallV2SkillElementConfig", Make<SplitterBallV2SkillElementConfig>()},
  };
  return kinds;
}
}  // namespace

void SkillElement::Init(Quenzo::SkillConfig* owner) { _skillConfig = owner; }

CardDifficulty* SkillElement::Cards() { return Service<CardDifficulty>::Get(); }

std::shared_ptr<SkillElement> SkillElement::FromJson(const nlohmann::json& j) {
  std::string type = "SkillElement";
  ConfigJson::Get(j, "$type", type);
  auto it = SkillKinds().find(type);
  // An unlisted name throws instead of falling back to the plain element, so a mistyped "$type"
  // cannot load as a level that grants nothing.
  if (it == SkillKinds().end()) throw ConfigJson::FieldError("unknown skill element kind '" + type + "'");
  auto element = it->second();
  // Virtual call: for "SplitterBallV2SkillElementConfig" it runs that class's Read, which covers
  // the base fields and its own.
  element->Read(j);
  return element;
}

// The static type of *this is SkillElement here, so a subclass that adds fields must override Read
// and Write to have them handled. ConsumableSkillConfig adds none and can inherit both.
void SkillElement::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void SkillElement::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
