/*
 * Adds the test-only brick kind's own field to the shared Brick handling: Init reads it after the
 * base has run, RecordKindFields writes it back, and registering twice is harmless.
 */
#include "shell/kinds/GlassBrick.h"

#include "level/objects/BrickKindFields.h"
#include "level/objects/BrickKinds.h"

namespace ShellTest {

void GlassBrick::Init(const Quenzo::BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  _shards = Quenzo::BrickKinds::FieldsOf<Record>(brickData).GlassBrickShards;
}

void GlassBrick::RecordKindFields(Quenzo::BrickData& record) const {
  Quenzo::BrickKinds::SetFields(record, Record{_shards});
}

void RegisterGlassBrick() {
  if (!Quenzo::BrickKinds::Kinds().Contains("GlassBrick")) Quenzo::BrickKinds::Add<GlassBrick>("GlassBrick");
}

}  // namespace ShellTest
