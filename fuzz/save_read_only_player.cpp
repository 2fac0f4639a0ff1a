// The stored read-only player data (daily reward events, claimed gifts).
// fuzz-seeds: tests/data/golden
#include "SaveRecordFuzz.h"
#include "data/ReadOnlyPlayerData.h"

using namespace Quenzo::ClientServerShared;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzSaveRecord(
      data, size, [](const std::string& t) { return ReadOnlyPlayerData::CreateFromJson(t); },
      [](const auto& r) { return r.ConvertToJson(); });
}
