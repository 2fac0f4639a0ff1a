// The orb trader's stand in the game's own scene: built from the section's record by the
// game's templates, walked into by the hero the player steers.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "EncounterScene.h"
#include "combat/Character.h"
#include "combat/Wallet.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "progression/encounters/OrbTraderVolume.h"
#include "screens/encounters/OrbTraderViewModel.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class OrbTraderInPlay : public EncounterScene {
 protected:
  // The stand in front of the hero; without `orbsOnSale` the catalogue's orb is taken out.
  OrbTraderVolume* OpenStand(bool orbsOnSale) {
    if (!orbsOnSale)
      beforeScene = [] {
        auto& resources = ConfigFinder::Instance()->AllSpawnablesConfig()->AllResources;
        std::erase_if(resources, [](const std::shared_ptr<ResourceConfig>& resource) {
          return resource && resource->UniqueID == OrbTraderVolume::cOrbResourceID;
        });
      };
    return OpenWith<OrbTraderVolume>(Stand("SpawnablePrefabs", {{"ID", "orb-trader"}}), true);
  }
  static Wallet& Coins() { return *Service<Wallet>::Get(); }
  static void SetCoins(int balance) {
    Coins().SpendSoftCurrency(Coins().SoftCurrency());
    Coins().AwardCurrency(CurrencyType::SC, balance);
  }
  static OrbTraderViewModel* Screen() {
    auto* screen = FindScreen<OrbTraderViewModel>();
    return screen && screen->gameObject().activeSelf() ? screen : nullptr;
  }
  // With orbs on sale and `coins` to spend, walks the hero into the stand and stops it there;
  // null when the stand or its screen never comes.
  OrbTraderViewModel* AtTheStall(int coins) {
    if (!OpenStand(true)) return nullptr;
    SetCoins(coins);
    HoldForward(true);
    OrbTraderViewModel* screen = Shown<OrbTraderViewModel>();
    HoldForward(false);
    harness.Step(10);
    return screen;
  }
  // A finger on the named button, held for `frames` frames and lifted.
  void HoldButton(const std::string& name, int frames) {
    auto* rect = engine::GameObject::Find(name)->GetComponent<engine::RectTransform>();
    auto& input = engine::World::Current().Get<engine::InputSystem>();
    input.PressMouse(rect->screenRect().center(), frames);
    input.ReleaseMouse();
  }
};

TEST_F(OrbTraderInPlay, TheShippedCatalogueSellsOrbsThatTheBagKeepsAndTheSaveCarries) {
  ASSERT_NE(OpenStand(true), nullptr) << harness.log().Dump();
  const auto orb = OrbTraderVolume::OrbResource();
  ASSERT_NE(orb, nullptr);
  EXPECT_EQ(orb->ResourceTitle, "Orb");
  // Bought for far more than the bag sells it for, so no stall-and-trader round trip pays.
  const auto* game = ConfigFinder::Game();
  ASSERT_NE(game, nullptr);
  EXPECT_LT(orb->ItemValue * 3 / 2, game->CostPerOrb);
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  bag->Add(orb, 3);
  EXPECT_EQ(bag->SavedResources().at("orb"), 3);
  bag->ClearPlayerResources();
  bag->LoadResources({{"orb", 4}});
  EXPECT_EQ(bag->GetAmountOwnedOfResource(*orb), 4);
}

TEST_F(OrbTraderInPlay, WithNoOrbsToSellTheStandStaysClosedTakesNoCoinsAndLetsTheHeroRunOn) {
  ASSERT_NE(OpenStand(false), nullptr) << harness.log().Dump();
  SetCoins(1000);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("[OrbTraderVolume] There are no orbs to sell yet; the orb trader stays closed"))
      << harness.log().Dump();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(Coins().SoftCurrency(), 1000);
}

TEST_F(OrbTraderInPlay, WithOrbsOnSaleTheScreenOpensAtTheStallAndItsCloseLetsTheHeroWalkOn) {
  OrbTraderViewModel* screen = AtTheStall(300);
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->QuantityShown(), "1");
  EXPECT_EQ(screen->CostShown(), "125");
  // The hero waits at the stall while it is open, even with the finger pushing on.
  auto* stand = engine::GameObject::FindObjectOfType<OrbTraderVolume>(true);
  ASSERT_NE(stand, nullptr);
  const float z = Hero().transform().position().z;
  HoldForward(true);
  harness.Step(60);
  HoldForward(false);
  harness.Step(2);
  EXPECT_TRUE(stand->HoldsCharacter());
  EXPECT_TRUE(Hero().HasMovementOverride());
  EXPECT_NEAR(Hero().transform().position().z, z, 0.05f);
  EXPECT_NE(Screen(), nullptr);
  // Closed, the stall lets the hero walk on; nothing was bought.
  ASSERT_TRUE(Press("OrbCloseButton"));
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(stand->HoldsCharacter());
  EXPECT_FALSE(Hero().HasMovementOverride());
  EXPECT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(Coins().SoftCurrency(), 300);
}

TEST_F(OrbTraderInPlay, LeftUntouchedTheStallClosesAfterItsLingerAndTheHeroWalksOn) {
  OrbTraderViewModel* screen = AtTheStall(300);
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  const float dt = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60.0f;
  harness.Step(static_cast<int>((OrbTraderViewModel::cStallLingerSeconds - 1) / dt));
  EXPECT_NE(Screen(), nullptr);
  EXPECT_TRUE(Hero().HasMovementOverride());
  harness.Step(static_cast<int>(2 / dt));
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(Hero().HasMovementOverride());
  EXPECT_TRUE(harness.log().Contains("[OrbTraderViewModel] Nothing bought; the hero walks on"));
  EXPECT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_EQ(Coins().SoftCurrency(), 300);
}

TEST_F(OrbTraderInPlay, AHeroWithoutTheCoinsForOneOrbIsNotStoppedAtTheStall) {
  ASSERT_NE(OpenStand(true), nullptr) << harness.log().Dump();
  SetCoins(124);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("[OrbTraderVolume] Too few coins for an orb; the orb trader stays closed"))
      << harness.log().Dump();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(Coins().SoftCurrency(), 124);
}

// The amount selector's edge cases, pressed as a finger would.
TEST_F(OrbTraderInPlay, PlusStopsWhereTheBalanceEndsAndMinusNeverGoesBelowOne) {
  OrbTraderViewModel* screen = AtTheStall(300);
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  HoldButton("OrbMinusButton", 2);
  harness.Step(5);
  EXPECT_EQ(screen->QuantityOfOrbs(), 1);
  for (int i = 0; i < 3; ++i) {
    HoldButton("OrbPlusButton", 2);
    harness.Step(5);
  }
  EXPECT_EQ(screen->QuantityShown(), "2");
  EXPECT_EQ(screen->CostShown(), "250");
  EXPECT_FALSE(screen->CanIncrease());
  HoldButton("OrbMinusButton", 2);
  harness.Step(5);
  EXPECT_EQ(screen->QuantityShown(), "1");
  EXPECT_EQ(screen->CostShown(), "125");
}

TEST_F(OrbTraderInPlay, HoldingPlusStepsOnceAtOnceThenAboutEveryTwentiethOfASecondAfterAThird) {
  OrbTraderViewModel* screen = AtTheStall(1000000);
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  const float dt = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60.0f;
  const int framesHeld = static_cast<int>(1.0f / dt);  // one second
  HoldButton("OrbPlusButton", framesHeld);
  harness.Step(2);
  EXPECT_EQ(screen->QuantityOfOrbs(), 2);  // the press itself
  harness.Step(static_cast<int>(0.25f / dt));
  EXPECT_EQ(screen->QuantityOfOrbs(), 2);  // nothing more before a third of a second
  harness.Step(framesHeld);
  // 0.7 s of repeats, one each 0.05 s and a frame: a dozen or so, and no more once lifted.
  const int repeated = screen->QuantityOfOrbs() - 2;
  EXPECT_GE(repeated, 8);
  EXPECT_LE(repeated, 15);
  harness.Step(30);
  EXPECT_EQ(screen->QuantityOfOrbs(), repeated + 2);
}

TEST_F(OrbTraderInPlay, APurchaseSpendsThePriceOnlyWhenTheBalanceCoversItAndHandsTheOrbsOver) {
  OrbTraderViewModel* screen = AtTheStall(300);
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  HoldButton("OrbPlusButton", 2);
  harness.Step(5);
  SetCoins(249);
  ASSERT_TRUE(Press("OrbPurchaseButton"));
  EXPECT_EQ(Coins().SoftCurrency(), 249);
  EXPECT_NE(Screen(), nullptr);
  SetCoins(260);
  const int commits = GrantCommits::Count();
  ASSERT_TRUE(Press("OrbPurchaseButton"));
  // The purchase goes to the save commit point at once, orbs and coins together.
  EXPECT_EQ(GrantCommits::Count(), commits + 1);
  EXPECT_EQ(Coins().SoftCurrency(), 10);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(Hero().HasMovementOverride());
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetAmount(*OrbTraderVolume::OrbResource()), 2);
  EXPECT_EQ(bag->SavedResources().at("orb"), 2);
}

// Opened by name with nothing on sale, the screen shows why and its purchase takes nothing.
TEST_F(OrbTraderInPlay, OpenedWithoutOrbsToSellThePurchaseTakesNoCoins) {
  ASSERT_NE(OpenStand(false), nullptr) << harness.log().Dump();
  SetCoins(1000);
  ASSERT_TRUE(OrbTraderViewModel::OpenForShowing());
  harness.Step(2);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Press("OrbPurchaseButton"));
  Screen()->OnPurchasePressed();
  EXPECT_EQ(Coins().SoftCurrency(), 1000);
  EXPECT_TRUE(harness.log().Contains("[OrbTraderViewModel] There are no orbs to sell yet; nothing is bought"));
  ASSERT_TRUE(Press("OrbCloseButton"));
  EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
}  // namespace ShellTest
