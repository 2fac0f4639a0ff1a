// The quest-history save part as the preferences store may hold it.
// fuzz-seeds: tests/data/golden
#include "SaveRecordFuzz.h"
#include "data/SaveRecords.h"

using namespace Quenzo::ClientServerShared;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzSaveRecord(
      data, size, [](const std::string& t) { return PlayerQuestHistoryData::FromJson(t); },
      [](const auto& r) { return r.ToJson(); });
}
