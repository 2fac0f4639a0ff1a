// The stored inventory list of backend item instances.
// fuzz-seeds: tests/data/golden
#include <memory>

#include "SaveRecordFuzz.h"
#include "data/ClientInventory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzSaveRecord(
      data, size,
      [](const std::string& t) {
        return std::make_shared<Quenzo::ItemInstanceList>(Quenzo::ClientInventory::FromJson(t));
      },
      [](const Quenzo::ItemInstanceList& r) { return Quenzo::ClientInventory::ToJson(r); });
}
