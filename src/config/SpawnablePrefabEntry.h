#pragma once
#include <string>

#include "config/ConfigRecord.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// A level object template with the id level data names it by ({"ID": ..., "Prefab": ...}).
struct SpawnablePrefabEntry {
  std::string ID;
  engine::TemplateRef Prefab;
  static constexpr auto Members() {
    return MemberTable(Field("ID", &SpawnablePrefabEntry::ID), Field("Prefab", &SpawnablePrefabEntry::Prefab));
  }
};

enum class PlaceholderType { None = 0, Projectile = 1, Area2x2 = 2, Area3x3 = 3, Area4x4 = 4 };

QUENZO_ENUM_NAMES(PlaceholderType, {{PlaceholderType::None, "None"},
                                    {PlaceholderType::Projectile, "Projectile"},
                                    {PlaceholderType::Area2x2, "Area2x2"},
                                    {PlaceholderType::Area3x3, "Area3x3"},
                                    {PlaceholderType::Area4x4, "Area4x4"}})

// A placeholder template with its type ({"Type": ..., "Prefab": ...}).
struct PlaceholderEntry {
  PlaceholderType Type = PlaceholderType::None;
  engine::TemplateRef Prefab;
  static constexpr auto Members() {
    return MemberTable(Field("Type", &PlaceholderEntry::Type), Field("Prefab", &PlaceholderEntry::Prefab));
  }
};

}  // namespace Quenzo
