#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using SphereCastGeometryTest = PhysicsTest;

struct CastCase {
  const char* what;
  Vector3 origin;
  float radius;
  float distance;
  Vector3 point, normal;
};

// A unit box at the origin met by a sphere of radius 0.5 moving along +x. Off the face's
// middle the sphere first touches an edge or a corner: there the centre at contact is r
// from that point, so distance = 3 - 0.5 - sqrt(r^2 - offsets^2) and normal = offset / r.
TEST_F(SphereCastGeometryTest, SphereCastMeetsBoxFaceEdgeAndCornerAtHandComputedPoints) {
  Box("box", Vector3::zero);
  const CastCase cases[] = {
      {"face", {-3, 0, 0}, 0.5f, 2.0f, {-0.5f, 0, 0}, {-1, 0, 0}},
      {"face off centre", {-3, 0.4f, -0.2f}, 0.5f, 2.0f, {-0.5f, 0.4f, -0.2f}, {-1, 0, 0}},
      // edge x=-0.5, y=0.5: offset 0.3 in y, sqrt(0.25 - 0.09) = 0.4
      {"edge", {-3, 0.8f, 0}, 0.5f, 2.1f, {-0.5f, 0.5f, 0}, {-0.8f, 0.6f, 0}},
      // corner (-0.5, 0.5, 0.5): offsets 0.24 and 0.32, sqrt(0.25 - 0.16) = 0.3
      {"corner", {-3, 0.74f, 0.82f}, 0.5f, 2.2f, {-0.5f, 0.5f, 0.5f}, {-0.6f, 0.48f, 0.64f}},
      {"ray-thin sphere", {-3, 0.25f, 0.25f}, 0.0f, 2.5f, {-0.5f, 0.25f, 0.25f}, {-1, 0, 0}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(c.origin, c.radius, Vector3::right, hit, 10.0f));
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    ExpectNear(hit.point, c.point, 1e-5f);
    ExpectNear(hit.normal, c.normal, 1e-5f);
    EXPECT_EQ(hit.collider->gameObject().name(), "box");
  }
}

// A long wall's top edge met far from its ends by a sphere coming at it from above and
// the side, as balls meet the board's walls. Exact contact: the circle across the edge
// (it runs along z at x = 9.5, y = 0.5) solved in double.
TEST_F(SphereCastGeometryTest, SphereCastMeetsALongRoundedEdgeWhereTheExactContactIs) {
  Box("wall", {10, 0, 2}, {1, 1, 26});
  const double r = 0.25, ex = 9.5, ey = 0.5;
  struct EdgeCase {
    Vector3 aim, dir;  // the centre's path passes `aim`, within r of the edge
  };
  const EdgeCase cases[] = {
      {{9.4f, 0.6f, -8}, {1, -0.2f, 0}},          {{9.45f, 0.52f, 12}, {1, -0.5f, 0.3f}},
      {{9.3f, 0.62f, 2}, {1, -0.05f, -0.4f}},     {{9.42f, 0.7f, 7}, {1, -1, 0.1f}},
      {{9.48f, 0.58f, -3}, {0.6f, -0.3f, -0.7f}}, {{9.35f, 0.55f, 13}, {1, -0.1f, 0.05f}},
  };
  for (const EdgeCase& c : cases) {
    const Vector3 dir = c.dir.Normalized();
    const Vector3 origin = c.aim - dir * 3.0f;
    SCOPED_TRACE(::testing::Message() << "from " << origin.x << ", " << origin.y << ", " << origin.z);
    // |(o + t d) - e| = r across the edge, in double, nearest root.
    const double mx = double(origin.x) - ex, my = double(origin.y) - ey;
    const double dx = dir.x, dy = dir.y;
    const double a = dx * dx + dy * dy, b = mx * dx + my * dy, k = mx * mx + my * my - r * r;
    const double t = (-b - std::sqrt(b * b - a * k)) / a;
    const double cx = origin.x + t * dx, cy = origin.y + t * dy, cz = origin.z + t * dir.z;
    ASSERT_TRUE(cx < ex && cy > ey && cz > -11 && cz < 15) << "the case must end on the edge";

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(origin, float(r), dir, hit, 10.0f));
    EXPECT_NEAR(hit.distance, t, 2e-5);
    ExpectNear(hit.normal, {float((cx - ex) / r), float((cy - ey) / r), 0}, 1e-4f);
    ExpectNear(hit.point, {float(ex), float(ey), float(cz)}, 1e-4f);
  }
}

TEST_F(SphereCastGeometryTest, SphereCastPassesJustBesideAnEdgeOrCorner) {
  Box("box", Vector3::zero);
  RaycastHit hit;
  EXPECT_FALSE(Physics::SphereCast({-3, 1.0001f, 0}, 0.5f, Vector3::right, hit, 10.0f));
  // Inside the grown box but outside the rounded corner: 0.36^2 + 0.36^2 > 0.25.
  EXPECT_FALSE(Physics::SphereCast({-3, 0.86f, 0.86f}, 0.5f, Vector3::right, hit, 10.0f));
}

TEST_F(SphereCastGeometryTest, SphereCastMeetsSphereAndCapsuleAtHandComputedPoints) {
  Sphere("ball", Vector3::zero, 1.0f);
  RaycastHit hit;
  // Centres 1.5 apart at contact with a 0.9 offset: x = -sqrt(2.25 - 0.81) = -1.2.
  ASSERT_TRUE(Physics::SphereCast({-5, 0.9f, 0}, 0.5f, Vector3::right, hit, 10.0f));
  EXPECT_NEAR(hit.distance, 3.8f, 1e-5f);
  ExpectNear(hit.normal, {-0.8f, 0.6f, 0});
  ExpectNear(hit.point, {-0.8f, 0.6f, 0});

  Capsule("pill", {0, 0, 10}, 0.5f, 3.0f, 1);  // core from y = -1 to y = 1
  // Side: stops 0.75 before the axis. Over the top: the upper end ball at y = 1.
  ASSERT_TRUE(Physics::SphereCast({-3, 0.5f, 10}, 0.25f, Vector3::right, hit, 10.0f));
  EXPECT_NEAR(hit.distance, 2.25f, 1e-5f);
  ExpectNear(hit.normal, {-1, 0, 0});
  ExpectNear(hit.point, {-0.5f, 0.5f, 10});
  ASSERT_TRUE(Physics::SphereCast({-3, 1.45f, 10}, 0.25f, Vector3::right, hit, 10.0f));
  float x = -std::sqrt(0.75f * 0.75f - 0.45f * 0.45f);  // -0.6
  EXPECT_NEAR(hit.distance, 3.0f + x, 1e-5f);
  ExpectNear(hit.normal, {x / 0.75f, 0.6f, 0});
}

// A long pole (its core runs along z from -17.5 to 21.5 on x = y = 0) met on its side far
// from both ends. Exact contact: the circle of radius 0.75 across the axis, in double.
TEST_F(SphereCastGeometryTest, SphereCastMeetsALongCapsuleSideWhereTheExactContactIs) {
  Capsule("pole", {0, 0, 2}, 0.5f, 40.0f, 2);
  const double r = 0.25, rr = 0.75;
  struct SideCase {
    Vector3 aim, dir;  // the centre's path passes `aim`, within rr of the axis
  };
  const SideCase cases[] = {
      {{-0.7f, 0.1f, 15}, {1, 0.1f, 0.3f}},    {{-0.2f, 0.7f, -12}, {0.2f, -1, -0.6f}},
      {{0.6f, -0.4f, 18}, {-1, 0.3f, 0.9f}},   {{-0.72f, 0.05f, 9}, {1, 0, -0.2f}},
      {{0.1f, -0.73f, -15}, {0.05f, 1, 0.4f}}, {{-0.5f, -0.5f, 20}, {0.7f, 0.7f, -0.5f}},
  };
  for (const SideCase& c : cases) {
    const Vector3 dir = c.dir.Normalized();
    const Vector3 origin = c.aim - dir * 3.0f;
    SCOPED_TRACE(::testing::Message() << "from " << origin.x << ", " << origin.y << ", " << origin.z);
    // |(o + t d) across the axis| = rr, nearest root.
    const double mx = origin.x, my = origin.y, dx = dir.x, dy = dir.y;
    const double a = dx * dx + dy * dy, b = mx * dx + my * dy, k = mx * mx + my * my - rr * rr;
    const double t = (-b - std::sqrt(b * b - a * k)) / a;
    const double cx = mx + t * dx, cy = my + t * dy, cz = origin.z + t * dir.z;
    ASSERT_TRUE(cz > -17.5 && cz < 21.5) << "the case must end on the side";

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(origin, float(r), dir, hit, 10.0f));
    EXPECT_NEAR(hit.distance, t, 2e-5);
    ExpectNear(hit.normal, {float(cx / rr), float(cy / rr), 0}, 1e-4f);
    ExpectNear(hit.point, {float(cx / rr * 0.5), float(cy / rr * 0.5), float(cz)}, 1e-4f);
  }
}

TEST_F(SphereCastGeometryTest, CollidersFollowRotationScaleAndParent) {
  // A unit box turned 45 degrees about up shows its vertical edge at x = -sqrt(0.5).
  BoxCollider* turned = Box("turned", Vector3::zero);
  turned->transform().SetRotation(Quaternion::Euler(0, 45, 0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({-5, 0, 0}, 0.5f, Vector3::right, hit, 10.0f));
  EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f) - 0.5f, 1e-5f);
  ExpectNear(hit.normal, {-1, 0, 0});

  // A child box of a parent scaled by 2 and moved: twice as wide, where the parent is.
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale({2, 2, 2});
  BoxCollider* child = Box("child", Vector3::zero);
  child->transform().SetParent(&parent->transform(), false);
  child->transform().SetLocalPosition({0, 0, 0});
  parent->transform().SetPosition({0, 0, 20});
  ASSERT_TRUE(Physics::SphereCast({-5, 0, 20}, 0.5f, Vector3::right, hit, 10.0f));
  EXPECT_EQ(hit.collider, child);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
  parent->transform().SetPosition({0, 0, 30});
  EXPECT_FALSE(Physics::SphereCast({-5, 0, 20}, 0.5f, Vector3::right, hit, 10.0f));
  child->SetSize({1, 1, 6});  // local 6 deep, 12 in the world: reaches z = 24 again
  EXPECT_TRUE(Physics::SphereCast({-5, 0, 25}, 0.5f, Vector3::right, hit, 10.0f));
  EXPECT_EQ(child->bounds().Size().z, 12.0f);
}

TEST_F(SphereCastGeometryTest, CastStartingInsideSkipsThatColliderForTheFirstHitAndReportsItInTheAllForms) {
  Box("wall", Vector3::zero);
  Box("far", {0, 0, 5});
  // A ball sunk 0.01 into the wall's front face, as after a bounce.
  Vector3 start{0, 0, -0.99f};
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(start, 0.5f, Vector3::forward, hit, 20.0f));
  EXPECT_EQ(hit.collider->gameObject().name(), "far");
  EXPECT_FALSE(Physics::SphereCast(start, 0.5f, Vector3::back, hit, 20.0f));

  auto all = Physics::SphereCastAll(start, 0.5f, Vector3::forward, 20.0f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "wall");
  EXPECT_EQ(all[0].distance, 0.0f);
  EXPECT_EQ(all[0].point, Vector3::zero);
  EXPECT_EQ(all[0].normal, Vector3::back);
  EXPECT_NEAR(all[1].distance, 5.0f - 0.5f - 0.5f - start.z, 1e-5f);

  RaycastHit buffer[4];
  ASSERT_EQ(Physics::SphereCastNonAlloc(start, 0.5f, Vector3::left, buffer, 20.0f), 1);
  EXPECT_EQ(buffer[0].distance, 0.0f);
  EXPECT_EQ(buffer[0].normal, Vector3::right);
}

TEST_F(SphereCastGeometryTest, CastStartingExactlyTouchingHitsAtZeroOnlyWhenMovingIn) {
  Box("wall", Vector3::zero);
  Sphere("ball", {0, 0, 10}, 1.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({-1, 0, 0}, 0.5f, Vector3::right, hit, 5.0f));
  EXPECT_EQ(hit.distance, 0.0f);
  ExpectNear(hit.point, {-0.5f, 0, 0});
  ExpectNear(hit.normal, Vector3::left);
  EXPECT_FALSE(Physics::SphereCast({-1, 0, 0}, 0.5f, Vector3::left, hit, 5.0f));
  ASSERT_TRUE(Physics::SphereCast({0, 0, 8.5f}, 0.5f, Vector3::forward, hit, 5.0f));
  EXPECT_EQ(hit.distance, 0.0f);
  ExpectNear(hit.point, {0, 0, 9});
}

TEST_F(SphereCastGeometryTest, MaxDistanceIsInclusiveAndDegenerateInputsHitNothing) {
  Box("box", Vector3::zero);
  RaycastHit hit;
  EXPECT_TRUE(Physics::SphereCast({-3, 0, 0}, 0.5f, Vector3::right, hit, 2.0f));
  EXPECT_FALSE(Physics::SphereCast({-3, 0, 0}, 0.5f, Vector3::right, hit, 1.999f));
  EXPECT_FALSE(Physics::SphereCast({-3, 0, 0}, 0.5f, Vector3::zero, hit));
  EXPECT_FALSE(Physics::SphereCast({-3, 0, 0}, -1.0f, Vector3::right, hit));
  EXPECT_FALSE(Physics::SphereCast({NAN, 0, 0}, 0.5f, Vector3::right, hit));
  // An unnormalised direction is normalised: the distance is still along the path.
  ASSERT_TRUE(Physics::SphereCast({-3, 0, 0}, 0.5f, {7, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-6f);
}

TEST_F(SphereCastGeometryTest, RaycastReportsSurfaceNormalsAndIgnoresCollidersAroundItsOrigin) {
  Box("box", Vector3::zero, {2, 2, 2});
  Sphere("ball", {0, 0, 10}, 1.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-6f);
  ExpectNear(hit.point, {0, 1, 0});
  ExpectNear(hit.normal, Vector3::up);
  ASSERT_TRUE(Physics::Raycast(Ray({0.6f, 0, 5}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 5.0f - 0.8f, 1e-5f);
  ExpectNear(hit.normal, {0.6f, 0, -0.8f});
  // From inside the box: the box is not reported, the ball beyond it is.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "ball");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::back));
}

}  // namespace
}  // namespace physics_test
