/*
 * Builds the effect that circles a stunned enemy's head, and spins it. RegisterTemplate stores a
 * builder under a name; when run, it puts a looping sparkle emitter on the root object and hangs a
 * child ring below it that carries this component and the star cubes. Update then turns that ring
 * a little each frame. The root's own rotation is never touched here, so whoever places the effect
 * is free to orient it.
 */
#include "enemies/EnemyStunStars.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

void EnemyStunStars::RegisterTemplate(const std::string& name) {
  // An existing template under this name wins, so a second call changes nothing.
  if (name.empty() || engine::Templates::Exists(name)) return;
  engine::Templates::Register(name, [](engine::GameObject& go) {
    auto* sparkles = go.AddComponent<engine::ParticleSystem>();
    sparkles->main.loop = true;
    sparkles->main.playOnAwake = true;
    sparkles->main.startLifetime = 0.4f;
    sparkles->main.startSpeed = 0.5f;
    sparkles->main.startSize = 0.15f;
    sparkles->main.startColor = {1.0f, 0.95f, 0.5f, 1};
    // At 12 a second, each living 0.4 s, about five sparkles are alive at once.
    sparkles->emission.rateOverTime = 12;
    sparkles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    // Made at the first build and shared by the stars of every later one, so a change to it shows
    // on all of them.
    static const auto gold = [] {
      auto m = std::make_shared<engine::Material>(nullptr, "StunStar");
      m->SetColor({1.0f, 0.85f, 0.15f, 1});
      return m;
    }();
    // The spin belongs to this child, so it adds to the root's orientation instead of overwriting
    // it.
    auto* ring = engine::GameObject::Create("Stars", &go.transform());
    ring->AddComponent<EnemyStunStars>();
    for (int i = 0; i < cStars; ++i) {
      // Spreads the stars evenly over a full turn: with four, star 1 sits at a quarter turn, about
      // (0, 0.45), and star 2 at (-0.45, 0).
      const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(cStars);
      auto* star = engine::GameObject::Create("Star", &ring->transform());
      star->transform().SetLocalPosition({cRadius * std::cos(a), cRadius * std::sin(a), 0});
      // A cube on its corner reads as a small star from above.
      star->transform().SetLocalRotation(engine::Quaternion::Euler(45, 0, 45));
      star->transform().SetLocalScale({0.22f, 0.22f, 0.22f});
      star->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
      star->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(gold);
    }
  });
}

void EnemyStunStars::Update() {
  // Multiplying on the right turns the ring about its own z axis, the normal of the stars' plane.
  // At 240 degrees a second a frame of 1/60 s adds 4 degrees, and a full turn takes 1.5 s.
  transform().SetLocalRotation(transform().localRotation() *
                               engine::Quaternion::AngleAxis(cSpinSpeed * engine::Time::deltaTime(), {0, 0, 1}));
}

}  // namespace Quenzo
