#include "level/objects/bricks/LaserBrickV2.h"

#include "level/objects/BrickKindFields.h"
#include "level/objects/BrickKinds.h"

namespace Quenzo {

const LevelRecordJson::Names& LaserBrickV2::LaserDirectionNames() {
  static const LevelRecordJson::Names names{
      {Forward, "Forward"}, {Backward, "Backward"}, {Left, "Left"}, {Right, "Right"}};
  return names;
}

void LaserBrickV2::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  _laserDirections = BrickKinds::FieldsOf<Record>(brickData).LaserBrickV2Directions;
}

void LaserBrickV2::RecordKindFields(BrickData& record) const {
  BrickKinds::SetFields(record, Record{_laserDirections});
}

}  // namespace Quenzo
