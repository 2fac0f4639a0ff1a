// Title data as a local asset or the backend may hold it.
// fuzz-seeds: tests/data/golden
#include "SaveRecordFuzz.h"
#include "data/TitleData.h"

using namespace Quenzo::ClientServerShared;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzSaveRecord(
      data, size, [](const std::string& t) { return QuenzoTitleData::CreateFromJson(t); },
      [](const auto& r) { return r.ConvertToJson(); });
}
