/*
 * Exercises the pool that hands out render textures by quality or by custom size, marks them as in
 * use and reuses those given back. The fixture puts GraphicsController and RenderTextureService on
 * one object, so a change of graphics quality reaches the pool, and it counts the two events the
 * pool raises. Tests tell reuse from a new texture by comparing the pointers they fetch. A last
 * test, with a harness of its own, covers hiding and showing rendered UI objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/RenderTextureService.h"
#include "shell/presentation/UIRenderingObjectHelper.h"
#include "shell/ui/UIService.h"

namespace {

using Quenzo::RenderTextureService;
using PoolQuality = RenderTextureService::RenderTextureQuality;

class RenderTexturePool : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1080, 2400);
    auto* object = engine::GameObject::Create("Graphics");
    graphics = object->AddComponent<Quenzo::GraphicsController>();
    graphics->SetGraphicsQuality(2);
    pool = object->AddComponent<RenderTextureService>();
    // Subscribed after the first quality is set, so the counters miss that call. The totals
    // checked later are those of a test's own quality changes, which means start-up must raise
    // neither event.
    pool->OnPreRenderTextureDestroy.Subscribe(*pool, [this] { ++destroyWarnings; });
    pool->OnTextureResolutionsUpdated.Subscribe(*pool, [this] { ++resolutionUpdates; });
    harness.Step(2);
  }

  engine::Harness harness;
  // Both point to components on an object created in the engine; the fixture does not delete them.
  Quenzo::GraphicsController* graphics = nullptr;
  RenderTextureService* pool = nullptr;
  int destroyWarnings = 0;
  int resolutionUpdates = 0;
};

// The height of 2400 comes down to 2048, half of it (1200) to 1024 and a quarter (600) to 512. The
// width of 1080 plays no part.
TEST_F(RenderTexturePool, SizesFollowTheScreenHeightAsPowersOfTwo) {
  EXPECT_EQ(pool->MaxRenderTextureResolution(), 2048);
  EXPECT_EQ(pool->FetchRenderTexture(PoolQuality::Medium)->height, 1024);
  EXPECT_EQ(pool->MinRenderTextureResolution(), 512);
  EXPECT_TRUE(harness.log().Contains("[RenderTextureService] High resolution set to: 2048"));
}

TEST_F(RenderTexturePool, ATextureInUseIsNeverHandedOutAgainUntilItIsGivenBack) {
  auto first = pool->FetchRenderTexture(PoolQuality::High);
  auto second = pool->FetchRenderTexture(PoolQuality::High);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name, "2048x2048");
  EXPECT_TRUE(pool->IsInUse(first));

  pool->RemoveTextureFromUse(first);
  EXPECT_FALSE(pool->IsInUse(first));
  EXPECT_EQ(pool->FetchRenderTexture(PoolQuality::High), first);
  EXPECT_TRUE(harness.log().Contains("Found high resolution render texture not in use, reusing: 2048x2048"));
  // Both textures are in use again at this point, so the pool has to make a third. The count of 3
  // includes textures in use.
  auto third = pool->FetchRenderTexture(PoolQuality::High);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(pool->PooledTextureCount(), 3u);
}

TEST_F(RenderTexturePool, AFreeTextureOfTheSameSizeServesAnotherQuality) {
  engine::Screen::SetSize(400, 600);  // High 512; Medium and Low both raised to 256
  pool->SetResolutionOfTextures();
  auto low = pool->FetchRenderTexture(PoolQuality::Low);
  pool->RemoveTextureFromUse(low);
  // Free textures are matched by size, not by the quality they were made for: 300 comes down to
  // 256 and 150 is raised to 256, so Low's texture fits Medium.
  EXPECT_EQ(pool->FetchRenderTexture(PoolQuality::Medium), low);
}

TEST_F(RenderTexturePool, ACustomTextureIsEvenAtLeastTheMinimumAndOutlivesAQualityChangeStillInUse) {
  auto custom = pool->FetchCustomResolutionTexture(301, 199, false);
  ASSERT_NE(custom, nullptr);
  // The odd 301 drops to the even 300, while 199 lies below the minimum and is raised to 256.
  EXPECT_EQ(custom->width, 300);
  EXPECT_EQ(custom->height, 256);
  auto high = pool->FetchRenderTexture(PoolQuality::High);

  // The change takes quality textures out of use without their users giving them back. Custom ones
  // keep their size and their users.
  graphics->SetGraphicsQuality(1);
  EXPECT_FALSE(pool->IsInUse(high));
  EXPECT_TRUE(pool->IsInUse(custom));
  // Its user still shows it, so a second user gets a texture of its own.
  auto other = pool->FetchCustomResolutionTexture(301, 199, false);
  EXPECT_NE(other, custom);

  pool->RemoveTextureFromUse(custom);
  // The other texture of this size is still in use, so the one given back is the only match. The
  // search goes by the adjusted 300x256, not the requested 301x199.
  EXPECT_EQ(pool->FetchCustomResolutionTexture(301, 199, false), custom);
  EXPECT_TRUE(harness.log().Contains("Found constant custom res texture not in use at: 300x256"));
}

TEST_F(RenderTexturePool, AQualityChangeDestroysTheQualityTexturesAndTellsTheUsersTwice) {
  auto high = pool->FetchRenderTexture(PoolQuality::High);
  graphics->SetGraphicsQuality(0);
  graphics->SetGraphicsQuality(1);
  // Two changes with two warnings and one resolution update each.
  EXPECT_EQ(destroyWarnings, 4);
  EXPECT_EQ(resolutionUpdates, 2);
  EXPECT_EQ(pool->MaxRenderTextureResolution(), 1024);  // 2400 / 2
  EXPECT_NE(pool->FetchRenderTexture(PoolQuality::High), high);
}

TEST_F(RenderTexturePool, GivingBackAnUnknownTextureLogsAndAFreeConstantOneDoesNot) {
  auto custom = pool->FetchCustomResolutionTexture(512, 512, false);
  pool->RemoveTextureFromUse(custom);
  // Cleared so that the error count covers the second give-back alone.
  harness.log().Clear();
  pool->RemoveTextureFromUse(custom);
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0);
  pool->RemoveTextureFromUse(std::make_shared<engine::Texture>());
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error,
                                "[RenderTextureService] Trying to remove a render texture from "
                                "use that doesn't seem to be in use"));
}

TEST_F(RenderTexturePool, AScalingFactorBelowOneCountsAsOne) {
  Quenzo::RenderTexturesConfig config;
  // A factor of 0 cannot divide the height. Taken as 1 it gives 2400 / 1, which comes down to
  // 2048.
  config.HighQualityLevelScalingFactors = {0, 2, 4};
  pool->SetConfig(config);
  pool->SetResolutionOfTextures();
  EXPECT_EQ(pool->MaxRenderTextureResolution(), 2048);
  EXPECT_TRUE(harness.log().Contains("[RenderTextureService] Scaling factor 0 is below 1, using 1"));
}

TEST(UIRenderingObjects, HideWithTheUIServicesCallAndComeBackWithIt) {
  engine::Harness harness;
  auto* ui = engine::GameObject::Create("UI")->AddComponent<Quenzo::UIService>();
  auto* piece = engine::GameObject::Create("CardPackRender");
  piece->AddComponent<Quenzo::UIRenderingObjectHelper>();
  harness.Step();
  ui->Toggle3DRenderingUIObjectsActiveState(false);
  EXPECT_FALSE(piece->activeSelf());
  // The piece is inactive when this call arrives, so its helper must still be reached while its
  // object is switched off.
  ui->Toggle3DRenderingUIObjectsActiveState(true);
  EXPECT_TRUE(piece->activeSelf());
}

}  // namespace
