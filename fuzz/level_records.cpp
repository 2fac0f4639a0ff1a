// Any bytes as a level record of one kind (the first byte picks it: level, section, part,
// the objects of a section, one brick, or a section's saved objects laid over the objects it
// was generated with), read through the level records' serializer: reading never throws
// nor misbehaves, a record that was read writes a text that reads back into the same text,
// and a snapshot laid over the generated objects and taken again is the same snapshot.
// fuzz-seeds: fuzz/seeds/level_records
// fuzz-links: level
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "level/sections/LevelPartData.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/SpawnableObjectsData.h"

namespace {

template <class T>
void RoundTrip(const std::string& text) {
  auto record = T::FromJson(text);
  if (!record) return;
  const std::string once = record->ToJson();
  auto again = T::FromJson(once);
  if (!again || again->ToJson() != once) std::abort();
}

// The saved objects of a section restored over what the level generated, and saved again:
// the second snapshot equals the first.
void SnapshotTwice(const std::string& text) {
  auto saved = Quenzo::SpawnableObjectsData::FromJson(text);
  if (!saved) return;
  static const Quenzo::SpawnableObjectsData generated = [] {
    Quenzo::SpawnableObjectsData g;
    return g;
  }();
  const auto first = Quenzo::SpawnableObjectsData::MergeSnapshot(generated, *saved);
  const auto second = Quenzo::SpawnableObjectsData::MergeSnapshot(generated, first);
  if (first.ToJson() != second.ToJson()) std::abort();
  auto read = Quenzo::SpawnableObjectsData::FromJson(first.ToJson());
  if (!read || Quenzo::SpawnableObjectsData::MergeSnapshot(generated, *read).ToJson() != first.ToJson()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      RoundTrip<Quenzo::LevelData>(text);
      break;
    case 1:
      RoundTrip<Quenzo::LevelSectionData>(text);
      break;
    case 2:
      RoundTrip<Quenzo::LevelPartData>(text);
      break;
    case 3:
      RoundTrip<Quenzo::SpawnableObjectsData>(text);
      break;
    case 4:
      RoundTrip<Quenzo::BrickData>(text);
      break;
    default:
      SnapshotTwice(text);
      break;
  }
  return 0;
}
