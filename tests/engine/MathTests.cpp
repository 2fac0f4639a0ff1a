#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Math.h"
#include "support/VectorAsserts.h"

using namespace engine;

namespace {

TEST(MathTest, EulerAppliesZThenXThenY) {
  // Z first turns right into up; X then turns up into forward; Y then turns forward into right.
  Quaternion q = Quaternion::Euler(90, 90, 90);
  ExpectNear(q * Vector3::right, Vector3::right);
  // Each axis alone follows the left-handed convention of a Y-up, Z-forward world.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST(MathTest, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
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
  ExpectNear(Reflect(Vector3{1, 0, -1}, Vector3::forward), Vector3{1, 0, 1});
  ExpectNear(MoveTowards(Vector3::zero, Vector3{10, 0, 0}, 3), Vector3{3, 0, 0});
  ExpectNear(MoveTowards(Vector3::zero, Vector3{1, 0, 0}, 3), Vector3{1, 0, 0});
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(700), 512);
  ExpectNear(Slerp(Vector3::forward, Vector3::right, 0.5f), Vector3{0.70710677f, 0, 0.70710677f});
}

TEST(MathTest, PlaneAndBoundsQueries) {
  Plane ground(Vector3::up, Vector3{0, 1, 0});
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, Vector3::down), enter));
  EXPECT_FLOAT_EQ(enter, 4.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::up), enter));
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, -1, 2}), -2.0f);
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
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
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), Vector3::right);

  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {12, 0, 0});

  // A parent cannot become its own descendant.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

}  // namespace
