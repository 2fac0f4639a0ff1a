#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/MemberTable.h"
#include "level/objects/PlacedObject.h"

namespace Quenzo {
class LevelSectionObjects;
class SpawnableObjectsData;
struct ObjectPlacing;
}  // namespace Quenzo

namespace LevelTest {

// The record of a lantern: where it stands and whether it is lit.
struct LanternData {
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  bool Lit = false;
  static constexpr auto Members() {
    using R = LanternData;
    return Quenzo::MemberTable(Quenzo::Field("ID", &R::ID), Quenzo::Field("Position", &R::Position),
                               Quenzo::Field("Rotation", &R::Rotation), Quenzo::Field("Lit", &R::Lit));
  }
};

// A placed-object kind that lives only in the tests: it shows that a new kind is one file
// pair and one registration line (RegisterLantern). Its records ride in the section's object
// record under "LanternData".
class Lantern : public Quenzo::PlacedObject<LanternData> {
 public:
  static constexpr const char* cListName = "LanternData";
  static constexpr const char* cTemplate = "Test-Lantern";
  void Light() { _data.Lit = true; }

  static void PlaceAll(Quenzo::ObjectPlacing& placing);
  static void RecordAll(const Quenzo::LevelSectionObjects& objects, Quenzo::SpawnableObjectsData& record);
};

// The registration line, as the game's own kinds have it, and the lantern's template.
void RegisterLantern();

}  // namespace LevelTest
