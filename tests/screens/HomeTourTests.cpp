#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HomeGame.h"
#include "config/AllQuestsConfig.h"
#include "data/ClientInventory.h"
#include "data/ClientPlayerInfo.h"
#include "economy/CardPackService.h"
#include "economy/CurrencyService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/autoplay/EconomyTour.h"

namespace Quenzo {
namespace {

int PinataUsesLeft(ClientInventory& inventory, const std::string& id) {
  const InventoryItem* item = inventory.ContainersInventory().Get(id);
  return item && item->Instance ? item->Instance->RemainingUses.value_or(0) : 0;
}

// The bot's spending at home after a won quest, on the booted game's own screens, pressed
// through the touch input where each button shows on the screen.
class HomeTour : public ::testing::Test {
 protected:
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-home-tour"); }
  void TearDown() override {
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  bool Tap(const char* name) {
    auto* go = engine::GameObject::Find(name);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!button || !rect || !button->IsInteractable()) return false;
    _game->harness.world().Get<engine::InputSystem>().Tap(rect->screenRect().center());
    return true;
  }
  // Acts at the bot's pace, half a second apart, until the tour is done; false when it never is.
  bool Tour(EconomyTour& tour) {
    float last = -1;
    return _game->harness.StepUntil(
        [&] {
          const float now = engine::Time::unscaledTime();
          if (last >= 0 && now - last < 0.5f) return false;
          last = now;
          tour.Act([this](const char* name) { return Tap(name); }, now);
          return tour.Done();
        },
        60 * 240);
  }

  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(HomeTour, TheBotClaimsOpensThePacksBuysEachChestAfterItsConfirmationAndSmashesThePinata) {
  _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
  ASSERT_TRUE(_game->StepUntilHome());
  auto* store = Service<StoreService>::Get();
  auto* currency = Service<CurrencyService>::Get();
  auto* packs = Service<CardPackService>::Get();
  auto* quest = Service<ProgressionService>::Get()->QuestProgression();
  auto* inventory = Service<ProfileService>::Get()->ClientPlayerInfo()->ClientInventory();
  ASSERT_TRUE(store && currency && packs && quest && inventory);

  // What a won quest leaves: the equipment lesson taken, runes for every chest the bot tries,
  // a level reward to claim, a free pack, and a pinata won on the way.
  quenzo_test::PlayerGeneral().EquipmentTutorialViewed = true;
  const QuestConfig* first = ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromIndex(0);
  const auto chest = store->Config()->FindStoreItemConfig("chest-common");
  ASSERT_TRUE(chest);
  currency->AwardCurrencyInstant(chest->CurrencyType,
                                 static_cast<int>(chest->StoreItemCost) * EconomyTour::cMaxChestAttempts);
  quest->SetCanClaimRewardForLevel(first, 1);
  packs->AddWaitingCardPack();
  store->ProcessItem(*store->Config()->FindStoreItemConfig("reward-pinata"), false);
  ASSERT_EQ(PinataUsesLeft(*inventory, "pinata-tier1"), 1);

  int chestsBought = 0;
  auto bought = store->OnPurchaseCompleted.Subscribe([&](const StoreItemConfig& item) {
    if (item.StoreItemUniqueID == chest->StoreItemUniqueID) ++chestsBought;
  });
  EconomyTour tour;
  ASSERT_TRUE(Tour(tour)) << _game->harness.log().Dump();

  EXPECT_EQ(chestsBought, EconomyTour::cMaxChestAttempts) << "the chest's tile lies below the fold of the store";
  EXPECT_FALSE(_game->harness.log().Contains("did not answer")) << "no screen was waited out";
  EXPECT_FALSE(quest->CanClaimRewardForLevel(first, 1));
  EXPECT_EQ(packs->TotalCardPacksLeftToOpen(), 0);
  EXPECT_EQ(PinataUsesLeft(*inventory, "pinata-tier1") + PinataUsesLeft(*inventory, "pinata-tier2"), 0)
      << "upgraded, then smashed";
  EXPECT_TRUE(_game->harness.log().Contains("1 pinatas opened")) << tour.Summary();
}

}  // namespace
}  // namespace Quenzo
