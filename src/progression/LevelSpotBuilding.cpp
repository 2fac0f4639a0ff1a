/*
 * Builds a tower or castle from primitive shapes and swaps between an intact model and a set of
 * loose pieces. Build makes the parts, Init sets the level and returns the model to its intact
 * state, and Break launches the pieces, which Update then moves by hand while tweens shrink them
 * away. Reset undoes a break and has to run, directly or through Init, before the next one.
 * InstantBreak shows the ruin with no motion.
 */
#include "progression/LevelSpotBuilding.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

using namespace engine;

namespace {

GameObject* Shape(Transform& parent, const char* name, PrimitiveType type, Vector3 at, Vector3 scale, Color color) {
  auto* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->mesh = type;
  auto material = std::make_shared<Material>();
  material->SetName(name);
  material->SetColor(color);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

Vector3 InUnitSphere() {
  // A cube with half side 0.577 has its corners at 0.577 x 1.732, about 0.999, so the vector's
  // length stays below 1 and a launch stays below the break speed.
  return Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)) * 0.577f;
}

}  // namespace

// Call it once per building, as a further call would append six more pieces to the list.
void LevelSpotBuilding::Build(bool castle) {
  Transform& root = transform();
  const float h = castle ? 6 : 4, w = castle ? 4 : 1.6f;
  const Color stone = castle ? Color{0.62f, 0.58f, 0.68f, 1} : Color{0.7f, 0.66f, 0.6f, 1};
  _selectedContainer = Shape(root, "Selected", PrimitiveType::Cylinder, {0, 0.05f, 0}, {w * 1.8f, 0.05f, w * 1.8f},
                             Color{1, 0.85f, 0.3f, 1});
  _towerComplete = GameObject::Create("TowerComplete", &root);
  Shape(_towerComplete->transform(), "Body", PrimitiveType::Box, {0, h * 0.5f, 0}, {w, h, w}, stone);
  Shape(_towerComplete->transform(), "Roof", PrimitiveType::Cylinder, {0, h + 0.4f, 0}, {w * 1.2f, 0.4f, w * 1.2f},
        castle ? Color{0.75f, 0.2f, 0.25f, 1} : Color{0.3f, 0.35f, 0.7f, 1});
  _fractureContainer = GameObject::Create("Fractures", &root);
  for (int i = 0; i < 6; ++i) {
    // Two columns of three rows. With a tower's height of 4 the centres lie at 0.6, 1.8 and 3.0
    // and each piece is 1.2 high, so the rows meet without gaps from the ground to 3.6.
    const float y = h * (0.15f + 0.3f * std::floor(static_cast<float>(i) / 2));
    const float x = (i % 2 ? 0.25f : -0.25f) * w;
    auto* piece =
        Shape(_fractureContainer->transform(), "Piece", PrimitiveType::Box, {x, y, 0}, {w * 0.5f, h * 0.3f, w}, stone);
    _fractures.push_back({piece, piece->transform().localPosition(), piece->transform().localScale(), {}, {}});
  }
  _lineEndPoint = &GameObject::Create("LineEndPoint", &root)->transform();
  _lineEndPoint->SetLocalPosition({0, 0, -w});
  _circleTransitionPoint = &GameObject::Create("CircleTransitionPoint", &root)->transform();
  _circleTransitionPoint->SetLocalPosition({0, h * 0.5f, 0});
}

void LevelSpotBuilding::Init(int level, bool active) {
  _active = active;
  _level = level;
  if (_selectedContainer) _selectedContainer->SetActive(active);
  if (_fractureContainer) _fractureContainer->SetActive(false);
  if (_towerComplete) _towerComplete->SetActive(true);
  // Taken on the first call alone: by a later one a break may have moved the pieces, and Reset
  // would then treat the scattered places as their rest.
  if (!_recorded) {
    _recorded = true;
    for (auto& piece : _fractures)
      if (piece.object) piece.restingLocalPosition = piece.object->transform().localPosition();
  }
  // Outside play Reset returns at once, so the container switches above are what show the intact
  // model there.
  Reset();
}

void LevelSpotBuilding::Reset() {
  if (!Application::isPlaying()) return;
  _broken = false;
  _animatingBreak = false;
  if (_fractureContainer) _fractureContainer->SetActive(false);
  if (_towerComplete) _towerComplete->SetActive(true);
  for (auto& piece : _fractures) {
    if (!piece.object) continue;
    // Has to come before the scale is restored: a shrink still waiting out its delay of up to 4
    // seconds would otherwise run on the repaired piece and hide it at its end.
    Tween::KillTweensOf(&piece.object->transform());
    piece.object->SetActive(true);
    piece.object->transform().SetLocalPosition(piece.restingLocalPosition);
    piece.object->transform().SetLocalRotation(Quaternion::identity);
    piece.object->transform().SetLocalScale(piece.restingScale);
    piece.velocity = piece.angularVelocity = Vector3::zero;
  }
}

// Puts the pieces back in place but restores neither their scale nor their active flags; a
// building that has broken before needs Reset first, or its pieces stay shrunk and hidden.
void LevelSpotBuilding::Break() {
  if (!Application::isPlaying()) return;
  _animatingBreak = _broken = true;
  _timeOfBreak = Time::time();
  if (_fractureContainer) _fractureContainer->SetActive(true);
  if (_towerComplete) _towerComplete->SetActive(false);
  for (auto& piece : _fractures) {
    if (!piece.object) continue;
    piece.object->transform().SetLocalPosition(piece.restingLocalPosition);
    piece.object->transform().SetLocalRotation(Quaternion::identity);
    piece.velocity = InUnitSphere() * cFractureBreakSpeed;
    piece.angularVelocity = InUnitSphere() * cFractureAngularBreakSpeed;
    // The tween can outlast the piece, so its callback holds a Ref and tests it instead of keeping
    // a bare pointer.
    Ref<GameObject> object = piece.object;
    Tween::Scale(piece.object->transform(), Vector3::zero, 0.5f)
        .SetDelay(Random::Range(0.0f, 4.0f))
        .OnComplete([object] {
          if (object) object->SetActive(false);
        });
  }
}

void LevelSpotBuilding::Update() {
  if (!_animatingBreak) return;
  // Motion ends after 3 seconds, by when the pieces are down: from the castle's top row at 4.5,
  // with an upward speed of at most 2.9 and a pull of 5, the fall takes about 2 seconds.
  if (TimeSinceBreak() > cBreakAnimationSeconds) {
    _animatingBreak = false;
    return;
  }
  const float dt = Time::deltaTime();
  for (auto& piece : _fractures) {
    // A piece whose shrink has finished is inactive and needs no more moving.
    if (!piece.object || !piece.object->activeSelf()) continue;
    piece.velocity += Vector3::down * cFractureDownwardForce * dt;
    Transform& t = piece.object->transform();
    Vector3 p = t.localPosition() + piece.velocity * dt;
    // The floor is height 0 in the container's space and is tested against the piece's centre.
    // Landing stops the travel, but the turning below goes on.
    if (p.y < 0) {
      p.y = 0;
      piece.velocity = Vector3::zero;
    }
    t.SetLocalPosition(p);
    // The angular velocity is in radians per second and Euler takes degrees, hence the factor
    // 180/pi: 2 radians per second over 0.02 seconds turns the piece by about 2.3 degrees.
    t.SetLocalRotation(t.localRotation() * Quaternion::Euler(piece.angularVelocity * (dt * 57.2958f)));
  }
}

void LevelSpotBuilding::InstantBreak() {
  // Leaves the animating flag alone and starts no tweens. It does not move the pieces either, so
  // they should be at rest, as after Init; the two kept are the bottom row.
  _broken = true;
  if (_fractureContainer) _fractureContainer->SetActive(true);
  // Pieces at rest stand as the ruin; the rest lies gone.
  for (std::size_t i = 0; i < _fractures.size(); ++i)
    if (_fractures[i].object) _fractures[i].object->SetActive(i < 2);
  if (_towerComplete) _towerComplete->SetActive(false);
}

void LevelSpotBuilding::ShowSelected(bool selected) {
  if (_selectedContainer) _selectedContainer->SetActive(selected);
}

bool LevelSpotBuilding::SelectedShown() const { return _selectedContainer && _selectedContainer->activeSelf(); }

Vector3 LevelSpotBuilding::LineEndPoint() const { return _lineEndPoint ? _lineEndPoint->position() : Vector3::zero; }

Vector3 LevelSpotBuilding::CircleTransitionPoint() const {
  return _circleTransitionPoint ? _circleTransitionPoint->position() : Vector3::zero;
}

// Subtracted as doubles and narrowed afterwards, which keeps short spans exact late in a long
// session. Before the first Break it counts from time 0.
float LevelSpotBuilding::TimeSinceBreak() const { return static_cast<float>(Time::time() - _timeOfBreak); }

}  // namespace Quenzo
