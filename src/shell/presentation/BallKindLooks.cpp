/*
 * Gives a ball the colour of its kind and hands its components the names of the effect templates
 * they use. The first call registers those templates, which are built entirely in code from
 * primitives and particle systems. Materials come from one cache shared by balls and effects, so
 * objects with the same look name share one material. The colour is chosen by the kind's name,
 * while most of the effect wiring depends on which components the ball carries.
 */
#include "shell/presentation/BallKindLooks.h"

#include <cmath>
#include <map>
#include <memory>

#include "combat/AreaStateEffector.h"
#include "combat/Projectile.h"
#include "combat/balls/CrystalBallCustomProjectile.h"
#include "combat/balls/GasAreaParticles.h"
#include "combat/balls/GrenadeCustomProjectile.h"
#include "combat/balls/MolotovCustomProjectile.h"
#include "combat/balls/MolotovFireEffect.h"
#include "combat/balls/MolotovFracture.h"
#include "combat/balls/RocketGutsCustomProjectile.h"
#include "combat/balls/ShardAttack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace Quenzo {

namespace {

// Each name is used twice, once to register the template and once to hand it to a component, so
// both sides must use the same constant.
constexpr const char* cCrystalSmash = "CrystalSmash";
constexpr const char* cShardImpact = "ShardImpact";
constexpr const char* cGrenadeBlast = "GrenadeBlast";
constexpr const char* cMolotovFire = "MolotovFireEffect";
constexpr const char* cMolotovFracture = "MolotovFracture";
constexpr const char* cFireArea = "AreaStateEffector-Fire";
constexpr const char* cRocketMarker = "RocketCrossHeir";

// The name alone is the key: the first colour asked for under a name stays, and a later call with
// another colour gets the first material back. The static map keeps every material alive until the
// program ends.
std::shared_ptr<engine::Material> Tint(const std::string& name, engine::Color colour) {
  static std::map<std::string, std::shared_ptr<engine::Material>> looks;
  auto& look = looks[name];
  if (!look) {
    look = std::make_shared<engine::Material>(nullptr, name);
    look->SetColor("_Color", colour);
  }
  return look;
}

// Replaces the material on every mesh renderer below the root, so any part that needs a colour of
// its own must be given it afterwards.
void Colour(engine::GameObject& root, const std::string& name, engine::Color colour) {
  for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
    renderer->SetSharedMaterial(Tint(name, colour));
}

// Builds a one-shot spray: a zero rate means that all particles come from the single burst. The
// system is left stopped and empty, so it shows nothing until something plays it. Callers may
// change the returned system further.
engine::ParticleSystem* Burst(engine::GameObject& go, int count, float size, engine::Color colour) {
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->main.loop = false;
  ps->main.playOnAwake = false;
  ps->main.duration = 0.4f;
  ps->main.startLifetime = 0.35f;
  ps->main.startSpeed = 5;
  ps->main.startSize = size;
  ps->main.startColor = colour;
  ps->emission.rateOverTime = 0;
  ps->emission.burstCount = count;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

void RegisterEffectTemplates() {
  // One name stands for the whole set, since all of them are registered together; later balls
  // leave here at once.
  if (engine::Templates::Exists(cCrystalSmash)) return;
  const engine::Color crystal{0.55f, 0.85f, 1.0f, 1};
  // The colour is captured by value because the builder runs after this function has returned.
  engine::Templates::Register(cCrystalSmash, [crystal](engine::GameObject& go) { Burst(go, 12, 0.2f, crystal); });
  engine::Templates::Register(cShardImpact, [crystal](engine::GameObject& go) { Burst(go, 8, 0.14f, crystal); });
  engine::Templates::Register(cGrenadeBlast, [](engine::GameObject& go) {
    Burst(go, 24, 0.35f, {1, 0.55f, 0.15f, 1});
  });
  // The mega bomb's blast.
  engine::Templates::Register("Particle-BigExplosion", [](engine::GameObject& go) {
    Burst(go, 48, 0.6f, {1, 0.45f, 0.1f, 1})->main.startSpeed = 9;
  });
  const engine::Color flame{1, 0.45f, 0.1f, 1};
  engine::Templates::Register(cMolotovFire, [flame](engine::GameObject& go) {
    auto* effect = go.AddComponent<MolotovFireEffect>();
    auto* puddle = engine::GameObject::Create("Puddle", &go.transform());
    puddle->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Cylinder;
    auto* puddleRenderer = puddle->AddComponent<engine::MeshRenderer>();
    puddleRenderer->SetSharedMaterial(Tint("MolotovPuddle", {0.85f, 0.3f, 0.05f, 0.8f}));
    // A flat disc of unit radius: the effect scales it to the puddle's radius.
    puddle->transform().SetLocalScale({1, 0.02f, 1});
    effect->_puddleRenderer = puddleRenderer;
    auto* fireObject = engine::GameObject::Create("Fire", &go.transform());
    // A burst of zero turns the helper into a steady flame: looping, 30 particles a second, each
    // living 0.35 s, so about ten are alive at a time.
    auto* fire = Burst(*fireObject, 0, 0.3f, flame);
    fire->main.loop = true;
    fire->main.duration = 1;
    fire->main.startSpeed = 1.5f;
    fire->emission.rateOverTime = 30;
    fire->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    // Unit radius, like the puddle disc, so both start from the same size.
    fire->shape.radius = 1;
    auto* gas = fireObject->AddComponent<GasAreaParticles>();
    gas->_particles = fire;
    effect->_particles.emplace_back(gas);
  });
  engine::Templates::Register(cMolotovFracture, [](engine::GameObject& go) {
    auto* fracture = go.AddComponent<MolotovFracture>();
    // Five pieces stand 72 degrees apart on a ring of radius 0.15, with odd ones raised by 0.05.
    // Piece 1, for example, sits at about (0.046, 0.05, 0.143).
    for (int i = 0; i < 5; ++i) {
      auto* piece = engine::GameObject::Create("Piece", &go.transform());
      const float a = 72.0f * static_cast<float>(i) * engine::Mathf::Deg2Rad;
      piece->transform().SetLocalPosition(
          {0.15f * std::cos(a), 0.05f * static_cast<float>(i % 2), 0.15f * std::sin(a)});
      piece->transform().SetLocalScale(engine::Vector3::one * 0.12f);
      piece->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
      piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Tint("MolotovGlass", {0.4f, 0.7f, 0.35f, 1}));
      auto* body = piece->AddComponent<engine::Rigidbody>();
      // Kinematic bodies ignore gravity and forces, so the pieces hold their ring until they are
      // released.
      body->SetIsKinematic(true);
      auto* loose = piece->AddComponent<RigidbodyFractures>();
      loose->_rigidbody = body;
      // The parent has to list each piece, as it is given no other link to them here.
      fracture->_rigidbodyFractures.emplace_back(loose);
    }
  });
  engine::Templates::Register(cFireArea, [](engine::GameObject& go) { go.AddComponent<AreaStateEffector>(); });
  // Where a rocket will come down: a flat red disc of unit diameter, scaled to the blast.
  engine::Templates::Register(cRocketMarker, [](engine::GameObject& go) {
    auto* disc = engine::GameObject::Create("Disc", &go.transform());
    disc->transform().SetLocalScale({1, 0.02f, 1});
    disc->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Cylinder;
    disc->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Tint("RocketCrossHeir", {0.95f, 0.15f, 0.1f, 0.6f}));
  });
  // Two cuts of shard, used in turn.
  for (const auto& [name, stretch] : {std::pair{"Shard-A", 1.6f}, std::pair{"Shard-B", 1.1f}}) {
    // A plain copy, because lambdas could not capture structured bindings before C++20. Being held
    // by value, it also outlives the loop.
    const float length = stretch;
    engine::Templates::Register(name, [length, crystal](engine::GameObject& go) {
      auto* body = go.AddComponent<engine::Rigidbody>();
      body->SetIsKinematic(true);
      body->SetUseGravity(false);
      auto* model = engine::GameObject::Create("Model", &go.transform());
      // Only the length differs between the cuts: 0.22 times 1.6 gives 0.352 for the first, and
      // 0.22 times 1.1 gives 0.242 for the second.
      model->transform().SetLocalScale({0.22f, 0.22f * length, 0.22f});
      model->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Capsule;
      model->AddComponent<engine::MeshRenderer>();
      // Both cuts use the same look name and therefore share one material.
      Colour(*model, "Shard", crystal);
      auto* trailObject = engine::GameObject::Create("Trail", &go.transform());
      auto* trail = trailObject->AddComponent<engine::TrailRenderer>();
      trail->time = 0.25f;
      trail->startWidth = 0.18f;
      trail->endWidth = 0.02f;
      // The trail keeps the crystal's colour and fades by alpha alone, from 0.7 to nothing.
      trail->startColor = {crystal.r, crystal.g, crystal.b, 0.7f};
      trail->endColor = {crystal.r, crystal.g, crystal.b, 0};
      // Off at first, so no streak is drawn until emission is switched on.
      trail->emitting = false;
      auto* shard = go.AddComponent<ShardAttack>();
      shard->_rigidbody = body;
      shard->_trailRenderer = trail;
      // The impact effect is passed by name and was registered above, in the same pass.
      shard->_impactParticlePrefab = cShardImpact;
    });
  }
}

struct KindLook {
  const char* kind;
  engine::Color colour;
};

}  // namespace

void DressBallKind(engine::GameObject& ball, const std::string& kind) {
  // Comes first so that every template name assigned below already exists when a component asks
  // for it.
  RegisterEffectTemplates();
  static const KindLook looks[] = {
      {"BulletCustomProjectile", {0.78f, 0.62f, 0.28f, 1}},
      {"SplitterBallCustomProjectile", {0.45f, 0.85f, 0.35f, 1}},
      {"SpreadBallCustomProjectile", {0.95f, 0.62f, 0.18f, 1}},
      {"CrystalBallCustomProjectile", {0.55f, 0.85f, 1.0f, 1}},
      {"GrenadeCustomProjectile", {0.3f, 0.42f, 0.22f, 1}},
      {"TravelThroughProjectile", {0.82f, 0.86f, 0.95f, 1}},
      {"ProjectileBorb", {0.88f, 0.37f, 0.63f, 1}},
      {"ProjectileMegaBomb", {0.2f, 0.22f, 0.28f, 1}},
      {"MolotovCustomProjectile", {0.85f, 0.35f, 0.12f, 1}},
      {"ArrowBallCustomProjectile", {0.95f, 0.85f, 0.3f, 1}},
      {"FungoCustomProjectile", {0.95f, 0.3f, 0.2f, 1}},
      {"RocketGutsCustomProjectile", {0.6f, 0.62f, 0.66f, 1}},
  };
  // Names must match exactly. A kind that is not listed keeps the materials it came with. The kind
  // also serves as the look name, so all balls of one kind share a material.
  for (const auto& look : looks)
    if (kind == look.kind) Colour(ball, kind, look.colour);
  // From here on the component decides, not the kind's name, so a ball of another kind that
  // carries one of these components is wired as well.
  if (auto* crystal = ball.GetComponent<CrystalBallCustomProjectile>()) crystal->_smashParticlePrefab = cCrystalSmash;
  if (auto* grenade = ball.GetComponent<GrenadeCustomProjectile>()) {
    grenade->_explodeParticlesPrefab = cGrenadeBlast;
    // Knocked up by its hit, it falls back to the board to explode there.
    if (auto* body = ball.GetComponent<engine::Rigidbody>()) body->SetUseGravity(true);
  }
  // A long, thin shaft along its flight.
  if (kind == "ArrowBallCustomProjectile")
    if (auto* projectile = ball.GetComponent<Projectile>(); projectile && projectile->_projectileModel)
      projectile->_projectileModel->transform().SetLocalScale({0.35f, 0.35f, 1.4f});
  if (auto* rocket = ball.GetComponent<RocketGutsCustomProjectile>()) rocket->_crossHeirPrefab = cRocketMarker;
  if (auto* molotov = ball.GetComponent<MolotovCustomProjectile>()) {
    molotov->_molotovFireEffectPrefab = cMolotovFire;
    molotov->_molotovFracturePrefab = cMolotovFracture;
    molotov->_areaStateEffectorPrefab = cFireArea;
    // Gravity bends the throw into an arc instead of a straight flight.
    if (auto* body = ball.GetComponent<engine::Rigidbody>()) body->SetUseGravity(true);
  }
}

}  // namespace Quenzo
