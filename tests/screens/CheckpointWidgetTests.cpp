// The checkpoint row of the overworld page and the checkpoint popup.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "progression/CheckpointRow.h"
#include "screens/menu/CheckpointUI.h"
#include "screens/menu/CheckpointUILine.h"
#include "screens/menu/CheckpointsReachedUI.h"

namespace Quenzo {
namespace {

// Each marker as R (reached), N, and with a B after it for the boss; each line as 1 or 0.
std::string Markers(const CheckpointsReachedUI& row) {
  // The string is built from the markers' state, and the container each one shows is checked
  // against that state on the way: a boss not yet reached must show the one named NotReachedBoss.
  // A missing container fails the check without being dereferenced.
  std::string out;
  for (const CheckpointUI* marker : row.ShownMarkers()) {
    out += marker->Reached() ? "R" : "N";
    if (marker->IsBoss()) out += "B";
    const engine::GameObject* look = marker->ShownContainer();
    const std::string expected =
        std::string(marker->Reached() ? "Reached" : "NotReached") + (marker->IsBoss() ? "Boss" : "");
    EXPECT_TRUE(look && look->name() == expected) << out;
  }
  return out;
}

std::string Lines(const CheckpointsReachedUI& row) {
  std::string out;
  // Only a fill of exactly 1 counts as lit, so a partly filled line reads as 0.
  for (const CheckpointUILine* line : row.ShownLines()) out += line->Fill() == 1 ? "1" : "0";
  return out;
}

// A row of n checkpoints has n + 1 markers, the last being the boss, and n lines. A snapshot gives
// the number reached and wins over the complete flag: 3 checkpoints, complete, snapshot 2 gives
// RRNNB. A line is lit when the checkpoint at its far end is reached, so 2 reached light one line.
// The line to the boss stays unlit even when the quest is complete.
TEST(CheckpointsReachedUI, MarkersAndLinesFollowTheQuestsProgress) {
  struct Case {
    int checkpoints;
    bool complete;
    std::optional<int> snapshot;
    const char *markers, *lines;
  };
  engine::Harness h;
  auto* go = engine::GameObject::Create("Row");
  go->AddComponent<engine::RectTransform>();
  auto* row = go->AddComponent<CheckpointsReachedUI>();
  // One widget drawn again and again, shorter and longer, as the page refills it.
  for (const Case& c : {Case{2, false, 1, "RNNB", "00"}, Case{3, true, std::nullopt, "RRRRB", "110"},
                        Case{3, true, 2, "RRNNB", "100"}, Case{4, false, std::nullopt, "NNNNNB", "0000"},
                        Case{0, true, std::nullopt, "RB", ""}, Case{2, false, 2, "RRNB", "10"}}) {
    row->Init(CheckpointRow::Make(c.checkpoints, c.complete, c.snapshot));
    EXPECT_EQ(Markers(*row), c.markers) << c.checkpoints << " " << c.complete;
    EXPECT_EQ(Lines(*row), c.lines) << c.checkpoints << " " << c.complete;
    // The count leaves the boss out, although it has a marker.
    EXPECT_EQ(row->Count(), c.checkpoints);
  }
}

TEST(CheckpointsReachedUI, OnlyACheckpointsOwnMarkerIsHandedOut) {
  engine::Harness h;
  auto* go = engine::GameObject::Create("Row");
  go->AddComponent<engine::RectTransform>();
  auto* row = go->AddComponent<CheckpointsReachedUI>();
  // Checkpoints are numbered from 1, so with three of them 0 and 4 are the nearest numbers outside
  // the range. Number 4 would land on the boss's marker if the lookup only checked the number of
  // markers.
  row->Init(CheckpointRow::Make(3, false, 1));
  engine::LogCapture log;
  EXPECT_EQ(row->GetCheckpointUI(0), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No checkpoint UI for checkpoint '0'"));
  ASSERT_NE(row->GetCheckpointUI(1), nullptr);
  EXPECT_EQ(row->GetCheckpointUI(1), row->ShownMarkers().front());
  EXPECT_NE(row->GetCheckpointUI(3), nullptr);
  // The boss's marker is no checkpoint's.
  EXPECT_EQ(row->GetCheckpointUI(4), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No checkpoint UI for checkpoint '4'"));
  EXPECT_TRUE(row->IsLit(1));
  EXPECT_FALSE(row->IsLit(2));
}

}  // namespace
}  // namespace Quenzo
