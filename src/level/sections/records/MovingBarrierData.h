/*
 * Holds the stored form of one moving barrier and the key table that ties each value to its name
 * in text.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class MovingBarrier;

class MovingBarrierData {
 public:
  std::string ID;
  int Distance = 0;
  float Speed = 0;
  engine::Vector3 StartPosition;
  // Only records read from text start from the defaults; the game records live barriers.
  explicit MovingBarrierData(const MovingBarrier* live);
  // The one way for outside code to get a default record, since the default constructor is
  // private; the constructor from a live barrier is the other source.
  static MovingBarrierData Defaults() { return MovingBarrierData(); }
  static constexpr auto Members() {
    using R = MovingBarrierData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Distance", &R::Distance),
                                ObjectRecords::F<R>("Speed", &R::Speed),
                                ObjectRecords::F<R>("StartPosition", &R::StartPosition));
  }

 private:
  MovingBarrierData() = default;
};

}  // namespace Quenzo
