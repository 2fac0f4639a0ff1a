/*
 * Keeps one table that maps a brick kind's name to the factory adding its component, plus the
 * record field sets of the kinds that have them. The table fills itself with the game's kinds on
 * first use, so lookups and outside registrations find those in place. Creating a brick goes
 * through the factories; loading and saving a record go through the field sets, which share the
 * record's one JSON object of kept fields.
 */
#include "level/objects/BrickKinds.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickKindFields.h"
#include "level/objects/bricks/BrickPow.h"
#include "level/objects/bricks/BrickSkeletonHead.h"
#include "level/objects/bricks/BrickVaried.h"
#include "level/objects/bricks/Chest.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/FlameThrowerBrick.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/bricks/RandomizerBrick.h"
#include "level/objects/bricks/RandomizerBrickOneTime.h"
#include "level/objects/bricks/RocketBrick.h"
#include "level/objects/bricks/WebBrick.h"

namespace Quenzo::BrickKinds {

namespace {

// Declared ahead because Filled() calls it, while its own Add calls lead back to Filled().
void RegisterGameKinds();

struct Table {
  Registry kinds{"BrickKinds"};
  // The kinds with record fields, in registration order.
  std::vector<detail::FieldSet> fields;
  bool filled = false;
};

// The table, with the game's kinds in it before any other.
Table& Filled() {
  static Table table;
  if (!table.filled) {
    // Set before registering: each Add below comes back through Filled(), and with the flag still
    // false that would recurse without end.
    table.filled = true;
    RegisterGameKinds();
  }
  return table;
}

// One line per kind the game ships.
void RegisterGameKinds() {
  Add<Brick>("Brick");
  Add<LaserBrick>("LaserBrick");
  Add<LaserBrickV2>("LaserBrickV2");
  Add<Chest>("Chest");
  Add<DirectionBrick>("DirectionBrick");
  Add<WebBrick>("WebBrick");
  Add<RandomizerBrick>("RandomizerBrick");
  Add<RandomizerBrickOneTime>("RandomizerBrickOneTime");
  Add<BrickSkeletonHead>("BrickSkeletonHead");
  Add<BrickPow>("BrickPow");
  Add<RocketBrick>("RocketBrick");
  Add<FlameThrowerBrick>("FlameThrowerBrick");
  Add<BrickVaried>("BrickVaried");
}

}  // namespace

void detail::Add(const std::string& name, Registry::Factory factory, FieldSet* fields) {
  Table& table = Filled();
  // Keys of different kinds land side by side in the same record object, so a shared key would mix
  // two kinds' values. The check runs before anything is stored, so a throw here leaves the table
  // as it was.
  if (fields)
    for (const auto& set : table.fields)
      for (const auto& key : fields->keys)
        if (std::find(set.keys.begin(), set.keys.end(), key) != set.keys.end())
          throw std::logic_error("[BrickKinds] Record field '" + key + "' of kind '" + name +
                                 "' is already a field of another kind");
  table.kinds.Add(name, std::move(factory));
  // Moves the set out of the caller's object, which must not be read afterwards.
  if (fields) table.fields.push_back(std::move(*fields));
}

const Registry& Kinds() { return Filled().kinds; }

Brick* AddTo(engine::GameObject& object, const std::string& kind) {
  if (const auto* make = Kinds().Find(kind)) return (*make)(object);
  engine::Log::Error("[BrickKinds] Unknown brick kind '" + kind + "' on '" + object.name() + "'");
  return nullptr;
}

std::vector<std::string> Names() { return Kinds().Names(); }

void ReadFields(const LevelRecordJson::Reader& r, BrickData& record) {
  // A set that finds none of its keys in the text leaves the kept fields alone.
  for (const auto& set : Filled().fields) set.read(r, *record.KindFields);
}

void WriteFields(const BrickData& record, LevelRecordJson::Json& out) {
  for (const auto& set : Filled().fields)
    for (const auto& key : set.keys) {
      // A kept value wins over the default. A key in neither place, such as an optional field the
      // record never had, is not written. everyRecord stays null for a kind with only optional
      // fields, hence the is_object test.
      if (record.KindFields->is_object() && record.KindFields->contains(key))
        out[key] = (*record.KindFields)[key];
      else if (set.everyRecord.is_object() && set.everyRecord.contains(key))
        out[key] = set.everyRecord[key];
    }
}

}  // namespace Quenzo::BrickKinds
