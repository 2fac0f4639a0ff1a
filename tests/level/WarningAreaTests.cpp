/*
 * Checks when the overlay that warns of bricks at the front of the playable area appears, how it
 * fades and when a section gets one. The first two tests attach an overlay by hand to a section
 * built from a record and call RefreshWarning themselves; the last lets the section's own build
 * create it. Bricks must be in the record before the build, so the front row is first read from a
 * section that is then thrown away.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionWarningArea.h"
#include "support/battle/ObjectContent.h"

using namespace Quenzo;

namespace {

class WarningArea : public LevelTest::LevelFixture {
 protected:
  // A 6 × 12 board, aiming row 5 and zone depth 3: the playable area starts at row 8.
  LevelSectionWarningArea& Overlay(const LevelSectionData& record) {
    Build(record);
    auto* go = engine::GameObject::Create("WarningArea", &section->transform());
    go->AddComponent<engine::MeshRenderer>();
    auto* area = go->AddComponent<LevelSectionWarningArea>();
    // Init needs the section that Build has just made. The object is switched off afterwards, so
    // each test starts with a hidden overlay.
    area->Init(*section);
    go->SetActive(false);
    return *area;
  }
  // Works only while a built section exists, since the row is read from its bounds.
  int FrontRow() const { return section->Bounds()->GetBoundsGenerator()->PlayableAreaBoundsIntLocal().position.z; }
};

}  // namespace

TEST_F(WarningArea, ABreakableBrickOnTheFrontRowShowsTheWarning) {
  struct Case {
    const char* name;
    const char* id;
    int rowFromFront;
    float health;
    bool shows;
  };
  const Case cases[] = {
      {"on the front row", "standard", 0, 10, true},
      {"one row behind", "standard", 1, 10, false},
      {"unbreakable", "wall", 0, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSectionData record = LevelTest::Record(6, 12);
    LevelSectionWarningArea* area = nullptr;
    {
      // This build only serves to ask for the front row. It is destroyed before the brick is added
      // and the section under test is built.
      Build(record);
      const int front = FrontRow();
      engine::DestroyImmediate(&section->gameObject());
      record.BrickData.push_back(LevelTest::BrickRecord(c.id, 2, 0, front + c.rowFromFront, c.health));
      area = &Overlay(record);
    }
    area->RefreshWarning();
    EXPECT_EQ(area->IsShowing(), c.shows);
    EXPECT_EQ(area->gameObject().activeSelf(), c.shows);
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(WarningArea, ItFadesInOnceAndOutWhenTheBattleIsWon) {
  LevelSectionData record = LevelTest::Record(6, 12);
  Build(record);
  const int front = FrontRow();
  engine::DestroyImmediate(&section->gameObject());
  record.BrickData.push_back(LevelTest::BrickRecord("standard", 2, 0, front, 10));
  auto& area = Overlay(record);
  auto material = area._meshRenderer->material();
  area.RefreshWarning();
  harness.StepSeconds(0.25f);
  const float halfway = material->GetFloat("_Alpha");
  // By the last step 0.65 seconds have passed since the first call. Had this call restarted the
  // fade, only 0.4 would count.
  area.RefreshWarning();  // already showing: the fade goes on
  harness.StepSeconds(0.4f);
  EXPECT_GT(halfway, 0.2f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 1.0f);
  // The brick still stands on the front row, so the won battle alone takes the warning away.
  section->_battleComplete = true;
  area.RefreshWarning();
  // IsShowing turns false at once, while the object is checked for being off only after the fade
  // has had its time.
  EXPECT_FALSE(area.IsShowing());
  harness.StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.0f);
  EXPECT_FALSE(area.gameObject().activeSelf());
}

TEST_F(WarningArea, ABattleWithBricksGetsItsOverlayLyingHiddenOnThePlayableArea) {
  LevelTest::InstallObjectContent();
  LevelSectionData record = LevelTest::Record(6, 12);
  // Row 10 lies behind the front row 8: the overlay is made for any brick to fight, not just for
  // one that warns.
  record.BrickData.push_back(LevelTest::BrickRecord("standard", 2, 0, 10, 10));
  Build(record);
  LevelSectionWarningArea* area = section->WarningArea();
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(area->transform().position().y, -0.499f);
  const engine::Bounds box = section->Bounds()->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
  // The axes are swapped: the overlay's local x takes the area's length along z plus 0.75, and its
  // local y takes the width along x.
  EXPECT_EQ(area->transform().localScale(), engine::Vector3(box.Size().z + 0.75f, box.Size().x, 1));

  engine::DestroyImmediate(&section->gameObject());
  Build(LevelTest::Record(6, 12));  // nothing to fight: no overlay
  EXPECT_EQ(section->WarningArea(), nullptr);
}
