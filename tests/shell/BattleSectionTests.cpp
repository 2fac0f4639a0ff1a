#include <memory>

#include "MainSceneFixture.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "level/BattleSection.h"
#include "level/sections/LevelSection.h"
#include "shell/GameController.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace ShellTest {
namespace {

using Quenzo::BattleSection;

class SectionFace : public MainSceneFixture {};

// The section the main scene builds is the one the shell's calls reach, and what the bot
// reads of it follows the board: one row per row of living bricks, inside or waiting.
TEST_F(SectionFace, TheMainScenesSectionIsTheFaceTheShellReaches) {
  Open({{"brick-standard", 4, 6, 40},
        {"brick-standard", 5, 6, 40},
        {"brick-standard", 1, 9, 40},
        {"brick-standard", 2, 16, 40}},
       3);
  harness.Step(1);
  BattleSection* face = BattleSection::Active();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face, &Section());
  EXPECT_EQ(BattleSection::Of(Section()), face);
  EXPECT_EQ(face->BrickRowsLeft(), 3);
  EXPECT_FALSE(Controller().HasSectionBattleBegun(Section()));

  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_TRUE(face->HasBattleBegun());
  EXPECT_TRUE(Controller().HasSectionBattleBegun(Section()));
  EXPECT_EQ(face->CurrentTurn(), 1);

  BrickAtCell(1, 9)->Kill();
  harness.Step(1);
  EXPECT_EQ(face->BrickRowsLeft(), 2);
}

}  // namespace
}  // namespace ShellTest

namespace CombatTest {
namespace {

using Quenzo::BattleSection;
using Quenzo::LevelSection;

class SectionFaceSlot : public CombatFixture {
 protected:
  ShellTest::ContentRootGuard contentRoot;
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    board->Controller().SetGameInProgress(true);
  }
  LevelSection& OtherSection() { return *engine::GameObject::Create("OtherSection")->AddComponent<LevelSection>(); }
  std::unique_ptr<Board> board;
};

// A section that is not the board being fought hears nothing from the shell: its turn does
// not run, its battle does not begin, and its board questions answer as for no section.
TEST_F(SectionFaceSlot, OnlyTheSectionBeingFoughtIsReached) {
  LevelSection& fought = board->Section();
  LevelSection& other = OtherSection();
  ASSERT_EQ(BattleSection::Active(), &fought);
  EXPECT_EQ(BattleSection::Of(other), nullptr);

  board->Controller().StartGameTurn(other, 1);
  EXPECT_FALSE(board->Controller().GameTurnRunning());
  board->Controller().SectionBattleBegin(other);
  EXPECT_FALSE(other.HasBattleBegun());
  EXPECT_TRUE(board->Controller().HasSectionBattleBegun(other));

  board->Controller().StartGameTurn(fought, 1);
  EXPECT_TRUE(board->Controller().GameTurnRunning());
}

// Making another section active moves both slots over; a destroyed section leaves its slot.
TEST_F(SectionFaceSlot, TheFaceFollowsTheActiveBoardAndLeavesWithItsSection) {
  LevelSection& other = OtherSection();
  other.MakeActive();
  EXPECT_EQ(BattleSection::Active(), &other);
  EXPECT_EQ(BattleSection::Of(board->Section()), nullptr);

  engine::DestroyImmediate(&other.gameObject());
  EXPECT_EQ(BattleSection::Active(), nullptr);
  EXPECT_FALSE(Quenzo::Service<BattleSection>::Exists());

  board->Section().MakeActive();
  EXPECT_EQ(BattleSection::Active(), &board->Section());
}

}  // namespace
}  // namespace CombatTest
