#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/AllCardsConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllResourcesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/StoreService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "support/TempPath.h"

namespace Quenzo::economy_test {

// One run of the game on the store: the economy's services and the commit point as the
// main scene builds them, handed the save as the boot chain hands it.
struct EconomyRun {
  EconomyRun() {
    // What the boot chain's catalogue step does.
    static const bool catalogues = [] {
      auto* finder = ConfigFinder::Instance();
      finder->AllCardsConfig()->Init();
      finder->AllEquipmentConfig()->Init();
      return true;
    }();
    (void)catalogues;
    data.LoadDataFromStorage();
    services = engine::GameObject::Create("Services");
    currency = services->AddComponent<CurrencyService>();
    cards = services->AddComponent<CardService>();
    packs = services->AddComponent<CardPackService>();
    store = services->AddComponent<StoreService>();
    progression = services->AddComponent<ProgressionService>();
    progression->SetPlayerData(&data);
    currency->LoadFrom(*data.PlayerCurrencyData());
    cards->Init(&data);
    packs->Init(&data);
    store->Init(StoreConfig::Load(), &data);
    cards->PostPlayerSetup(1, 1);
  }
  ~EconomyRun() { engine::DestroyImmediate(services); }
  std::shared_ptr<StoreItemConfig> Item(const std::string& id) const {
    return store->Config()->GetStoreItemConfigFromID(id);
  }

  ClientPlayerData data;
  engine::GameObject* services = nullptr;
  CurrencyService* currency = nullptr;
  CardService* cards = nullptr;
  CardPackService* packs = nullptr;
  StoreService* store = nullptr;
  ProgressionService* progression = nullptr;
};

// A store file of its own per test; `Restart` reads it back as a new launch does.
class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    file = quenzo_test::ThisTestsTempPath("quenzo-economy", ".json");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    run = std::make_unique<EconomyRun>();
  }
  void TearDown() override {
    run.reset();
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(file);
  }
  // A new player on a new file.
  void StartOver() {
    run.reset();
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    run = std::make_unique<EconomyRun>();
  }
  void Restart() {
    run.reset();
    engine::PlayerPrefs::ResetInMemory();
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    run = std::make_unique<EconomyRun>();
  }
  static std::shared_ptr<ResourceConfig> Res(const std::string& id) {
    return ConfigFinder::Instance()->AllResourcesConfig()->GetResourceFromID(id);
  }

  engine::Harness harness;
  std::filesystem::path file;
  std::unique_ptr<EconomyRun> run;
};

}  // namespace Quenzo::economy_test
