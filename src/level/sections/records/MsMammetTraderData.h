#pragma once
#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

// A soup trader's stand: where it stands, and what of its pot has been drunk. The flags are
// state a resumed level takes from the save, so a quit does not fill the pot again.
class MsMammetTraderData {
 public:
  engine::Vector3 Position, Rotation;
  bool TakenFreeSip = false;
  bool TraderUnlocked = false;
  static constexpr auto Members() {
    using R = MsMammetTraderData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("TakenFreeSip", &R::TakenFreeSip), ObjectRecords::F<R>("TraderUnlocked", &R::TraderUnlocked));
  }
};

}  // namespace Quenzo
