#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/KindRegistry.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

class Brick;

namespace LevelRecordJson {
class Reader;
}  // namespace LevelRecordJson

// The one table from a brick kind's name (as the brick templates name it, "LaserBrick") to
// its class. A new kind is its own file pair in objects/bricks/ answering the hooks of
// Hittable's contact protocol, plus one line in RegisterGameKinds (BrickKinds.cpp).
//
// Kinds are registered, and their own record fields read, through BrickKindFields.h.
// A kind with record fields of its own declares them as `struct Record` with a member table;
// they are read from and written to every brick record after the common keys, in
// registration order. A field that is not optional is written on every brick record (with
// its default on other kinds' bricks); an optional one only on the records that carry it.
namespace BrickKinds {

using Registry = KindRegistry<Brick*(engine::GameObject&)>;

// The game's table, with every kind of RegisterGameKinds in it.
const Registry& Kinds();

// Adds the kind's brick component to the object; an unknown kind logs
// "[BrickKinds] ..." and adds nothing.
Brick* AddTo(engine::GameObject& object, const std::string& kind);
// Every registered name, in registration order.
std::vector<std::string> Names();

// ---- the record fields of the kinds

// Every registered kind's fields found in the record text, kept in `record`.
void ReadFields(const LevelRecordJson::Reader& r, BrickData& record);
// Every field the record carries, and the defaults of the fields every record carries.
void WriteFields(const BrickData& record, nlohmann::ordered_json& out);

}  // namespace BrickKinds
}  // namespace Quenzo
