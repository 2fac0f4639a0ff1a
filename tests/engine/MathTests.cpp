/*
 * Checks the engine's maths against values that can be worked out by hand: rotations, angles,
 * planes and boxes, and colour conversion. Vectors and computed floats are mostly compared with a
 * tolerance, and exact comparison is kept for results that must not drift. The transform tests
 * create a harness first, then build small object trees in its scene and move or reparent them.
 * They check that world poses and sibling order come out right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "support/VectorAsserts.h"

using namespace engine;

namespace {

TEST(MathTest, EulerAppliesZThenXThenY) {
  // Z first turns right into up; X then turns up into forward; Y then turns forward into right.
  Quaternion q = Quaternion::Euler(90, 90, 90);
  ExpectNear(q * Vector3::right, Vector3::right);
  // Each axis alone follows the left-handed convention of a Y-up, Z-forward world.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  // A positive turn about X tips forward down, which agrees with the same turn taking up into
  // forward.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST(MathTest, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  // Negative angles come back with a turn added, -10 as 350, and 370 loses one and comes back as
  // 10. X stays short of 90 degrees, where different angles can describe the same rotation.
  for (Case c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                 Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 180, 0}, {45, 180, 0}}}) {
    ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-2f);
  }
}

TEST(MathTest, LookRotationFacesTheDirection) {
  Vector3 dir = Vector3{1, 0, 1}.Normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward, dir);
  EXPECT_NEAR(Quaternion::LookRotation(dir).EulerAngles().y, 45.0f, 1e-3f);
  ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::right) * Vector3::up, Vector3::right);
}

TEST(MathTest, AnglesReflectAndMoveTowards) {
  EXPECT_NEAR(Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
  // The part along the normal changes sign: the dot product is -1, so z goes from -1 to 1 and x is
  // left alone.
  ExpectNear(Reflect(Vector3{1, 0, -1}, Vector3::forward), Vector3{1, 0, 1});
  ExpectNear(MoveTowards(Vector3::zero, Vector3{10, 0, 0}, 3), Vector3{3, 0, 0});
  // The step of 3 is longer than the distance of 1, so the move stops at the target and does not
  // overshoot.
  ExpectNear(MoveTowards(Vector3::zero, Vector3{1, 0, 0}, 3), Vector3{1, 0, 0});
  // The short way from 350 to 10 passes through 0 and is +20, not -340.
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  // 700 lies 188 above 512 and 324 below 1024, so the lower power wins.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(700), 512);
  // The halfway point lies on the arc and keeps length 1; a straight blend would give 0.5 for both
  // parts.
  ExpectNear(Slerp(Vector3::forward, Vector3::right, 0.5f), Vector3{0.70710677f, 0, 0.70710677f});
}

TEST(MathTest, PlaneAndBoundsQueries) {
  Plane ground(Vector3::up, Vector3{0, 1, 0});
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, Vector3::down), enter));
  EXPECT_FLOAT_EQ(enter, 4.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::up), enter));
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, -1, 2}), -2.0f);
  // The second value is the full size, so the box runs from -1 to 1 on each axis and a point on
  // its corner still counts as inside.
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // Here the first value is the lowest cell and the far side is excluded: a size of 2 holds x = 0
  // and 1 but not 2.
  BoundsInt bi{{0, 0, 0}, {2, 1, 2}};
  EXPECT_TRUE(bi.Contains({1, 0, 1}));
  EXPECT_FALSE(bi.Contains({2, 0, 1}));
}

TEST(MathTest, TransformHierarchyComposesAndKeepsWorldPoseOnReparent) {
  Harness h;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  // The local step of 1 along z is doubled by the parent's scale and turned onto +X by its
  // rotation, so 10 + 2 gives 12.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), Vector3::right);

  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});
  // Passing false keeps the local numbers as they are, so the old world position is now read
  // relative to the parent.
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {12, 0, 0});

  // A parent cannot become its own descendant.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(MathTest, GreysHaveNoHueNorSaturationAndComeBackGrey) {
  for (float grey : {0.0f, 0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(grey);
    // Starting from -1 makes an output that the conversion forgets to write fail the checks; black
    // is the case where saturation would divide zero by zero.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV({grey, grey, grey}, h, s, v);
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(v, grey);
    for (float hue : {0.0f, 0.3f, 0.9f}) EXPECT_EQ(Color::HSVToRGB(hue, 0.0f, grey), Color(grey, grey, grey));
  }
}

TEST(MathTest, ColoursOfEverySextantRoundTripThroughHsv) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // The odd twelfths fall in the middle of each sextant. For the last colour green minus blue is
  // -0.25 over a spread of 0.5, giving -0.5 sextants, which wraps to 5.5 / 6 = 11/12.
  const Case cases[] = {
      {{1.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f},           {{1.0f, 0.5f, 0.0f}, 1.0f / 12.0f, 1.0f, 1.0f},
      {{0.5f, 1.0f, 0.0f}, 3.0f / 12.0f, 1.0f, 1.0f},   {{0.0f, 0.8f, 0.4f}, 5.0f / 12.0f, 1.0f, 0.8f},
      {{0.0f, 0.5f, 1.0f}, 7.0f / 12.0f, 1.0f, 1.0f},   {{0.5f, 0.0f, 1.0f}, 9.0f / 12.0f, 1.0f, 1.0f},
      {{1.0f, 0.5f, 0.75f}, 11.0f / 12.0f, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
  }
  // Hues wrap: a whole turn more or less is the same colour.
  Color red = Color::HSVToRGB(1.0f, 1.0f, 1.0f);
  EXPECT_EQ(red, Color::red);
  Color alsoRed = Color::HSVToRGB(-1.0f, 1.0f, 1.0f);
  EXPECT_EQ(alsoRed, Color::red);
}

TEST(MathTest, SiblingIndexMovesAChildWithoutListingItTwice) {
  engine::testing::Harness h;
  GameObject* parent = GameObject::Create("p");
  std::vector<GameObject*> kids;
  for (const char* n : {"a", "b", "c", "d"}) kids.push_back(GameObject::Create(n, &parent->transform()));
  auto order = [&] {
    std::string s;
    for (Transform* t : parent->transform().children()) s += t->gameObject().name();
    return s;
  };
  struct Move {
    int child;
    int index;
    const char* after;
  };
  // The moves build on each other, and child always means the creation order in kids. The index is
  // the final place: from "abcd", c to 0 gives "cabd", then c to 3 gives "abdc". Indices out of
  // range are clamped to the ends.
  for (Move m : {Move{2, 0, "cabd"}, Move{2, 3, "abdc"}, Move{0, 99, "bdca"}, Move{3, -5, "dbca"}, Move{1, 1, "dbca"},
                 Move{1, 2, "dcba"}}) {
    SCOPED_TRACE(std::to_string(m.child) + " to " + std::to_string(m.index));
    kids[m.child]->transform().SetSiblingIndex(m.index);
    EXPECT_EQ(order(), m.after);
    EXPECT_EQ(parent->transform().childCount(), 4);
  }
  kids[0]->transform().SetAsFirstSibling();
  EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 0);
  kids[0]->transform().SetAsLastSibling();
  EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 3);
  EXPECT_EQ(order(), "dcba");

  // Roots of a scene move the same way.
  GameObject* r1 = GameObject::Create("r1");
  GameObject* r2 = GameObject::Create("r2");
  const int roots = r1->scene()->rootCount();
  r2->transform().SetSiblingIndex(0);
  EXPECT_EQ(r2->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(r1->scene()->rootCount(), roots);
  auto all = r1->scene()->GetRootGameObjects();
  // An unchanged count alone could hide one root listed twice and another lost, so the moved one
  // is counted as well.
  EXPECT_EQ(std::count(all.begin(), all.end(), r2), 1);
}

}  // namespace
