#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class Buildable;

// The requirement and progress part shared by buildables, section gates, breakables and enemy
// placeholders; written after the fields of the record that carries it.
class BuildableData {
 public:
  std::optional<ObjectRecords::ResourcePairs> FullRequiredResourceForUnlock;
  ObjectRecords::CountMap RemainingResourceForUnlock;
  std::vector<std::string> RemainingQuestsForUnlock;
  std::optional<std::vector<std::string>> QuestIDsRequiredForUnlock;
  bool BuildableIsBuilt = false;

  BuildableData() = default;
  // Records a live buildable; `playing` chooses between its live progress and its full needs.
  BuildableData(const Buildable& buildable, bool playing);
  void RecordFrom(const Buildable& buildable, bool playing);

  template <class R>
  static constexpr auto BaseMembers() {
    using B = BuildableData;
    return ObjectRecords::Table(ObjectRecords::F<R>("FullRequiredResourceForUnlock", &B::FullRequiredResourceForUnlock),
                                ObjectRecords::F<R>("RemainingResourceForUnlock", &B::RemainingResourceForUnlock, true),
                                ObjectRecords::F<R>("RemainingQuestsForUnlock", &B::RemainingQuestsForUnlock),
                                ObjectRecords::F<R>("QuestIDsRequiredForUnlock", &B::QuestIDsRequiredForUnlock),
                                ObjectRecords::F<R>("BuildableIsBuilt", &B::BuildableIsBuilt, true));
  }
  static constexpr auto Members() { return BaseMembers<BuildableData>(); }
};

}  // namespace Quenzo
