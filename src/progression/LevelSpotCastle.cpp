/*
 * Builds a treasure chest in front of the castle and swings its lid open with a tween. Build makes
 * the parts, and until it has run the other methods find no lid and fall back to doing nothing,
 * false or the castle's own position. Enabling the component shuts the lid, so a castle shown
 * again starts with a closed chest.
 */
#include "progression/LevelSpotCastle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

using namespace engine;

namespace {
Transform* Box(Transform& parent, const char* name, Vector3 at, Vector3 scale, Color color) {
  auto* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->mesh = PrimitiveType::Box;
  auto material = std::make_shared<Material>();
  material->SetColor(color);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return &go->transform();
}
}  // namespace

void LevelSpotCastle::Build() {
  _chest = &GameObject::Create("Chest", &transform())->transform();
  // The castle's body reaches to -2 on this axis, so the chest stands clear of its wall.
  _chest->SetLocalPosition({0, 0, -3});
  Box(*_chest, "ChestBody", {0, 0.4f, 0}, {1.4f, 0.8f, 1}, Color{0.55f, 0.35f, 0.15f, 1});
  // The lid turns about its back edge.
  _chestLid = &GameObject::Create("ChestLid", _chest.Get())->transform();
  // This empty object is the hinge, at the top of the body (0.8) and its back edge (0.5). The
  // lid's model is shifted by -0.5 to lie over the chest again, so rotating the hinge lifts the
  // front.
  _chestLid->SetLocalPosition({0, 0.8f, 0.5f});
  Box(*_chestLid, "LidModel", {0, 0.12f, -0.5f}, {1.45f, 0.25f, 1.05f}, Color{0.85f, 0.65f, 0.2f, 1});
  _coinDooberLocation = &GameObject::Create("CoinDooberLocation", _chest.Get())->transform();
  // Just above the closed lid, whose top is at about 1.05.
  _coinDooberLocation->SetLocalPosition({0, 1.2f, 0});
}

void LevelSpotCastle::OnEnable() {
  if (_chestLid) _chestLid->SetLocalRotation(Quaternion::identity);
}

void LevelSpotCastle::OpenChest() {
  if (!_chestLid) return;
  // Ends a swing still under way, so that two tweens do not turn the lid at once; a repeated call
  // plays the opening again from shut.
  Tween::KillTweensOf(_chestLid.Get());
  _chestLid->SetLocalRotation(Quaternion::identity);
  Tween::LocalRotate(*_chestLid, Vector3(-115, 0, 0), 1).SetEase(Ease::OutBounce);
}

bool LevelSpotCastle::LidOpen() const {
  // The margin of one degree ignores rounding on a shut lid. It turns true soon after the swing
  // starts, not when it ends.
  return _chestLid && Quaternion::Angle(_chestLid->localRotation(), Quaternion::identity) > 1;
}

Vector3 LevelSpotCastle::CoinDooberLocation() const {
  return _coinDooberLocation ? _coinDooberLocation->position() : transform().position();
}

}  // namespace Quenzo
