#include "shell/presentation/GateFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"
#include "level/objects/placed/TeleportGate.h"
#include "shell/presentation/LookPalette.h"

namespace Quenzo {

namespace {

using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

constexpr float cGateHalfWidth = 1.4f;
constexpr float cGateHeight = 2.6f;
constexpr float cDoorWidth = cGateHalfWidth - 0.2f;

// A part in one of the shared prop materials, so each level look's palette colours the gate.
void GatePart(Transform& parent, const char* name, PrimitiveType shape, Vector3 at, Vector3 scale,
              const char* material) {
  engine::GameObject* part = engine::Figure::Part(parent, name, shape, at, scale, engine::Color::white);
  if (auto* renderer = part->GetComponent<engine::MeshRenderer>())
    renderer->SetSharedMaterial(engine::MaterialLibrary::Shared(material));
}

// A door leaf hanging from its hinge: `side` -1 hangs from the left post, +1 from the right.
Transform& GateDoor(Transform& container, const char* name, float side) {
  Transform& hinge = engine::Figure::Joint(container, name, {side * (cGateHalfWidth - 0.22f), 0, 0.05f})->transform();
  GatePart(hinge, "Leaf", PrimitiveType::Box, {-side * cDoorWidth * 0.5f, 1.1f, 0}, {cDoorWidth, 2.2f, 0.12f},
           cPropWoodMaterial);
  GatePart(hinge, "Band", PrimitiveType::Box, {-side * cDoorWidth * 0.5f, 1.6f, 0.0f}, {cDoorWidth, 0.12f, 0.16f},
           cPropMetalMaterial);
  return hinge;
}

}  // namespace

void AddTeleportGateFigure(engine::GameObject& gate) {
  Transform& model = engine::Figure::Joint(gate.transform(), "Model", Vector3::zero)->transform();
  for (float side : {-1.0f, 1.0f})
    GatePart(model, side < 0 ? "PostLeft" : "PostRight", PrimitiveType::Box,
             {side * cGateHalfWidth, cGateHeight * 0.5f, 0}, {0.45f, cGateHeight, 0.5f}, cPropRockMaterial);
  GatePart(model, "Lintel", PrimitiveType::Box, {0, cGateHeight + 0.2f, 0}, {2 * cGateHalfWidth + 0.6f, 0.4f, 0.6f},
           cPropRockMaterial);
  // The way out glows in the arch, bright against every floor, so the gate reads from afar.
  engine::Figure::Part(model, "Glow", PrimitiveType::Box, {0, cGateHeight * 0.5f, 0.2f},
                       {2 * cGateHalfWidth - 0.45f, cGateHeight, 0.05f}, engine::Color{0.55f, 0.9f, 1.0f, 1});

  auto* teleportGate = gate.GetComponent<TeleportGate>();
  if (!teleportGate) teleportGate = gate.AddComponent<TeleportGate>();
  engine::GameObject* doors = engine::GameObject::Create("DoorContainer", &model);
  teleportGate->_doorContainer = doors;
  teleportGate->_leftDoor = &GateDoor(doors->transform(), "LeftDoor", -1);
  teleportGate->_rightDoor = &GateDoor(doors->transform(), "RightDoor", 1);
}

}  // namespace Quenzo
