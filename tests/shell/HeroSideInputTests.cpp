// The hero's side input: where the finger is pressed across the screen, as a side value.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/HorizontalInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// A portrait phone: at a quarter and three quarters across, ±0.5 × 1.5 × 1.125; the ends
// of a wide screen clamp; a screen of no size gives 0.
TEST(HorizontalInputSide, FollowsThePressAcrossTheScreen) {
  struct Case {
    float x, width, height, expected;
  };
  for (const Case& c : {Case{810, 1080, 1920, 0.84375f}, Case{540, 1080, 1920, 0}, Case{270, 1080, 1920, -0.84375f},
                        Case{1920, 1920, 1080, 1}, Case{0, 1920, 1080, -1}, Case{500, 0, 0, 0}})
    EXPECT_FLOAT_EQ(HorizontalInput::SideFor(c.x, c.width, c.height, 1.5f), c.expected)
        << c.x << " on " << c.width << "x" << c.height;
}

class HeroSideInput : public MainSceneFixture {};

// The hero carries it, and a finger held down sets it from where it is pressed.
TEST_F(HeroSideInput, AFingerHeldOnTheBoardSetsTheHerosSide) {
  Open({{"brick-standard", 4, 9, 500}}, 1);
  harness.Step(5);
  auto* side = Hero().GetComponent<HorizontalInput>();
  ASSERT_NE(side, nullptr) << "the hero has no side input";
  EXPECT_EQ(side->Side(), 0);
  Aim(30);
  const engine::Vector2 at = ScreenPointFor(30);
  EXPECT_FLOAT_EQ(side->Side(),
                  HorizontalInput::SideFor(at.x, static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()), side->SideSensitivity()));
  EXPECT_GT(side->Side(), 0) << "a press right of the middle";
}

}  // namespace
}  // namespace ShellTest
