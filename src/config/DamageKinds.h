/*
 * Defines the vocabulary of damage and status effects that configuration records share, with a
 * name table for each enumeration. The two structs pair their fields with JSON keys through
 * Members(), so the record functions can handle them like larger configurations. Only JSON forward
 * declarations are included, which keeps the full library out of this header.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "config/ConfigRecord.h"

namespace Quenzo {

// Kind of damage dealt by balls, bricks, enemies and status ticks.
enum class DamageType { Standard = 0, Ink = 1, Fire = 2, Freeze = 3, Poison = 4, Water = 5 };

// Pairs each value with its text; a new enumerator needs an entry here too.
QUENZO_ENUM_NAMES(DamageType, {{DamageType::Standard, "Standard"},
                               {DamageType::Ink, "Ink"},
                               {DamageType::Fire, "Fire"},
                               {DamageType::Freeze, "Freeze"},
                               {DamageType::Poison, "Poison"},
                               {DamageType::Water, "Water"}})

// How a ball deals area damage.
enum class AreaDamageType { None = 0, Onetime = 1, Reptetition = 2 };

QUENZO_ENUM_NAMES(AreaDamageType, {{AreaDamageType::None, "None"},
                                   {AreaDamageType::Onetime, "Onetime"},
                                   {AreaDamageType::Reptetition, "Reptetition"}})

// Status effects a damageable can be in.
enum class StateType {
  // The numbering differs from DamageType, so a cast between the two gives the wrong kind: 2 is
  // Fire there but Ink here.
  None = 0,
  Slow = 1,
  Ink = 2,
  Fire = 3,
  Frozen = 4,
  Egged = 5,
  Poison = 6,
  Bubble = 7,
  IceCubed = 8
};

QUENZO_ENUM_NAMES(StateType, {{StateType::None, "None"},
                              {StateType::Slow, "Slow"},
                              {StateType::Ink, "Ink"},
                              {StateType::Fire, "Fire"},
                              {StateType::Frozen, "Frozen"},
                              {StateType::Egged, "Egged"},
                              {StateType::Poison, "Poison"},
                              {StateType::Bubble, "Bubble"},
                              {StateType::IceCubed, "IceCubed"}})

// How often a status state ticks.
enum class StateDamageTickSpeed { OneSecond = 0, HalfSecond = 1, QuaterSecond = 2 };

QUENZO_ENUM_NAMES(StateDamageTickSpeed, {{StateDamageTickSpeed::OneSecond, "OneSecond"},
                                         {StateDamageTickSpeed::HalfSecond, "HalfSecond"},
                                         {StateDamageTickSpeed::QuaterSecond, "QuaterSecond"}})

// What a hit asks to inflict.
struct DamageableStateParams {
  // The type is written with its namespace because the member bears the same name and hides it
  // inside the struct.
  Quenzo::StateType StateType = Quenzo::StateType::None;
  float DPS = 1;       // damage per second
  float Duration = 3;  // seconds
  static constexpr auto Members() {
    return MemberTable(Field("StateType", &DamageableStateParams::StateType), Field("DPS", &DamageableStateParams::DPS),
                       Field("Duration", &DamageableStateParams::Duration));
  }
};

// The combined factors of the states in force; a state configuration carries its own.
struct DSProperties {
  // Every factor starts at 1, which leaves a product unchanged.
  float MovementSpeedFactor = 1;
  float AnimationSpeedFactor = 1;
  float DamageMultiplier = 1;
  float CriticalDamageMultiplier = 1;
  float CriticalChanceMultiplier = 1;

  // Assigns a freshly built object, so the defaults above are the only place that defines the
  // neutral state and a new field is reset without a change here.
  void Reset() { *this = DSProperties{}; }
  static constexpr auto Members() {
    return MemberTable(Field("MovementSpeedFactor", &DSProperties::MovementSpeedFactor),
                       Field("AnimationSpeedFactor", &DSProperties::AnimationSpeedFactor),
                       Field("DamageMultiplier", &DSProperties::DamageMultiplier),
                       Field("CriticalDamageMultiplier", &DSProperties::CriticalDamageMultiplier),
                       Field("CriticalChanceMultiplier", &DSProperties::CriticalChanceMultiplier));
  }
};

// Declared in the namespace of its argument type because nlohmann::json finds to_json by
// argument-dependent lookup.
void to_json(nlohmann::json& j, const DamageableStateParams& p);

}  // namespace Quenzo
