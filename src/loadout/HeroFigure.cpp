/*
 * Builds the playable characters' bodies from primitive shapes hung on a tree of joints.
 * RegisterHeroFigure ties one template to each palette, and making an object from a template runs
 * BuildHeroFigure with those colours. The builder adds a HumanoidOutfit and hands it the joints it
 * will turn: the hips carry the spine and the legs, and the spine carries the head and the arms.
 * Offsets are relative to the parent joint, so moving one joint moves everything below it.
 */
#include "loadout/HeroFigure.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "loadout/HumanoidOutfit.h"

namespace Quenzo {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;
namespace Figure = engine::Figure;

constexpr Color cEyes{0.1f, 0.08f, 0.12f, 1};
constexpr Color cShield{0.78f, 0.8f, 0.86f, 1};
// Also colours the belt buckle, whatever the palette.
constexpr Color cShieldBoss{0.95f, 0.72f, 0.2f, 1};

// The hero in its own blue, so it reads apart from the white balls and floors; the other
// playable characters keep the body and change its colours.
constexpr HeroPalette cPalettes[] = {
    {cHeroOutfitTemplate,
     {1.0f, 0.8f, 0.63f, 1},
     {0.16f, 0.38f, 0.86f, 1},
     {0.12f, 0.3f, 0.72f, 1},
     {0.55f, 0.33f, 0.14f, 1},
     {0.32f, 0.24f, 0.2f, 1},
     {0.24f, 0.15f, 0.1f, 1},
     {0.5f, 0.28f, 0.1f, 1}},
    {"Outfit-Ranger",
     {0.87f, 0.66f, 0.5f, 1},
     {0.2f, 0.55f, 0.25f, 1},
     {0.15f, 0.42f, 0.2f, 1},
     {0.4f, 0.26f, 0.12f, 1},
     {0.36f, 0.3f, 0.2f, 1},
     {0.3f, 0.2f, 0.12f, 1},
     {0.85f, 0.7f, 0.3f, 1}},
    {"Outfit-Mage",
     {0.98f, 0.84f, 0.72f, 1},
     {0.5f, 0.25f, 0.7f, 1},
     {0.4f, 0.18f, 0.58f, 1},
     {0.9f, 0.75f, 0.3f, 1},
     {0.25f, 0.2f, 0.35f, 1},
     {0.18f, 0.14f, 0.26f, 1},
     {0.85f, 0.85f, 0.9f, 1}},
};

}  // namespace

// A name that is already registered is passed over, so calling this again changes nothing, and a
// new palette needs a template name of its own. The builders hold a reference to their palette,
// which works because the table lives as long as the program.
void RegisterHeroFigure() {
  for (const HeroPalette& palette : cPalettes)
    if (!engine::Templates::Exists(palette.templateName))
      engine::Templates::Register(palette.templateName,
                                  [&palette](engine::GameObject& go) { BuildHeroFigure(go, palette); });
}

// Picks the hero by position, so the hero's palette has to stay first in the table.
HumanoidOutfit* BuildHeroFigure(engine::GameObject& go) { return BuildHeroFigure(go, cPalettes[0]); }

HumanoidOutfit* BuildHeroFigure(engine::GameObject& go, const HeroPalette& palette) {
  const Color cSkin = palette.skin, cTunic = palette.tunic, cSleeve = palette.sleeve, cBelt = palette.belt,
              cTrousers = palette.trousers, cBoots = palette.boots, cHair = palette.hair;
  engine::GameObject* model = &go;
  auto* outfit = model->AddComponent<HumanoidOutfit>();
  HumanoidRig& rig = outfit->rig;
  // The outfit adds its pose offsets to this height each frame, so it must match the joint built
  // below. It also fits the leg lengths: 0.8 - 0.04 - 0.38 - 0.35 leaves the centre of the foot
  // 0.03 above the object's origin.
  outfit->hipsHeight = 0.8f;

  auto& hips = Figure::Joint(model->transform(), "Hips", {0, outfit->hipsHeight, 0})->transform();
  rig.hips = &hips;
  Figure::Part(hips, "Pelvis", PrimitiveType::Box, {0, 0, 0}, {0.42f, 0.2f, 0.26f}, cTrousers);

  auto& spine = Figure::Joint(hips, "Spine", {0, 0.08f, 0})->transform();
  rig.spine = &spine;
  Figure::Part(spine, "Torso", PrimitiveType::Capsule, {0, 0.27f, 0}, {0.5f, 0.26f, 0.32f}, cTunic);
  Figure::Part(spine, "Belt", PrimitiveType::Box, {0, 0.04f, 0}, {0.48f, 0.09f, 0.32f}, cBelt);
  Figure::Part(spine, "Buckle", PrimitiveType::Box, {0, 0.04f, 0.165f}, {0.1f, 0.08f, 0.02f}, cShieldBoss);

  // The head joint sits at 0.8 + 0.08 + 0.55 = 1.43 above the origin. It serves both the poses and
  // GetHeadTransform.
  auto& head = Figure::Joint(spine, "Head", {0, 0.55f, 0})->transform();
  rig.head = &head;
  outfit->_headPosition = &head;
  Figure::Part(head, "Face", PrimitiveType::Sphere, {0, 0.18f, 0}, {0.4f, 0.42f, 0.4f}, cSkin);
  Figure::Part(head, "Hair", PrimitiveType::Sphere, {0, 0.27f, -0.03f}, {0.43f, 0.3f, 0.42f}, cHair);
  Figure::Part(head, "Fringe", PrimitiveType::Sphere, {0, 0.3f, 0.12f}, {0.34f, 0.12f, 0.16f}, cHair);
  for (float side : {-1.0f, 1.0f})
    Figure::Part(head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, {0.08f * side, 0.2f, 0.18f},
                 {0.06f, 0.08f, 0.04f}, cEyes);
  Figure::Part(head, "Nose", PrimitiveType::Sphere, {0, 0.15f, 0.2f}, {0.06f, 0.06f, 0.05f}, {0.95f, 0.68f, 0.52f, 1});

  // Index 0 is the left side at negative x and index 1 the right; the rig arrays and the poses use
  // the same order. `side` mirrors the x offsets, for example -0.3 and 0.3 for the shoulders.
  for (size_t s = 0; s < 2; ++s) {
    const float side = s == 0 ? -1.0f : 1.0f;
    const std::string tag = s == 0 ? "L" : "R";
    // The outfit's upper-body mask lists Spine, Head, ShoulderL and ShoulderR by name, so a
    // renamed joint has to be renamed there too.
    auto& shoulder = Figure::Joint(spine, "Shoulder" + tag, {0.3f * side, 0.45f, 0})->transform();
    rig.shoulder[s] = &shoulder;
    // Centred halfway down to the elbow, so turning the shoulder swings the arm from its top end.
    // The other limb parts hang from their joints in the same way.
    Figure::Part(shoulder, "UpperArm" + tag, PrimitiveType::Capsule, {0, -0.15f, 0}, {0.14f, 0.15f, 0.14f}, cSleeve);
    auto& elbow = Figure::Joint(shoulder, "Elbow" + tag, {0, -0.3f, 0})->transform();
    rig.elbow[s] = &elbow;
    Figure::Part(elbow, "Forearm" + tag, PrimitiveType::Capsule, {0, -0.13f, 0}, {0.12f, 0.13f, 0.12f}, cSkin);
    // No pose turns the hand, so it is not in the rig; it follows the elbow and is kept as a named
    // transform on the outfit.
    auto& hand = Figure::Joint(elbow, "Hand" + tag, {0, -0.29f, 0})->transform();
    Figure::Part(hand, "Fist" + tag, PrimitiveType::Sphere, {0, 0, 0}, {0.13f, 0.13f, 0.13f}, cSkin);
    (s == 0 ? outfit->LeftHand : outfit->RightHand) = &hand;

    // Hung from the hips and not the spine, so a leaning or twisting torso leaves the legs in
    // place.
    auto& hip = Figure::Joint(hips, "Hip" + tag, {0.12f * side, -0.04f, 0})->transform();
    rig.hip[s] = &hip;
    Figure::Part(hip, "Thigh" + tag, PrimitiveType::Capsule, {0, -0.19f, 0}, {0.17f, 0.19f, 0.17f}, cTrousers);
    auto& knee = Figure::Joint(hip, "Knee" + tag, {0, -0.38f, 0})->transform();
    rig.knee[s] = &knee;
    Figure::Part(knee, "Shin" + tag, PrimitiveType::Capsule, {0, -0.17f, 0}, {0.15f, 0.17f, 0.15f}, cBoots);
    Figure::Part(knee, "Foot" + tag, PrimitiveType::Box, {0, -0.35f, 0.05f}, {0.15f, 0.08f, 0.26f}, cBoots);
  }

  // The round shield rides the left forearm, face out.
  auto& shield = Figure::Joint(*rig.elbow[0].Get(), "Shield", {-0.08f, -0.14f, 0})->transform();
  outfit->ShieldTransform = &shield;
  // A cylinder stands along y; the 90 degrees about z lay its axis along x, so the flat side faces
  // away from the body.
  Figure::Part(shield, "ShieldFace", PrimitiveType::Cylinder, {0, 0, 0}, {0.42f, 0.025f, 0.42f}, cShield, {0, 0, 90});
  // Shifted towards negative x, which is the outer side on the left arm.
  Figure::Part(shield, "ShieldBoss", PrimitiveType::Sphere, {-0.03f, 0, 0}, {0.1f, 0.1f, 0.1f}, cShieldBoss);
  return outfit;
}

}  // namespace Quenzo
