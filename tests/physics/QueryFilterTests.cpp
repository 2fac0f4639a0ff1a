/*
 * Checks what physics queries return: which colliders the layer mask, trigger setting and enabled
 * state let through, in what order hits come, and where exact shapes begin to touch. Tests place
 * colliders through the fixture's builders and query them at once, mostly without a physics step,
 * so a change to a collider has to show in the very next query. The broad phase tests compare
 * casts through the world with a plain loop over every collider's shape, and the last test follows
 * one collider through the changes that move it between the grid and the lists beside it.
 */
#include <algorithm>
#include <limits>
#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/Shape.h"

namespace physics_test {
namespace {

using QueryFilterTest = PhysicsTest;

TEST_F(QueryFilterTest, LayerMasksChooseWhatACastSees) {
  Box("brick", {0, 0, 2}, Vector3::one, "Brick");
  Box("enemy", {0, 0, 4}, Vector3::one, "AI");
  RaycastHit hit;
  // The brick stands nearer on the same path, so reaching the enemy shows that a masked-out
  // collider does not block the cast.
  ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.25f, Vector3::forward, hit, 10.0f, LayerMask::GetMask({"AI"})));
  EXPECT_EQ(hit.collider->gameObject().name(), "enemy");
  ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.25f, Vector3::forward, hit, 10.0f, LayerMask::Everything));
  EXPECT_EQ(hit.collider->gameObject().name(), "brick");
  EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 0.25f, Vector3::forward, hit, 10.0f, LayerMask::Nothing));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 10.0f, LayerMask::GetMask({"Shield"})));
  // The inverted mask keeps every layer but Brick, which leaves the enemy alone.
  EXPECT_EQ(Physics::RaycastAll(Vector3::zero, Vector3::forward, 10.0f, ~LayerMask::GetMask({"Brick"})).size(), 1u);
}

// An explicit Ignore or Collide wins over the global setting; only UseGlobal follows it. The zone
// stands in front of the wall, so the name of the first hit tells whether triggers were seen.
TEST_F(QueryFilterTest, TriggersAreSeenAsTheQueryOrTheGlobalSettingSays) {
  Box("zone", {0, 0, 2})->SetTrigger(true);
  Box("wall", {0, 0, 4});
  auto first = [](QueryTriggerInteraction qti) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::SphereCast(Vector3::zero, 0.25f, Vector3::forward, hit, 10.0f, LayerMask::Everything, qti));
    return hit.collider->gameObject().name();
  };
  EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "zone");
  EXPECT_EQ(first(QueryTriggerInteraction::Ignore), "wall");
  EXPECT_EQ(first(QueryTriggerInteraction::Collide), "zone");
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "wall");
  EXPECT_EQ(first(QueryTriggerInteraction::Collide), "zone");
  // OverlapSphere is given no trigger argument and so follows the global setting, now off. The
  // wall starts at z = 3.5, out of this sphere's reach, so only the zone could have been found.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 2}, 0.1f, LayerMask::Everything, QueryTriggerInteraction::Collide));
}

TEST_F(QueryFilterTest, DisabledInactiveAndDestroyedCollidersAreNotSeen) {
  BoxCollider* box = Box("box", {0, 0, 2});
  auto sees = [] { return Physics::Raycast(Vector3::zero, Vector3::forward, 10.0f); };
  ASSERT_TRUE(sees());
  box->SetEnabled(false);
  EXPECT_FALSE(sees());
  // A disabled collider reports bounds of zero size, not the last ones it had.
  EXPECT_EQ(box->bounds().Size(), Vector3::zero);
  box->SetEnabled(true);
  EXPECT_TRUE(sees());
  box->gameObject().SetActive(false);
  EXPECT_FALSE(sees());
  box->gameObject().SetActive(true);
  EXPECT_TRUE(sees());
  Destroy(&box->gameObject());
  // Destroy is deferred: the object goes when the harness steps, so the step has to come before
  // the checks.
  harness.Step();
  EXPECT_FALSE(sees());
  EXPECT_EQ(physics().colliderCount(), 0);
}

// Five boxes along +z made out of order; the buffer keeps the nearest that fit, in order.
TEST_F(QueryFilterTest, BufferFormIsSortedByDistanceAndCappedToTheNearest) {
  for (int z : {8, 2, 10, 4, 6}) Box("z" + std::to_string(z), {0, 0, float(z)});
  RaycastHit buffer[3];
  ASSERT_EQ(Physics::SphereCastNonAlloc(Vector3::zero, 0.25f, Vector3::forward, buffer, 50.0f), 3);
  const char* expected[] = {"z2", "z4", "z6"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(buffer[i].collider->gameObject().name(), expected[i]);
    // Each box's near face is 0.5 before its centre and the sphere's surface leads by 0.25, so the
    // box at z = 2 is met at 2 - 0.75 = 1.25, and the next ones at 3.25 and 5.25.
    EXPECT_NEAR(buffer[i].distance, 2.0f * (i + 1) - 0.75f, 1e-5f);
  }
  RaycastHit big[32];
  EXPECT_EQ(Physics::SphereCastNonAlloc(Vector3::zero, 0.25f, Vector3::forward, big, 50.0f), 5);
  // The box at z = 6 is met at exactly 5.25, so the maximum distance is inclusive; the one at 8
  // would need 7.25.
  EXPECT_EQ(Physics::SphereCastNonAlloc(Vector3::zero, 0.25f, Vector3::forward, big, 5.25f), 3);
  // A buffer without room yields a count of 0 even though five boxes lie on the path.
  EXPECT_EQ(Physics::SphereCastNonAlloc(Vector3::zero, 0.25f, Vector3::forward, std::span<RaycastHit>(), 50.0f), 0);
  auto all = Physics::SphereCastAll(Vector3::zero, 0.25f, Vector3::forward, 50.0f);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                             [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }));
  auto rays = Physics::RaycastAll(Vector3::zero, Vector3::forward, 50.0f);
  ASSERT_EQ(rays.size(), 5u);
  EXPECT_EQ(rays[4].collider->gameObject().name(), "z10");
  // A ray has no radius to subtract: 10 - 0.5 = 9.5.
  EXPECT_NEAR(rays[4].distance, 9.5f, 1e-5f);
}

// Two boxes mirrored about the path are met at exactly the same distance: the one made
// first comes first, whatever the order of the grid's cells.
TEST_F(QueryFilterTest, EqualDistancesGoInCreationOrder) {
  BoxCollider* upper = Box("upper", {0, 0.9f, 3});
  BoxCollider* lower = Box("lower", {0, -0.9f, 3});
  auto all = Physics::SphereCastAll(Vector3::zero, 0.5f, Vector3::forward, 10.0f);
  ASSERT_EQ(all.size(), 2u);
  // The distances must be equal to the last bit, or the order below would come from the distance
  // and not from the tie rule.
  EXPECT_EQ(all[0].distance, all[1].distance);
  EXPECT_NEAR(all[0].distance, 2.2f, 1e-5f);  // edge 0.4 off the path: 3 - 0.5 - 0.3
  EXPECT_EQ(all[0].collider, upper);
  EXPECT_EQ(all[1].collider, lower);
  RaycastHit hit;
  // The single-hit form has to break the tie in the same way as the list.
  ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit, 10.0f));
  EXPECT_EQ(hit.collider, upper);
}

// Most cases sit just to one side of contact, so a test against bounding boxes alone would get the
// corner and edge cases wrong. A sphere at 1.6 on each axis is 0.6 * sqrt(3) = 1.04 from the box
// corner at 1, beyond its radius of 1; at 1.5 the gap is 0.87, within 0.9. The capsule along z at
// 1.5, 1.5 passes the edge at 0.707, between the radii 0.7 and 0.71. A box of half size 1 turned
// by 45 degrees reaches 1.414 towards the other, so from 2.3 it gets to 0.886, inside the face at
// 1, and from 2.5 only to 1.086.
TEST_F(QueryFilterTest, OverlapAndCheckQueriesUseExactShapes) {
  Box("box", Vector3::zero, {2, 2, 2});
  Sphere("ball", {10, 0, 0}, 1.0f);
  Capsule("pill", {0, 0, 10}, 0.5f, 3.0f, 0);  // along x, core from x = -1 to 1
  // The queries run while this table is being filled, so the three colliders must already exist.
  struct Case {
    const char* what;
    bool expected;
    bool actual;
  } cases[] = {
      {"sphere touching a box face", true, Physics::CheckSphere({2, 0, 0}, 1.0f)},
      {"sphere off a box corner", false, Physics::CheckSphere({1.6f, 1.6f, 1.6f}, 1.0f)},
      {"sphere near a box corner", true, Physics::CheckSphere({1.5f, 1.5f, 1.5f}, 0.9f)},
      {"sphere beside a ball", false, Physics::CheckSphere({12.01f, 0, 0}, 1.0f)},
      {"capsule through a box", true, Physics::CheckCapsule({-5, 0, 0}, {5, 0, 0}, 0.1f)},
      {"capsule passing a box corner", false, Physics::CheckCapsule({1.5f, 1.5f, -5}, {1.5f, 1.5f, 5}, 0.7f)},
      {"capsule grazing a box edge", true, Physics::CheckCapsule({1.5f, 1.5f, -5}, {1.5f, 1.5f, 5}, 0.71f)},
      {"capsule beside a capsule", false, Physics::CheckCapsule({-3, 1.01f, 10}, {3, 1.01f, 10}, 0.5f)},
      {"capsule on a capsule", true, Physics::CheckCapsule({-3, 0.99f, 10}, {3, 0.99f, 10}, 0.5f)},
      {"turned box into a box corner", true, Physics::CheckBox({2.3f, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45))},
      {"turned box clear of a box", false, Physics::CheckBox({2.5f, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  // The sphere's centre is 4 from the box's face at x = 1 and 4 from the ball's near side at x =
  // 9, both within the radius of 5. The result lists the box, made first, before the ball.
  auto found = Physics::OverlapSphere({5, 0, 0}, 5.0f);
  ASSERT_EQ(found.size(), 2u);  // the box and the ball; the pill is too far
  EXPECT_EQ(found[0]->gameObject().name(), "box");
  EXPECT_EQ(found[1]->gameObject().name(), "ball");
}

TEST_F(QueryFilterTest, ColliderReportsClosestPointBoundsAndBody) {
  BoxCollider* box = Box("box", {1, 0, 0}, {2, 2, 2});
  // The box spans 0 to 2 in x and -1 to 1 in y, so an outside point is clamped to its surface.
  ExpectNear(box->ClosestPoint({5, 3, 0}), {2, 1, 0});
  // A point inside the box comes back unchanged and is not pushed out to a face.
  ExpectNear(box->ClosestPoint({1.5f, 0, 0}), {1.5f, 0, 0});
  EXPECT_EQ(box->bounds().center, Vector3(1, 0, 0));
  EXPECT_EQ(box->bounds().extents, Vector3(1, 1, 1));
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  GameObject* root = GameObject::Create("root");
  auto* body = root->AddComponent<Rigidbody>();
  // The body is looked up through the parents, so giving the box a new parent is enough to attach
  // it.
  box->transform().SetParent(&root->transform());
  EXPECT_EQ(box->attachedRigidbody(), body);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down, hit));
  EXPECT_EQ(hit.rigidbody(), body);
  // With a body present the hit's transform is the body's, while the collider that was struck sits
  // on the child.
  EXPECT_EQ(hit.transform(), &root->transform());
}

// The grid must never change an answer: random boards, random casts, compared with
// testing every collider.
class BroadPhaseTest : public PhysicsTest {
 protected:
  // Casts `count` random sphere casts from around `centre` and compares each with every collider tested on its
  // own; returns how many hit.
  int CastAndCompare(std::mt19937& rng, int count, Vector3 centre, float spread, float height) {
    // The caller's generator is passed on, so its seed settles the casts as well as the scene.
    std::uniform_real_distribution<float> pos(-spread, spread), size(0.2f, 3.0f), unit(-1.0f, 1.0f);
    int hits = 0;
    for (int q = 0; q < count; ++q) {
      Vector3 o = centre + Vector3{pos(rng), pos(rng) * height, pos(rng)};
      Vector3 d = Vector3(unit(rng), unit(rng) * 0.2f, unit(rng)).Normalized();
      // Every fourth cast has radius 0 and so acts as a ray; every fifth has no distance limit.
      float r = q % 4 == 0 ? 0.0f : size(rng) * 0.3f;
      float maxD = q % 5 == 0 ? Mathf::Infinity : size(rng) * 10.0f;
      if (d == Vector3::zero) continue;
      // Normalizing a second time can change the last bits. The results below are compared
      // exactly, so the reference has to use the same direction as the query.
      const Vector3 unitDir = d.Normalized();  // what the query itself casts along
      float best = Mathf::Infinity;
      Collider* bestC = nullptr;
      std::vector<std::pair<float, int>> expectedAll;
      for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
        const WorldShape* s = physics().ShapeOf(*c);
        float t;
        Vector3 pt, n;
        auto res = geom::SphereCast(*s, o, r, unitDir, maxD, t, pt, n);
        // A collider the sphere already overlaps at its start belongs in the full list at distance
        // 0, but it can't be the single cast's hit; that is why the next line skips it when
        // looking for the best.
        if (res == geom::CastResult::Overlap) expectedAll.emplace_back(0.0f, c->GetInstanceID());
        if (res != geom::CastResult::Hit) continue;
        expectedAll.emplace_back(t, c->GetInstanceID());
        // On equal distances the lower instance ID wins, the same order that sorting the pairs
        // gives the full list.
        if (t < best || (t == best && c->GetInstanceID() < bestC->GetInstanceID())) best = t, bestC = c;
      }
      std::sort(expectedAll.begin(), expectedAll.end());
      RaycastHit hit;
      bool got = Physics::SphereCast(o, r, d, hit, maxD, LayerMask::Everything);
      EXPECT_EQ(got, bestC != nullptr) << "cast " << q;
      if (got && bestC) {
        ++hits;
        EXPECT_EQ(hit.collider, bestC) << "cast " << q;
        EXPECT_EQ(hit.distance, best) << "cast " << q;
        float t;
        Vector3 pt, n;
        // The loop's point and normal were overwritten by later colliders, so the winner is cast
        // against once more to get its own.
        geom::SphereCast(*physics().ShapeOf(*bestC), o, r, unitDir, maxD, t, pt, n);
        EXPECT_EQ(hit.point, pt) << "cast " << q;
        EXPECT_EQ(hit.normal, n) << "cast " << q;
      }
      auto all = Physics::SphereCastAll(o, r, d, maxD, LayerMask::Everything);
      EXPECT_EQ(all.size(), expectedAll.size()) << "cast " << q;
      // The shorter length bounds the loop, as a size mismatch above is reported without ending
      // the test.
      for (size_t i = 0; i < std::min(all.size(), expectedAll.size()); ++i) {
        EXPECT_EQ(all[i].distance, expectedAll[i].first);
        EXPECT_EQ(all[i].collider->GetInstanceID(), expectedAll[i].second);
      }
    }
    return hits;
  }
};

TEST_F(BroadPhaseTest, BroadPhaseAgreesWithTestingEveryCollider) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> pos(-20.0f, 20.0f), size(0.2f, 3.0f), unit(-1.0f, 1.0f);
  for (int i = 0; i < 150; ++i) {
    // Heights are squeezed to within 2 of the plane, so that the nearly level casts meet plenty of
    // colliders.
    Vector3 p{pos(rng), pos(rng) * 0.1f, pos(rng)};
    switch (i % 3) {
      case 0: {
        BoxCollider* b = Box("b" + std::to_string(i), p, {size(rng), size(rng), size(rng)});
        b->transform().SetRotation(Quaternion::Euler(unit(rng) * 90, unit(rng) * 180, 0));
        break;
      }
      case 1:
        Sphere("s" + std::to_string(i), p, size(rng) * 0.5f);
        break;
      default:
        Capsule("c" + std::to_string(i), p, size(rng) * 0.3f, size(rng) * 2, i % 2);
        break;
    }
  }
  Box("floor", {0, -3, 0}, {60, 1, 60});                                // large: kept outside the grid cells
  EXPECT_GT(CastAndCompare(rng, 300, Vector3::zero, 20.0f, 0.1f), 50);  // busy enough to test something
}

// The battle board: unturned bricks on a regular pitch, with gaps, walls round it, casts
// from on, beside and far off the board (past the grid's edges in every direction).
TEST_F(BroadPhaseTest, BoardOfUnturnedBricksAgreesWithTestingEveryCollider) {
  for (float offset : {0.0f, 0.5f, 0.3f}) {
    SCOPED_TRACE(offset);
    // Seeding anew for each offset repeats the same gaps and the same casts, so only the bricks'
    // place relative to the grid differs between rounds.
    std::mt19937 rng(99);
    // Draws of 3 to 9 place a brick, about seven in ten of the 140 places.
    std::uniform_int_distribution<int> gap(0, 9);
    for (int z = 0; z < 14; ++z)
      for (int x = 0; x < 10; ++x)
        if (gap(rng) > 2) Box("brick", {x + offset, 0, z + offset}, {0.9f, 1, 0.9f}, "Brick");
    Box("left wall", {-1.0f, 0, 2.0f}, {1, 1, 26});
    Box("right wall", {10.0f, 0, 2.0f}, {1, 1, 26});
    Box("back wall", {4.5f, 0, 14.5f}, {12, 1, 1});
    Box("turned", {4.5f, 0, -3}, {1, 1, 1})->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    // The casts start up to 12 from the board's middle in x and z, which takes them past its sides
    // and ends.
    EXPECT_GT(CastAndCompare(rng, 400, {4.5f, 0, 6.5f}, 12.0f, 0.02f), 100);
    // Removal has to be immediate: no step runs between rounds, and leftover bricks would mix with
    // the next round's.
    for (Collider* c : GameObject::FindObjectsOfType<Collider>()) DestroyImmediate(&c->gameObject());
  }
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A collider thrown to a non-finite place is kept aside from the grid; once it is back on
// the board it is one collider again, found once, whatever it becomes after.
TEST_F(QueryFilterTest, AColliderBackFromANonFinitePlaceIsFoundOnceAsItMovesGrowsAndIsReplaced) {
  // Corners that give the grid its extent, so nothing below goes past it and rebuilds it.
  Box("corner", {-30, 0, -30});
  Box("corner", {30, 0, 30});
  BoxCollider* lost = Box("lost", {0, 0, 0});
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{lost}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  lost->transform().SetPosition({nan, 0, 0});
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
  lost->transform().SetPosition({0, 0, 0});
  // Comparing the whole list checks two things: the collider is found again, and it is not listed
  // twice.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{lost}));
  lost->transform().SetPosition({5, 0, 5});
  EXPECT_EQ(Physics::OverlapSphere({5, 0, 5}, 1.0f), (std::vector<Collider*>{lost}));
  // Grown over many cells: on the list of large colliders, once.
  lost->SetSize({20, 1, 20});
  // Centred on 5 with size 20, the box now spans -5 to 15 in x and z, so a sphere at 10 finds it
  // far from its centre.
  EXPECT_EQ(Physics::OverlapSphere({10, 0, 10}, 1.0f), (std::vector<Collider*>{lost}));
  EXPECT_EQ(Physics::RaycastAll({10, 5, 10}, Vector3::down, 10.0f).size(), 1u);
  DestroyImmediate(&lost->gameObject());
  // The replacement is large from the start and spans -15 to 5 in x and z, so the queries at -10
  // should meet it and nothing else.
  BoxCollider* next = Box("next", {-5, 0, -5}, {20, 1, 20});
  EXPECT_EQ(Physics::OverlapSphere({-10, 0, -10}, 1.0f), (std::vector<Collider*>{next}));
  EXPECT_EQ(Physics::RaycastAll({-10, 5, -10}, Vector3::down, 10.0f).size(), 1u);
}

}  // namespace
}  // namespace physics_test
