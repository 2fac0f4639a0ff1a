// The store's grant path: 10,000 grants of mixed categories, each with its save commit
// (the records rebuilt and put into the store, without the disk flush), and card pack
// openings. Goals: a grant with its commit under 2 ms, a pack opening under 0.5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameSettings.h"
#include "config/AllCardsConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerData.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/GrantCommit.h"
#include "economy/StoreService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "progression/ProgressionService.h"
#include "shell/EconomyGrantsLink.h"

namespace {

using namespace Quenzo;

// The commit point's work without the flush: the records rebuilt, serialized and staged.
struct StagingCommit : GrantCommit {
  // Must be set before the first commit: CommitToDisk follows it without a null check. Economy's
  // constructor sets it ahead of registering the commit.
  ProgressionService* progression = nullptr;
  // Always reports success, because no disk write happens here that could fail.
  bool CommitToDisk() override {
    progression->CacheSaveCheckpoint();
    return true;
  }
};

// Members are built in declaration order before the constructor body runs, so the log capture and
// harness exist before any service is created, and they are destroyed after the player data and
// the commit.
struct Economy {
  Economy() {
    engine::Application::Configure(GameSettings());
    engine::Application::SetPlaying(true);
    // The process id keeps two runs at the same time from sharing a file: process 4242 uses
    // quenzo-bench-economy-4242.json.
    file = std::filesystem::temp_directory_path() / ("quenzo-bench-economy-" + std::to_string(::getpid()) + ".json");
    // A file left under a reused process id would otherwise supply the starting state. Removing a
    // file that does not exist is not an error.
    std::filesystem::remove(file);
    engine::PlayerPrefs::Open(file);
    auto* finder = ConfigFinder::Instance();
    finder->AllCardsConfig()->Init();
    finder->AllEquipmentConfig()->Init();
    data.LoadDataFromStorage();
    services = engine::GameObject::Create("Services");
    services->AddComponent<PlayerResources>();
    services->AddComponent<EconomyGrantsLink>();
    currency = services->AddComponent<CurrencyService>();
    cards = services->AddComponent<CardService>();
    packs = services->AddComponent<CardPackService>();
    store = services->AddComponent<StoreService>();
    commit.progression = services->AddComponent<ProgressionService>();
    // Only the address is passed here. The data is a member, so it is still alive when the
    // destructor body destroys the services.
    commit.progression->SetPlayerData(&data);
    Service<GrantCommit>::Register(&commit, true);
    currency->LoadFrom(*data.PlayerCurrencyData());
    cards->Init(&data);
    packs->Init(&data);
    store->Init(StoreConfig::Load(), &data);
    cards->PostPlayerSetup(1, 1);
  }
  ~Economy() {
    // Unregistered before the services go, since the commit points at their progression component
    // and a later commit would follow a dangling pointer.
    Service<GrantCommit>::Unregister(&commit);
    engine::DestroyImmediate(services);
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(file);
  }
  engine::LogCapture log;
  engine::Harness harness;
  std::filesystem::path file;
  ClientPlayerData data;
  engine::GameObject* services = nullptr;
  CurrencyService* currency = nullptr;
  CardService* cards = nullptr;
  CardPackService* packs = nullptr;
  StoreService* store = nullptr;
  StagingCommit commit;
};

void BM_StoreGrantWithCommit(benchmark::State& state) {
  Economy economy;
  std::vector<std::shared_ptr<StoreItemConfig>> items;
  // Looked up once, outside the timed loop. The loop dereferences the results, so each id must be
  // in the loaded store config.
  for (const char* id : {"rune", "reward-gems-5", "reward-key-silver", "scroll-helmet", "helmet-iron-rare",
                         "reward-chest", "card-ballcard-fire", "cardpack_mid_2", "quest-pack-1", "daily-runes"})
    items.push_back(economy.store->Config()->GetStoreItemConfigFromID(id));
  size_t i = 0;
  for (auto _ : state) {
    // Walks the ten items in turn: i = 13 gives 13 % 10 = 3, the scroll-helmet.
    economy.store->ProcessItem(*items[i++ % items.size()]);
    // Keeps captured lines from piling up over the run; the clearing itself is inside the measured
    // time.
    economy.log.Clear();
  }
  state.counters["commits"] = GrantCommits::Count();
  state.counters["equipment"] = static_cast<double>(economy.data.PlayerEquipmentData()->OwnedEquipment.size());
}
// A fixed count makes runs comparable, as grants add to one shared economy. 10,000 over ten items
// is 1,000 grants of each.
BENCHMARK(BM_StoreGrantWithCommit)->Iterations(10000)->Unit(benchmark::kMillisecond);

void BM_CardPackOpening(benchmark::State& state) {
  Economy economy;
  for (auto _ : state) {
    economy.packs->OpenCardPack(KelvaPackTier::Best, false, nullptr, false);
    economy.log.Clear();
  }
}
BENCHMARK(BM_CardPackOpening)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
