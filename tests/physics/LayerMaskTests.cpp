/*
 * Checks the layer table that Application::Configure installs, and the name, number and mask
 * lookups that LayerMask makes from it. The table is shared state, so a test either starts from
 * the default one or installs its own, and the fixture puts the default back afterwards.
 */
#include "PhysicsFixture.h"
#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace physics_test {
namespace {

// Each case installs the table it needs and leaves the engine's own behind.
struct LayerMaskTest : ::testing::Test {
  // Runs even when an ASSERT has cut the test short, so one test's table does not reach the next.
  void TearDown() override { Application::Configure(EngineSettings{}); }
};

TEST_F(LayerMaskTest, NamedLayersRoundTripAndBuildMasks) {
  Application::Configure(Quenzo::GameSettings());
  for (const char* name : {"Brick", "AI", "ProjectilesOnly", "Shield", "CharacterMagnet", "CarriedDamageable",
                           "Character", "CharacterOverride", "BlobShadows", "EnviromentBounds", "Ground",
                           "EnviromentBrick", "FriendAI", "CharacterRagdoll", "EquipmentRT", "Pinata"}) {
    int layer = LayerMask::NameToLayer(name);
    ASSERT_GE(layer, 0) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("CharacterRagdoll"), 11);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  int mask = LayerMask::GetMask({"Brick", "AI"});
  EXPECT_EQ(mask, (1 << LayerMask::NameToLayer("Brick")) | (1 << LayerMask::NameToLayer("AI")));
  EXPECT_TRUE(LayerMask(mask).Contains(LayerMask::NameToLayer("AI")));
  EXPECT_FALSE(LayerMask(mask).Contains(LayerMask::NameToLayer("Shield")));
  // All 32 bits are set here, yet 32 is refused because layers run from 0 to 31; bit 31, the sign
  // bit of the int, still counts.
  EXPECT_FALSE(LayerMask(LayerMask::Everything).Contains(32));
  EXPECT_TRUE(LayerMask(LayerMask::Everything).Contains(31));

  LogCapture log;
  // An unknown name adds no bit and is logged, while the known names still make up the mask.
  EXPECT_EQ(LayerMask::GetMask({"Brick", "Nope"}), 1 << LayerMask::NameToLayer("Brick"));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "[LayerMask] Unknown layer 'Nope'"));
}

TEST_F(LayerMaskTest, LayerTableComesFromTheSettings) {
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Brick"), -1) << "the engine knows no game's layers";
  EngineSettings settings;
  // The default table ends with UI at 5, so the appended name becomes layer 6.
  settings.layerNames.push_back("Lava");
  Application::Configure(settings);
  EXPECT_EQ(LayerMask::NameToLayer("Lava"), 6);
  EXPECT_EQ(LayerMask::LayerToName(6), "Lava");
  EXPECT_EQ(LayerMask::LayerToName(7), "");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);

  // 33 names are one more than a 32-bit mask can hold.
  settings.layerNames.resize(33, "Spare");
  EXPECT_THROW(Application::Configure(settings), std::invalid_argument);
  EXPECT_EQ(LayerMask::NameToLayer("Lava"), 6) << "a refused table changes nothing";
}

}  // namespace
}  // namespace physics_test
