// The legacy whole-save record as an old install may hold it.
// fuzz-seeds: tests/data/golden
#include "SaveRecordFuzz.h"
#include "data/LegacySaveData.h"

using namespace Quenzo::ClientServerShared;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzSaveRecord(
      data, size, [](const std::string& t) { return LegacySaveData::FromJson(t); },
      [](const auto& r) { return r.ToJson(); });
}
