#pragma once
#include "foundation/MemberTable.h"
#include "level/objects/Brick.h"

namespace ShellTest {

// A brick kind that lives only in the tests: it shows that a new kind is one file pair and
// one registration line (RegisterGlassBrick). It keeps a field of its own in the brick
// record, written only on its own bricks' records.
class GlassBrick : public Quenzo::Brick {
 public:
  struct Record {
    int GlassBrickShards = 3;
    static constexpr auto Members() {
      return Quenzo::MemberTable(Quenzo::Field("GlassBrickShards", &Record::GlassBrickShards).Optional());
    }
  };
  int _shards = 3;

  void Init(const Quenzo::BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void RecordKindFields(Quenzo::BrickData& record) const override;
};

// The registration line, as the game's own kinds have it.
void RegisterGlassBrick();

}  // namespace ShellTest
