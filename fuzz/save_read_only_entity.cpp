// The stored read-only entity record.
// fuzz-seeds: tests/data/golden
#include "SaveRecordFuzz.h"
#include "data/EntityRecords.h"

using namespace Quenzo::ClientServerShared;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The helper gets this record's reader and writer as two lambdas, the second generic over the
  // record type.
  return FuzzSaveRecord(
      data, size, [](const std::string& t) { return ReadOnlyEntityData::FromJson(t); },
      [](const auto& r) { return r.ToJson(); });
}
