/*
 * Record of one LevelSectionGate: its pose, its left and right widths, and the unlock part from
 * BuildableData.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class LevelSectionGate;

class GateData : public BuildableData {
 public:
  engine::Vector3 Position, Rotation;
  int GateWidthLeft = 0;
  int GateWidthRight = 0;
  GateData() = default;
  explicit GateData(const LevelSectionGate* live, bool playing = true);
  static constexpr auto Members() {
    using R = GateData;
    // MergeSnapshot keeps the generated gate list, so BuildableIsBuilt and the remaining resources
    // come from `generated` there, although the base table marks them save-overwritable.
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                             ObjectRecords::F<R>("Rotation", &R::Rotation),
                             ObjectRecords::F<R>("GateWidthLeft", &R::GateWidthLeft),
                             ObjectRecords::F<R>("GateWidthRight", &R::GateWidthRight)),
        BaseMembers<R>());
  }
};

}  // namespace Quenzo
