/*
 * Stores a tutorial volume's place, whether it starts active, its own id and the id of another
 * volume to activate. The link is held as text, so resolving it is left to whoever reads the
 * record.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class TutorialActionVolume;

class TutorialActionVolumeData {
 public:
  bool ActiveByDefault = false;
  engine::Vector3 Position, Rotation;
  // Either id may be absent; an absent link is not the same as an empty string.
  std::optional<std::string> TutorialVolumeIDToActivate;
  std::optional<std::string> ID;
  TutorialActionVolumeData() = default;
  explicit TutorialActionVolumeData(const TutorialActionVolume* live);
  static constexpr auto Members() {
    using R = TutorialActionVolumeData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ActiveByDefault", &R::ActiveByDefault),
                                ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("TutorialVolumeIDToActivate", &R::TutorialVolumeIDToActivate),
                                ObjectRecords::F<R>("ID", &R::ID));
  }
};

}  // namespace Quenzo
