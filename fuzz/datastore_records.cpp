// The key-value store's records: an authored defaults list, a preferences file that may
// hold anything under those names, and a run of reads and writes with outside text. No
// call may crash, and the store must still save and read back afterwards.
// fuzz-seeds: fuzz/seeds/datastore_records
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/DataStore.h"

namespace fs = std::filesystem;
using Quenzo::DataStore;
using Quenzo::DataStoreData;

namespace {
// Creates one folder per process and leaves its contents alone; the entry point empties it for
// each input.
const fs::path& Folder() {
  static const fs::path dir = [] {
    auto d = fs::temp_directory_path() / ("quenzo-fuzz-datastore-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const fs::path& dir = Folder();
  // Files from the previous input would make a failure depend on the order of inputs.
  for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());

  std::vector<DataStoreData> defaults;
  // Up to ten defaults, possibly none; names may be empty or repeat.
  const int count = in.ConsumeIntegralInRange(0, 10);
  for (int i = 0; i < count; ++i) {
    DataStoreData d;
    d.Name = in.ConsumeRandomLengthString(12);
    d.Value = in.ConsumeRandomLengthString(12);
    d.Type = static_cast<DataStoreData::ValueType>(in.ConsumeIntegralInRange(0, 3));
    defaults.push_back(d);
  }
  const fs::path file = dir / "prefs.json";
  // The temporary stream closes at the end of this statement, so the file is complete before Open
  // reads it.
  std::ofstream(file, std::ios::binary) << in.ConsumeRandomLengthString(1024);

  engine::testing::Harness harness;  // also keeps the log off the console
  engine::PlayerPrefs::Open(file);
  engine::GameObject* go = engine::GameObject::Create("store");
  auto* store = go->AddComponent<DataStore>(defaults);
  // Mixes authored names with fresh ones, so calls meet both. The empty check comes first because
  // size() - 1 would wrap around on an empty list.
  auto name = [&] {
    if (!defaults.empty() && in.ConsumeBool())
      return defaults[in.ConsumeIntegralInRange<size_t>(0, defaults.size() - 1)].Name;
    return in.ConsumeRandomLengthString(12);
  };
  // Each round takes at least one byte for the switch, so the loop ends.
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:
        store->GetInt(name());
        break;
      case 1:
        store->GetFloat(name());
        break;
      case 2:
        store->GetBool(name());
        break;
      case 3:
        store->GetString(name());
        break;
      case 4:
        store->SetInt(name(), in.ConsumeIntegral<int>());
        break;
      case 5:
        store->SetBool(name(), in.ConsumeBool());
        break;
      case 6:
        store->SetString(name(), in.ConsumeRandomLengthString(24));
        break;
      default:
        store->ResetStringToDefault(name());
        break;
    }
  }
  const bool saved = engine::PlayerPrefs::Save();
  // Only a read-only store may fail to save.
  if (!engine::PlayerPrefs::IsReadOnly() && !saved) std::abort();
  engine::DestroyImmediate(go);
  // The preferences are shared by the whole process, so they are reset before the reopening, which
  // has to work from the file, and again before the next input.
  engine::PlayerPrefs::ResetInMemory();
  if (saved && !engine::PlayerPrefs::Open(file)) std::abort();
  engine::PlayerPrefs::ResetInMemory();
  return 0;
}
