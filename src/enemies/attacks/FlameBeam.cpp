/*
 * Draws the flame as one box stretched from the mouth to a point. The component sits on a holder
 * at the mouth with the box as its child, so its own position is the jet's start. Play and Stop
 * show and hide the box, while PointAt places it whether or not it is shown.
 */
#include "enemies/attacks/FlameBeam.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

FlameBeam* FlameBeam::AddTo(engine::GameObject& parent, engine::Vector3 mouth) {
  auto* holder = engine::GameObject::Create("Flame", &parent.transform());
  holder->transform().SetLocalPosition(mouth);
  auto* beam = holder->AddComponent<FlameBeam>();
  auto* jet = engine::GameObject::Create("Jet");
  jet->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  // One material, made on first use and shared by all beams.
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>(nullptr, "Flame");
    m->SetColor({1.0f, 0.55f, 0.1f, 1});
    return m;
  }();
  jet->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  jet->SetActive(false);
  // In world space, so the beam does not turn with the body between two aims.
  jet->transform().SetParent(&holder->transform(), false);
  beam->_jet = jet;
  return beam;
}

void FlameBeam::Play() {
  _playing = true;
  if (auto* jet = _jet.Get()) jet->SetActive(true);
}

void FlameBeam::Stop() {
  _playing = false;
  if (auto* jet = _jet.Get()) jet->SetActive(false);
}

void FlameBeam::PointAt(engine::Vector3 worldPoint) {
  // Stored first, so Target() holds the last aim even when the jet is gone or the point is too
  // near to draw.
  _target = worldPoint;
  auto* jet = _jet.Get();
  if (!jet) return;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 along = worldPoint - from;
  const float length = along.Magnitude();
  // Keeps the division by length below away from zero.
  if (length < 1e-4f) return;
  engine::Transform& t = jet->transform();
  // The box stretches both ways from its middle, so it is placed halfway to the point.
  t.SetPosition(from + along * 0.5f);
  t.SetRotation(engine::Quaternion::LookRotation(along / length));
  // The holder's scale is divided out to keep the jet's world size: a length of 6 under a scale of
  // 2 needs a local z of 3. A scale of zero or less counts as 1.
  const engine::Vector3 parentScale = transform().lossyScale();
  auto safe = [](float v) { return v > 1e-4f ? v : 1.0f; };
  t.SetLocalScale({0.3f / safe(parentScale.x), 0.3f / safe(parentScale.y), length / safe(parentScale.z)});
}

}  // namespace Quenzo
