#pragma once
#include "foundation/MemberTable.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelRecordSpelling.h"

namespace Quenzo {

// The second laser kind; it may be chosen as the nearest target.
class LaserBrickV2 : public Brick {
 public:
  // Flag set; 0 has no name.
  enum LaserDirections { Forward = 2, Backward = 4, Left = 8, Right = 16 };
  static const LevelRecordJson::Names& LaserDirectionNames();

  // Its fields of the brick record. Older level files carry the key on every brick.
  struct Record {
    int LaserBrickV2Directions = 0;  // LaserDirections flags
    static constexpr auto Members() {
      return MemberTable(LevelRecordJson::Named(Field("LaserBrickV2Directions", &Record::LaserBrickV2Directions),
                                                LaserDirectionNames, true));
    }
  };

  int _laserDirections = 0;  // LaserDirections flags

  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void RecordKindFields(BrickData& record) const override;
};

}  // namespace Quenzo
