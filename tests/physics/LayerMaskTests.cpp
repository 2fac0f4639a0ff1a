#include "PhysicsFixture.h"
#include "engine/core/Log.h"

namespace physics_test {
namespace {

TEST(LayerMaskTest, NamedLayersRoundTripAndBuildMasks) {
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
  EXPECT_FALSE(LayerMask(LayerMask::Everything).Contains(32));
  EXPECT_TRUE(LayerMask(LayerMask::Everything).Contains(31));

  LogCapture log;
  EXPECT_EQ(LayerMask::GetMask({"Brick", "Nope"}), 1 << LayerMask::NameToLayer("Brick"));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "[LayerMask] Unknown layer 'Nope'"));
}

}  // namespace
}  // namespace physics_test
