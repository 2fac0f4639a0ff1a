/*
 * Six props are built from primitive shapes, and each builder is registered as an engine template
 * under its prop name. A builder makes a Model joint under the given object and hangs parts on it,
 * each drawn with a shared prop material, so repainting that material recolours every prop using
 * it. Builders is the single table behind both the name list and the registration, so a new prop
 * needs a name, a function and a row there.
 */
#include "shell/presentation/PropFigures.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"
#include "shell/presentation/LookPalette.h"

namespace Quenzo {

namespace {

using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// A part drawn with one of the shared prop materials, so the look's palette colours it.
void Part(Transform& parent, const char* name, PrimitiveType shape, Vector3 at, Vector3 scale, const char* material,
          Vector3 euler = Vector3::zero) {
  // The part is created white and then switched to the shared material; without the switch it
  // would miss LevelPalette's colours.
  engine::GameObject* part = engine::Figure::Part(parent, name, shape, at, scale, engine::Color::white, euler);
  if (auto* renderer = part->GetComponent<engine::MeshRenderer>())
    renderer->SetSharedMaterial(engine::MaterialLibrary::Shared(material));
}

Transform& Root(engine::GameObject& go) {
  return engine::Figure::Joint(go.transform(), "Model", Vector3::zero)->transform();
}

void BuildTree(engine::GameObject& go) {
  Transform& t = Root(go);
  // Round shapes with a body are two units tall at scale one.
  Part(t, "Trunk", PrimitiveType::Cylinder, {0, 0.55f, 0}, {0.22f, 0.55f, 0.22f}, cPropTrunkMaterial);
  // The trunk is 2 * 0.55 = 1.1 tall and centred at 0.55, so it stands on the ground and its top
  // ends inside this lowest sphere, leaving no gap under the crown.
  Part(t, "CrownLow", PrimitiveType::Sphere, {0, 1.35f, 0}, {1.25f, 0.85f, 1.25f}, cPropLeavesMaterial);
  Part(t, "CrownMid", PrimitiveType::Sphere, {0.08f, 1.85f, -0.05f}, {0.95f, 0.75f, 0.95f}, cPropLeavesMaterial);
  Part(t, "CrownTop", PrimitiveType::Sphere, {-0.04f, 2.25f, 0.04f}, {0.55f, 0.5f, 0.55f}, cPropLeavesMaterial);
}

void BuildBush(engine::GameObject& go) {
  Transform& t = Root(go);
  Part(t, "Middle", PrimitiveType::Sphere, {0, 0.3f, 0}, {0.75f, 0.6f, 0.75f}, cPropLeavesMaterial);
  Part(t, "Left", PrimitiveType::Sphere, {-0.35f, 0.22f, 0.1f}, {0.5f, 0.42f, 0.5f}, cPropLeavesMaterial);
  Part(t, "Right", PrimitiveType::Sphere, {0.32f, 0.2f, -0.12f}, {0.48f, 0.4f, 0.48f}, cPropLeavesMaterial);
}

void BuildRock(engine::GameObject& go) {
  Transform& t = Root(go);
  // Box centres sit at about half their height, 0.28 for 0.55, so the rock rests at ground level;
  // change the two together. The tilt sinks a corner slightly.
  Part(t, "Big", PrimitiveType::Box, {0, 0.28f, 0}, {0.8f, 0.55f, 0.65f}, cPropRockMaterial, {8, 25, 6});
  Part(t, "Small", PrimitiveType::Box, {0.45f, 0.15f, 0.25f}, {0.35f, 0.3f, 0.32f}, cPropRockMaterial, {-10, 50, 12});
}

void BuildGrass(engine::GameObject& go) {
  Transform& t = Root(go);
  Part(t, "BladeA", PrimitiveType::Box, {0, 0.15f, 0}, {0.05f, 0.3f, 0.05f}, cPropGrassMaterial, {0, 0, 12});
  Part(t, "BladeB", PrimitiveType::Box, {0.08f, 0.12f, 0.04f}, {0.05f, 0.24f, 0.05f}, cPropGrassMaterial, {8, 0, -18});
  Part(t, "BladeC", PrimitiveType::Box, {-0.07f, 0.11f, -0.03f}, {0.05f, 0.22f, 0.05f}, cPropGrassMaterial,
       {-10, 0, -6});
}

void BuildFence(engine::GameObject& go) {
  Transform& t = Root(go);
  Part(t, "PostLeft", PrimitiveType::Box, {-0.45f, 0.4f, 0}, {0.12f, 0.8f, 0.12f}, cPropWoodMaterial);
  Part(t, "PostRight", PrimitiveType::Box, {0.45f, 0.4f, 0}, {0.12f, 0.8f, 0.12f}, cPropWoodMaterial);
  // The rails are 0.06 deep against the posts' 0.12, so they run through the middle of them, and
  // their length of 1.1 reaches just past both posts.
  Part(t, "RailHigh", PrimitiveType::Box, {0, 0.6f, 0}, {1.1f, 0.1f, 0.06f}, cPropWoodMaterial);
  Part(t, "RailLow", PrimitiveType::Box, {0, 0.3f, 0}, {1.1f, 0.1f, 0.06f}, cPropWoodMaterial);
}

void BuildBarrel(engine::GameObject& go) {
  Transform& t = Root(go);
  Part(t, "Staves", PrimitiveType::Cylinder, {0, 0.4f, 0}, {0.55f, 0.4f, 0.55f}, cPropWoodMaterial);
  // The hoops are a little wider than the staves, 0.58 against 0.55, so the metal shows outside
  // the wood.
  Part(t, "HoopLow", PrimitiveType::Cylinder, {0, 0.18f, 0}, {0.58f, 0.03f, 0.58f}, cPropMetalMaterial);
  Part(t, "HoopHigh", PrimitiveType::Cylinder, {0, 0.62f, 0}, {0.58f, 0.03f, 0.58f}, cPropMetalMaterial);
}

const std::vector<std::pair<std::string, std::function<void(engine::GameObject&)>>>& Builders() {
  static const std::vector<std::pair<std::string, std::function<void(engine::GameObject&)>>> builders = {
      {cPropTree, BuildTree},   {cPropBush, BuildBush},   {cPropRock, BuildRock},
      {cPropGrass, BuildGrass}, {cPropFence, BuildFence}, {cPropBarrel, BuildBarrel}};
  return builders;
}

}  // namespace

const std::vector<std::string>& PropFigureNames() {
  // Built once, on the first call, in the order of the table.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, build] : Builders()) out.push_back(name);
    return out;
  }();
  return names;
}

void RegisterPropFigures() {
  // A name already registered is left alone, so a second call changes nothing and a template
  // registered earlier under that name wins.
  for (const auto& [name, build] : Builders())
    if (!engine::Templates::Exists(name)) engine::Templates::Register(name, build);
}

}  // namespace Quenzo
