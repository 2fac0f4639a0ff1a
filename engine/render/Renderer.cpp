/*
 * Manages material slots and computes world bounds. `_materials` and `_owned` run in parallel and
 * must keep the same length, since a slot's flag tells whether asking for its own material must
 * copy first. Shared setters clear the flag, and the copying getters set it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (_materials.empty()) {
    _materials.push_back(std::move(m));
    _owned.push_back(false);
  } else {
    _materials[0] = std::move(m);
    _owned[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
  _materials = std::move(ms);
  _owned.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (_materials.empty()) return nullptr;
  // Copies once; later calls return the same instance, which no longer follows changes to the
  // shared material.
  if (!_owned[0] && _materials[0]) {
    auto copy = std::make_shared<Material>(*_materials[0]);
    copy->SetName(_materials[0]->name() + " (Instance)");
    _materials[0] = std::move(copy);
    _owned[0] = true;
  }
  return _materials[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < _materials.size(); ++i) {
    if (_owned[i] || !_materials[i]) continue;
    auto copy = std::make_shared<Material>(*_materials[i]);
    copy->SetName(_materials[i]->name() + " (Instance)");
    _materials[i] = std::move(copy);
    _owned[i] = true;
  }
  // The returned vector is a copy: its materials can be edited, but replacing an entry does not
  // change the slot.
  return _materials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  SetSharedMaterial(std::move(m));
  // Must follow SetSharedMaterial, which creates the slot if needed and clears the flag.
  _owned[0] = true;
}

Bounds Renderer::bounds() const {
  // The pose is read once for the eight corners: each read walks the parents.
  const Transform& t = transform();
  const Vector3 at = t.position(), scale = t.lossyScale();
  const Quaternion turn = t.rotation();
  auto world = [&](Vector3 local) { return at + turn * Scale(scale, local); };
  Vector3 lo = localBounds.Min(), hi = localBounds.Max();
  // Starts at the first corner, so the world origin is not drawn into the box.
  Bounds out(world(lo), Vector3::zero);
  for (int i = 1; i < 8; ++i) {
    // The bits of i pick low or high per axis: 5 (binary 101) is high x, low y, high z.
    Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    out.Encapsulate(world(corner));
  }
  return out;
}

}  // namespace engine
