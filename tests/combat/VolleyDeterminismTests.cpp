#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/battle/Fixture.h"
#include "support/battle/Volley.h"

namespace CombatTest {
namespace {

class VolleyDeterminism : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    ResetContent();
    InstallContent(VolleyGameConfig());
    engine::Random::InitState(7);
  }
};

// A change to how balls move, bounce or hit shows here first: the whole contact log of a
// fixed volley is pinned. Update the value only for a change meant to alter the game.
TEST_F(VolleyDeterminism, AVolleyOnAFixedBoardLeavesThePinnedContactLog) {
  Board board;
  Volley volley(board, 12);
  const Volley::Run run = volley.Play(harness);
  ASSERT_LT(run.frames, 20000) << "the volley never came back";
  // A broken brick's collider goes off as it dies, so no ball meets it again.
  EXPECT_EQ(run.contacts, 35);
  EXPECT_EQ(run.frames, 111);
  EXPECT_EQ(HashContacts(volley.Balls()), 0x8c331b9fe1cb2128ull) << std::hex << HashContacts(volley.Balls());
}

}  // namespace
}  // namespace CombatTest
