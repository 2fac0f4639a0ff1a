/*
 * Drives a section gate, put together by hand, through its setup, its unlocking and the sound of
 * its doors. The fixture installs the object content, the bag, the dropper and a sound recorder.
 * NewGate then wires the parts that the gate works on, so it has to come before Init. The tests
 * hand Init a record with chosen widths and requirements, act on the gate, and read the results
 * from its parts, the counting panel or the recorded squeeks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/PlayerResources.h"
#include "support/battle/ObjectContent.h"

using namespace Quenzo;

namespace {

class RecordedSqueeks : public GateSqueekSound {
 public:
  void PlayGateSqueek(float volume, float pitch) override { played.emplace_back(volume, pitch); }
  std::vector<std::pair<float, float>> played;
};

// Counts the calls and then runs the base Show, so the panel still behaves as a real one while it
// is watched. remainingEntries counts kinds of resource and not units: 2 wood outstanding is 1
// entry.
class CountingPanel : public RequirementUIBase {
 public:
  void Show(const Table& remaining, const Table& full) override {
    ++shown;
    remainingEntries = remaining.size();
    RequirementUIBase::Show(remaining, full);
  }
  int shown = 0;
  std::size_t remainingEntries = 0;
};

// A gate as its template holds it: two doors held still, two fence anchors 1 unit either side
// of the centre with a hinge piece and nine fence pieces each, and a requirement panel.
class SectionGate : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    LevelTest::InstallObjectContent();
    auto* services = engine::GameObject::Create("Services");
    bag = services->AddComponent<PlayerResources>();
    services->AddComponent<Dropper>();
    Service<GateSqueekSound>::Register(&sounds, true);
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so it is taken out of the service before the
    // fixture goes away with it.
    Service<GateSqueekSound>::Unregister(&sounds, true);
    LevelFixture::TearDown();
  }

  LevelSectionGate& NewGate() {
    auto* go = engine::GameObject::Create("LevelSectionGate");
    auto* gate = go->AddComponent<LevelSectionGate>();
    for (bool left : {true, false}) {
      auto* door = engine::GameObject::Create(left ? "DoorLeft" : "DoorRight", &go->transform());
      auto* body = door->AddComponent<engine::Rigidbody>();
      body->SetUseGravity(false);
      // Both doors start frozen, so a later reading of None means that the gate released them.
      body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
      (left ? gate->_leftDoorRigidbody : gate->_rightDoorRigidbody) = body;
      auto* anchor = engine::GameObject::Create(left ? "SideLeft" : "SideRight", &go->transform());
      anchor->transform().SetLocalPosition({left ? -1.0f : 1.0f, 1, 0});
      (left ? gate->_sideLeftParent : gate->_sideRightParent) = &anchor->transform();
      auto* hinge = engine::GameObject::Create("Hinge", &go->transform());
      (left ? gate->_gateFenceHingePieceLeft : gate->_gateFenceHingePieceRight) = hinge;
      for (int i = 0; i < 9; ++i)
        (left ? gate->_fencePiecesLeft : gate->_fencePiecesRight)
            .emplace_back(engine::GameObject::Create("Fence", &go->transform()));
    }
    auto* panel = engine::GameObject::Create("Panel", &go->transform());
    gate->_requirementUI = panel->AddComponent<CountingPanel>();
    return *gate;
  }
  static int Shown(const std::vector<engine::Ref<engine::GameObject>>& pieces) {
    int n = 0;
    for (const auto& p : pieces) n += p->activeSelf() ? 1 : 0;
    return n;
  }

  PlayerResources* bag = nullptr;
  RecordedSqueeks sounds;
};

GateData Locked(int left, int right) {
  GateData data;
  data.GateWidthLeft = left;
  data.GateWidthRight = right;
  data.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 2}};
  data.RemainingResourceForUnlock.Set("wood", 2);
  return data;
}

}  // namespace

TEST_F(SectionGate, FenceRunsAndSideCollidersFollowTheWidths) {
  struct Case {
    int width;
    bool hinge, collider;
    int pieces;
    float height, centre;  // of the left capsule; the right one mirrors it
  };
  // The height is half the width, and the centre lies so that the inner end of the capsule stays
  // at 1.5 whatever the width. For width 10 the height is 5 and the left centre -4, so it runs
  // from -6.5 to -1.5; for width 1 it runs from -2 to -1.5.
  const Case cases[] = {
      {10, true, true, 9, 5, -4},
      {4, true, true, 3, 2, -2.5f},
      {1, true, true, 0, 0.5f, -1.75f},
      {0, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    LevelSectionGate& gate = NewGate();
    // A width-0 side only switches off a collider that is already there.
    if (c.width == 0) gate._sideLeftParent->gameObject().AddComponent<engine::CapsuleCollider>();
    gate.Init(Locked(c.width, c.width));
    EXPECT_EQ(gate._gateFenceHingePieceLeft->activeSelf(), c.hinge);
    EXPECT_EQ(Shown(gate._fencePiecesLeft), c.pieces);
    EXPECT_EQ(Shown(gate._fencePiecesRight), c.pieces);
    auto* left = gate._sideLeftParent->gameObject().GetComponent<engine::CapsuleCollider>();
    auto* right = gate._sideRightParent->gameObject().GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->enabled(), c.collider);
    // With a width of 0 only the left anchor was given a collider beforehand. The left side thus
    // shows that an existing one is disabled, the right side that none is created.
    if (!c.collider) {
      EXPECT_EQ(right, nullptr) << "no collider is added for a width of 0";
      continue;
    }
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->direction(), 0);
    EXPECT_FLOAT_EQ(left->height(), c.height);
    EXPECT_FLOAT_EQ(left->center().x, c.centre);
    EXPECT_FLOAT_EQ(right->center().x, -c.centre);
    EXPECT_EQ(gate.LeftSideCollider(), left);
    if (c.pieces > 0) {
      // Pieces half a unit apart, outward from the anchor, sunk by 0.5 to 0.8.
      for (int i = 1; i <= c.pieces; ++i) {
        // i starts at 1 because the first piece already stands half a unit out: on the left, piece
        // 1 is at x -1.5 and piece 9 at -5.5.
        const engine::Vector3 l = gate._fencePiecesLeft[i - 1]->transform().localPosition();
        const engine::Vector3 r = gate._fencePiecesRight[i - 1]->transform().localPosition();
        EXPECT_FLOAT_EQ(l.x, -1 - 0.5f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(r.x, 1 + 0.5f * static_cast<float>(i));
        // The anchor is at height 1, so a drop of 0.5 to 0.8 leaves y between 0.2 and 0.5, with a
        // small allowance for float rounding.
        EXPECT_LE(l.y, 0.5f + 1e-5f);
        EXPECT_GE(l.y, 0.2f - 1e-5f);
      }
    }
  }
}

TEST_F(SectionGate, DoorsStayHeldUntilTheGateIsBuilt) {
  LevelSectionGate& locked = NewGate();
  locked.Init(Locked(2, 2));
  EXPECT_FALSE(locked.IsBuilt());
  EXPECT_EQ(locked._leftDoorRigidbody->constraints(), engine::RigidbodyConstraints::FreezeAll);

  // Entering with nothing to give shows what is needed and takes nothing.
  locked.EnterVolume();
  auto* panel = static_cast<CountingPanel*>(locked._requirementUI.Get());
  EXPECT_EQ(panel->shown, 2) << "once as the gate is set up, once on entering";
  EXPECT_EQ(panel->remainingEntries, 1u);
  harness.StepSeconds(2);
  EXPECT_FALSE(locked.IsBuilt());
  locked.ExitVolume();
  EXPECT_FALSE(panel->gameObject().activeSelf());

  // Entering with the wood hands it over; the last unit frees the doors.
  auto wood = ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID("wood");
  bag->Add(wood, 2);
  locked.EnterVolume();
  // Unlocking is attempted before each step until the gate is built. The limit of 600 frames keeps
  // a gate that stays shut from hanging the test; the assertion after the loop fails instead.
  for (int frame = 0; frame < 600 && !locked.IsBuilt(); ++frame) {
    locked.AttemptToUnlockGate();
    harness.Step();
  }
  ASSERT_TRUE(locked.IsBuilt());
  EXPECT_EQ(locked._leftDoorRigidbody->constraints(), engine::RigidbodyConstraints::None);
  EXPECT_EQ(locked._rightDoorRigidbody->constraints(), engine::RigidbodyConstraints::None);
  EXPECT_FALSE(panel->gameObject().activeSelf());

  GateData built = Locked(2, 2);
  // The built flag decides here: the record still lists 2 wood as remaining, yet the doors are
  // free as soon as Init returns.
  built.BuildableIsBuilt = true;
  LevelSectionGate& open = NewGate();
  open.Init(built);
  EXPECT_EQ(open._leftDoorRigidbody->constraints(), engine::RigidbodyConstraints::None);
}

TEST_F(SectionGate, SwingingDoorsSqueekOnceEachWayAndRestAfterASecond) {
  LevelSectionGate& gate = NewGate();
  gate.Init(Locked(2, 2));
  engine::Rigidbody& door = *gate._leftDoorRigidbody;
  auto swing = [&](float speed, float yaw) {
    door.SetAngularVelocity({0, speed, 0});
    door.transform().SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    gate.CheckPlayGateSqueek();
  };
  struct Case {
    float speed, volume;
  };
  for (const Case c : {Case{20, 1}, Case{5, 0.5f}}) {
    SCOPED_TRACE(c.speed);
    sounds.played.clear();
    swing(c.speed, -20);
    swing(c.speed, -25);  // the same way again: no second squeek
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_FLOAT_EQ(sounds.played[0].first, c.volume);
    // The pitch follows the direction and not the speed: 1.15 at a negative yaw and 1.0 at a
    // positive one, for both speeds.
    EXPECT_FLOAT_EQ(sounds.played[0].second, 1.15f);
    swing(c.speed, 20);  // back past the other way: the lower squeek
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_FLOAT_EQ(sounds.played[1].second, 1.0f);
    // A second of calm lets either play again.
    swing(0, 0);
    // The wait is longer than the second of calm, and the check is run again after it. Without
    // both flags set again, the next case would not get its two squeeks.
    harness.StepSeconds(1.2f);
    swing(0, 0);
    EXPECT_TRUE(gate._positiveSFXCanPlay && gate._negativeSFXCanPlay);
  }
  sounds.played.clear();
  // The angle is wider than the -20 that squeeked before and both directions are ready again, so
  // the silence comes from the low speed alone.
  swing(1.25f, -30);
  EXPECT_TRUE(sounds.played.empty());
}
