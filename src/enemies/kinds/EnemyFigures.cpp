/*
 * Builds enemy models out of primitive shapes and keeps them moving. BuildEnemyFigure looks a
 * kind's name up in a table of builder functions; each builder first calls Body, which makes the
 * "Body" joint and adds a FigureSway to the model, then hangs its parts under that joint. Because
 * the parts hang there, the sway animates the whole figure by moving one transform. It yields that
 * transform while the joint carries a non-kinematic Rigidbody, so a ragdoll can take it over.
 */
#include "enemies/kinds/EnemyFigures.h"

#include <cmath>
#include <functional>
#include <map>

#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Figure.h"

namespace Quenzo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
namespace Figure = engine::Figure;

// Scales the three colour channels and keeps alpha. A factor above 1 brightens and nothing is
// clamped here: 0.8 at 1.4 gives 1.12.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
constexpr Color cEye{0.98f, 0.96f, 0.9f, 1};
constexpr Color cPupil{0.08f, 0.06f, 0.1f, 1};
constexpr Color cRed{0.95f, 0.2f, 0.15f, 1};
constexpr Color cBone{0.93f, 0.9f, 0.8f, 1};
constexpr Color cWood{0.55f, 0.36f, 0.2f, 1};
constexpr Color cSteel{0.62f, 0.66f, 0.72f, 1};

// How a figure moves while it stands: a walker's bob, a flyer's flap, a hopper's squat.
enum class Sway { Bob, Flap, Hop, Float };

// Moves the figure's "Body" joint (and its "WingL"/"WingR") a little every frame, each
// figure at its own phase.
class FigureSway : public engine::Component {
 public:
  Sway kind = Sway::Bob;
  // Only the bat's builder sets the wings; for the other kinds they stay empty and Update skips
  // them.
  engine::Ref<Transform> body, wingL, wingR;
  float phase = 0;
  void Update() override {
    // A limp body is the ragdoll's, not the sway's.
    if (auto* b = body.Get())
      if (const auto* limp = b->gameObject().GetComponent<engine::Rigidbody>(); limp && !limp->isKinematic()) return;
    // The clock stands still while the body is limp, because the return above comes first; the
    // sway later goes on from where it stopped.
    _t += engine::Time::deltaTime();
    // The sine runs at 14 radians per second for a flap, a little over two beats a second, and at
    // 3 for the rest, about one swing in two seconds.
    const float s = std::sin((_t + phase) * (kind == Sway::Flap ? 14.0f : 3.0f));
    if (auto* b = body.Get()) {
      switch (kind) {
        case Sway::Bob:
          // The joint of a bobbing figure is at floor level, so the figure rocks up to 4 degrees
          // each way about its feet.
          b->SetLocalRotation(engine::Quaternion::Euler(0, 0, s * 4));
          break;
        case Sway::Flap:
          // The position is set afresh from the resting height, not added to, so the figure can't
          // drift; x and z return to 0.
          b->SetLocalPosition({0, _rest + s * 0.06f, 0});
          break;
        case Sway::Hop:
          // The figure widens as it gets lower: at s = 1 the scale is 1.04, 0.94, 1.04. Scaling
          // about a joint on the floor keeps the feet down.
          b->SetLocalScale({1 + s * 0.04f, 1 - s * 0.06f, 1 + s * 0.04f});
          break;
        case Sway::Float:
          b->SetLocalPosition({0, _rest + s * 0.08f, 0});
          b->SetLocalRotation(engine::Quaternion::Euler(0, 0, s * 6));
          break;
      }
    }
    // Opposite signs make the wings mirror each other: at s = 1 the left turns by 35 degrees and
    // the right by -35, so both tips dip while the body rises.
    for (auto [wing, side] : {std::pair{wingL.Get(), 1.0f}, std::pair{wingR.Get(), -1.0f}})
      if (wing) wing->SetLocalRotation(engine::Quaternion::Euler(0, 0, side * s * 35));
  }
  // Must match the height the joint was placed at, or the first Flap or Float frame makes the
  // figure jump; Body passes the same y to both.
  void Rest(float y) { _rest = y; }

 private:
  float _t = 0;
  float _rest = 0;
};

// Makes the joint and its sway, and returns the joint's transform for the builder to hang parts
// on. With y at 0, part heights are measured from the floor.
Transform& Body(GameObject& model, Sway sway, float y = 0) {
  auto* body = Figure::Joint(model.transform(), "Body", {0, y, 0});
  auto* motion = model.AddComponent<FigureSway>();
  motion->kind = sway;
  motion->body = &body->transform();
  motion->Rest(y);
  // Spreads the figures over 17 phases: an instance ID of 20 leaves 3, which gives 1.11 s. IDs
  // with the same remainder share a phase.
  motion->phase = float(model.GetInstanceID() % 17) * 0.37f;
  return body->transform();
}

// The pupil is half the eye's size and set forward so that it shows: for size 0.1 its centre is
// 0.04 ahead and its front reaches 0.065, past the eye's surface at 0.05.
void Eyes(Transform& at, float y, float z, float apart, float size, Color eye = cEye, Color pupil = cPupil) {
  for (float side : {-1.0f, 1.0f}) {
    Figure::Part(at, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, {apart * side, y, z}, Vector3::one * size, eye);
    Figure::Part(at, side < 0 ? "PupilL" : "PupilR", PrimitiveType::Sphere, {apart * side, y, z + size * 0.4f},
                 Vector3::one * size * 0.5f, pupil);
  }
}

// Two legs under a body standing at `hips`, in `colour`.
void Legs(Transform& at, float hips, float apart, float thickness, Color colour) {
  // A capsule is 2 units tall at scale 1, so half the hip height serves as both scale and centre:
  // hips at 0.36 give a leg from 0 to 0.36.
  for (float side : {-1.0f, 1.0f}) {
    Figure::Part(at, side < 0 ? "LegL" : "LegR", PrimitiveType::Capsule, {apart * side, hips * 0.5f, 0},
                 {thickness, hips * 0.5f, thickness}, colour);
  }
}

// The arms hang down from the shoulder height: shoulder 0.7 and length 0.36 put the centre at
// 0.52. The tilt turns each arm about that centre, so the hands swing out and the upper ends move
// in.
void Arms(Transform& at, float shoulder, float apart, float length, float thickness, Color colour, float outward = 12) {
  for (float side : {-1.0f, 1.0f})
    Figure::Part(at, side < 0 ? "ArmL" : "ArmR", PrimitiveType::Capsule,
                 {apart * side, shoulder - length * 0.5f, 0.02f}, {thickness, length * 0.5f, thickness}, colour,
                 {0, 0, side * outward});
}

using Builder = std::function<void(GameObject&, const EnemyBodyStyle&)>;

// The table is made on the first call and kept. Its keys are matched exactly against the kind's
// name, and a new entry is at once known to both public functions.
const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = {
      // A round body with leathery wings that flap, two red eyes and ears.
      {"bat",
       [](GameObject& m, const EnemyBodyStyle& s) {
         // The joint sits at the centre of the torso, not on the floor, so the bat's part
         // positions are relative to its middle.
         auto& b = Body(m, Sway::Flap, s.hover + 0.25f);
         Figure::Part(b, "Torso", PrimitiveType::Sphere, {0, 0, 0}, {0.42f, 0.38f, 0.36f}, s.colour);
         Figure::Part(b, "Belly", PrimitiveType::Sphere, {0, -0.04f, 0.08f}, {0.26f, 0.26f, 0.22f},
                      Shade(s.colour, 1.4f));
         Eyes(b, 0.06f, 0.15f, 0.08f, 0.09f, cRed);
         for (float side : {-1.0f, 1.0f})
           Figure::Part(b, side < 0 ? "EarL" : "EarR", PrimitiveType::Capsule, {0.1f * side, 0.2f, 0},
                        {0.07f, 0.1f, 0.05f}, s.colour, {0, 0, -side * 15});
         // Body has already added this component; the loop below needs it to hand over the wings.
         auto* sway = m.GetComponent<FigureSway>();
         for (float side : {-1.0f, 1.0f}) {
           // The joint is the wing's root and the membrane is pushed outward from it, so the wing
           // beats from the shoulder. The membrane's own 10 degree droop is on the part, because
           // the sway overwrites the joint's rotation every frame.
           auto* wing = Figure::Joint(b, side < 0 ? "WingL" : "WingR", {0.16f * side, 0.02f, -0.02f});
           Figure::Part(wing->transform(), "Membrane", PrimitiveType::Box, {0.24f * side, 0, 0}, {0.46f, 0.03f, 0.3f},
                        Shade(s.colour, 0.75f), {0, 0, -side * 10});
           (side < 0 ? sway->wingL : sway->wingR) = &wing->transform();
         }
       }},
      // A sheet with a rounded top and a ragged hem, floating; hollow eyes.
      {"ghost",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Float, s.hover);
         Figure::Part(b, "Sheet", PrimitiveType::Capsule, {0, 0.5f, 0}, {0.56f, 0.36f, 0.5f}, s.colour);
         // Four overlapping balls at x -0.18, -0.06, 0.06 and 0.18, every second one 0.05 further
         // forward, break up the sheet's lower edge.
         for (int i = 0; i < 4; ++i)
           Figure::Part(b, "Hem", PrimitiveType::Sphere, {-0.18f + 0.12f * float(i), 0.16f, 0.05f * float(i % 2)},
                        {0.18f, 0.22f, 0.18f}, s.colour);
         // The usual colours are swapped, a dark eye with a pupil in the sheet's dimmed colour,
         // which makes the sockets look empty.
         Eyes(b, 0.66f, 0.24f, 0.1f, 0.1f, cPupil, Shade(s.colour, 0.5f));
         Figure::Part(b, "Mouth", PrimitiveType::Sphere, {0, 0.46f, 0.25f}, {0.1f, 0.14f, 0.05f}, cPupil);
       }},
      // A bush with eyes: leafy balls around a dark core, peering out.
      {"hider",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Hop);
         Figure::Part(b, "Core", PrimitiveType::Sphere, {0, 0.3f, 0}, {0.55f, 0.5f, 0.5f}, Shade(s.colour, 0.7f));
         const Vector3 leaves[] = {
             {-0.2f, 0.25f, 0.1f}, {0.2f, 0.25f, 0.1f}, {0, 0.5f, 0}, {-0.15f, 0.45f, -0.12f}, {0.17f, 0.44f, -0.1f}};
         for (const Vector3& at : leaves)
           Figure::Part(b, "Leaf", PrimitiveType::Sphere, at, Vector3::one * 0.32f, s.colour);
         Eyes(b, 0.36f, 0.24f, 0.09f, 0.1f);
       }},
      // A squat robot: a box body with a visor, antenna and rivets, legs of steel.
      {"borg",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Bob);
         Legs(b, 0.3f, 0.14f, 0.14f, cSteel);
         // The box is centred at 0.52 and 0.44 tall, so its underside is at 0.3, just where the
         // legs end. Change the hip height and the torso together.
         Figure::Part(b, "Torso", PrimitiveType::Box, {0, 0.52f, 0}, {0.56f, 0.44f, 0.42f}, s.colour);
         Figure::Part(b, "Head", PrimitiveType::Box, {0, 0.88f, 0}, {0.36f, 0.26f, 0.32f}, Shade(s.colour, 0.85f));
         // Centred on the head's front face at z 0.16, so half of its depth stands out.
         Figure::Part(b, "Visor", PrimitiveType::Box, {0, 0.9f, 0.16f}, {0.3f, 0.08f, 0.04f}, cRed);
         Figure::Part(b, "Antenna", PrimitiveType::Cylinder, {0, 1.08f, 0}, {0.03f, 0.08f, 0.03f}, cSteel);
         Figure::Part(b, "Bulb", PrimitiveType::Sphere, {0, 1.18f, 0}, Vector3::one * 0.07f, cRed);
         Arms(b, 0.7f, 0.34f, 0.36f, 0.11f, cSteel);
       }},
      // A hooded archer with a bow held out in front.
      {"archernew",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Bob);
         Legs(b, 0.36f, 0.09f, 0.12f, Shade(s.colour, 0.6f));
         Figure::Part(b, "Torso", PrimitiveType::Capsule, {0, 0.58f, 0}, {0.34f, 0.2f, 0.26f}, s.colour);
         Figure::Part(b, "Head", PrimitiveType::Sphere, {0, 0.88f, 0}, Vector3::one * 0.26f, {1.0f, 0.8f, 0.63f, 1});
         // Larger than the head but set back: the hood's front is at z 0.12 and the head's at
         // 0.13, which leaves the face showing.
         Figure::Part(b, "Hood", PrimitiveType::Sphere, {0, 0.92f, -0.03f}, {0.3f, 0.28f, 0.3f}, Shade(s.colour, 0.8f));
         Eyes(b, 0.88f, 0.12f, 0.05f, 0.05f, cPupil, cPupil);
         Arms(b, 0.72f, 0.2f, 0.3f, 0.09f, s.colour);
         Figure::Part(b, "Bow", PrimitiveType::Cylinder, {0.18f, 0.6f, 0.25f}, {0.04f, 0.3f, 0.04f}, cWood, {0, 0, 10});
         Figure::Part(b, "Quiver", PrimitiveType::Cylinder, {-0.1f, 0.66f, -0.16f}, {0.1f, 0.16f, 0.1f}, cWood,
                      {20, 0, 0});
       }},
      // A wide squat frog: big eyes on top, a pale belly and folded legs.
      {"frog",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Hop);
         Figure::Part(b, "Torso", PrimitiveType::Sphere, {0, 0.26f, 0}, {0.62f, 0.42f, 0.56f}, s.colour);
         Figure::Part(b, "Belly", PrimitiveType::Sphere, {0, 0.2f, 0.12f}, {0.44f, 0.3f, 0.36f},
                      {0.85f, 0.9f, 0.6f, 1});
         for (float side : {-1.0f, 1.0f}) {
           Figure::Part(b, side < 0 ? "EyeBumpL" : "EyeBumpR", PrimitiveType::Sphere, {0.16f * side, 0.48f, 0.1f},
                        Vector3::one * 0.18f, s.colour);
           // Folded legs are flattened balls, longest from front to back, so the standing Legs
           // helper isn't used here.
           Figure::Part(b, side < 0 ? "LegL" : "LegR", PrimitiveType::Sphere, {0.3f * side, 0.1f, -0.05f},
                        {0.2f, 0.16f, 0.34f}, Shade(s.colour, 0.8f));
         }
         // The eyes sit further forward than the bumps and reach z 0.23 against 0.19, so they
         // aren't buried.
         Eyes(b, 0.5f, 0.17f, 0.16f, 0.12f);
         Figure::Part(b, "Mouth", PrimitiveType::Box, {0, 0.3f, 0.27f}, {0.3f, 0.02f, 0.04f}, cPupil);
       }},
      // A big lumbering brute with a wide chest, small head and fists (the shield is its prop).
      {"oaf",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Bob);
         Legs(b, 0.34f, 0.16f, 0.2f, Shade(s.colour, 0.6f));
         Figure::Part(b, "Torso", PrimitiveType::Sphere, {0, 0.62f, 0}, {0.7f, 0.56f, 0.5f}, s.colour);
         Figure::Part(b, "Head", PrimitiveType::Sphere, {0, 0.98f, 0.04f}, Vector3::one * 0.26f,
                      Shade(s.colour, 1.15f));
         Eyes(b, 1.0f, 0.15f, 0.06f, 0.06f);
         Arms(b, 0.82f, 0.38f, 0.46f, 0.16f, Shade(s.colour, 1.1f), 18);
       }},
      // Bones: a skull with dark sockets, a rib cage of bars, thin limbs.
      {"skeleton-minion",
       [](GameObject& m, const EnemyBodyStyle& s) {
         auto& b = Body(m, Sway::Bob);
         Legs(b, 0.36f, 0.08f, 0.06f, s.colour);
         Figure::Part(b, "Pelvis", PrimitiveType::Box, {0, 0.38f, 0}, {0.24f, 0.08f, 0.12f}, s.colour);
         Figure::Part(b, "Spine", PrimitiveType::Cylinder, {0, 0.54f, 0}, {0.05f, 0.16f, 0.05f}, s.colour);
         // The ribs get narrower going up: widths 0.3, 0.26 and 0.22 at heights 0.5, 0.58 and
         // 0.66.
         for (int i = 0; i < 3; ++i)
           Figure::Part(b, "Rib", PrimitiveType::Box, {0, 0.5f + 0.08f * float(i), 0.02f},
                        {0.3f - 0.04f * float(i), 0.04f, 0.16f}, s.colour);
         // Skull and jaw keep the fixed bone colour, while the other bones follow the style.
         Figure::Part(b, "Skull", PrimitiveType::Sphere, {0, 0.86f, 0}, {0.3f, 0.28f, 0.28f}, cBone);
         Figure::Part(b, "Jaw", PrimitiveType::Box, {0, 0.74f, 0.04f}, {0.18f, 0.06f, 0.14f}, cBone);
         Eyes(b, 0.88f, 0.12f, 0.06f, 0.08f, cPupil, {0.9f, 0.3f, 0.2f, 1});
         Arms(b, 0.7f, 0.18f, 0.32f, 0.05f, s.colour);
       }},
      // The boss: a huge ogre with horns, tusks, a belly and a club.
      {"boss-ogre",
       [](GameObject& m, const EnemyBodyStyle& s) {
         // Drawn at about the size of the other figures; the boss's bulk comes from the scale
         // BuildEnemyFigure applies afterwards.
         auto& b = Body(m, Sway::Bob);
         Legs(b, 0.34f, 0.17f, 0.2f, {0.45f, 0.3f, 0.2f, 1});
         Figure::Part(b, "Torso", PrimitiveType::Sphere, {0, 0.62f, 0}, {0.76f, 0.6f, 0.58f}, s.colour);
         Figure::Part(b, "Loincloth", PrimitiveType::Box, {0, 0.38f, 0}, {0.6f, 0.16f, 0.5f}, {0.5f, 0.32f, 0.18f, 1});
         Figure::Part(b, "Head", PrimitiveType::Sphere, {0, 1.0f, 0.04f}, {0.36f, 0.32f, 0.34f}, Shade(s.colour, 1.1f));
         Eyes(b, 1.03f, 0.17f, 0.08f, 0.07f, {1, 0.85f, 0.2f, 1});
         for (float side : {-1.0f, 1.0f}) {
           Figure::Part(b, side < 0 ? "HornL" : "HornR", PrimitiveType::Capsule, {0.14f * side, 1.18f, 0},
                        {0.06f, 0.1f, 0.06f}, cBone, {0, 0, -side * 30});
           Figure::Part(b, side < 0 ? "TuskL" : "TuskR", PrimitiveType::Capsule, {0.07f * side, 0.9f, 0.17f},
                        {0.04f, 0.05f, 0.04f}, cBone);
         }
         Arms(b, 0.84f, 0.42f, 0.5f, 0.18f, Shade(s.colour, 1.05f), 15);
         Figure::Part(b, "Club", PrimitiveType::Capsule, {0.52f, 0.5f, 0.18f}, {0.14f, 0.32f, 0.14f}, cWood,
                      {30, 0, 0});
       }},
  };
  return builders;
}

}  // namespace

bool HasEnemyFigure(const std::string& kind) { return Builders().count(kind) > 0; }

bool BuildEnemyFigure(const std::string& kind, engine::GameObject& model, const EnemyBodyStyle& style) {
  auto found = Builders().find(kind);
  // Nothing has touched the model yet, so the caller can still give it a plain shape.
  if (found == Builders().end()) return false;
  found->second(model, style);
  // The figures are about a cell tall; a kind styled taller (a boss) grows to its height.
  if (style.height > 1.05f) model.transform().SetLocalScale(engine::Vector3::one * style.height);
  // The scale goes on the model, since a hopping sway overwrites the joint's own. A height of 1.6
  // enlarges all three axes and the hover by 1.6; a height of 0.45 shrinks nothing.
  return true;
}

}  // namespace Quenzo
