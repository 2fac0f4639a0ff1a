#include "shell/presentation/StatusEffectTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "shell/presentation/DSEffectVisuals.h"

namespace Quenzo {

namespace {

// How one of a look's particle systems moves: they leave the sufferer's surface.
struct StatusMotion {
  float rate;      // per second
  float lifetime;  // seconds
  float speed;     // units per second, out of the surface
  float size;
  float gravity;  // below 0 they rise
  engine::Color color;
};

engine::ParticleSystem* AddSystem(engine::GameObject& parent, const std::string& name, bool loop,
                                  const StatusMotion& motion) {
  auto* system = engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::ParticleSystem>();
  system->main.loop = loop;
  system->main.playOnAwake = false;
  system->main.duration = loop ? 5.0f : 0.5f;
  system->main.startLifetime = motion.lifetime;
  system->main.startSpeed = motion.speed;
  system->main.startSize = motion.size;
  system->main.startColor = motion.color;
  system->main.gravityModifier = motion.gravity;
  system->emission.rateOverTime = motion.rate;
  return system;
}

// A look's particles: a root that loops while the state lasts with a second kind under it,
// and a burst when it begins.
struct StatusParticles {
  StatusMotion lasting, under, start;
};

void AddParticles(DSEffectMaterialSwap& effect, const StatusParticles& particles) {
  auto& object = effect.gameObject();
  effect._persistantPS = AddSystem(object, "Persistent", true, particles.lasting);
  AddSystem(effect._persistantPS->gameObject(), "Embers", true, particles.under);
  effect._startPS = AddSystem(object, "Start", false, particles.start);
  effect.GetChildPSSystems();
}

// The colour a look paints (what shows where no brick colour is given) and the glow it
// gives off over any colour, its strength in alpha.
std::shared_ptr<engine::Material> Look(const std::string& name, engine::Color color, engine::Color glow) {
  auto material = std::make_shared<engine::Material>(nullptr, name);
  material->SetColor("_Color", color);
  material->SetColor(cStatusGlowProperty, glow);
  return material;
}

}  // namespace

void RegisterStatusEffectTemplates() {
  // States whose looks are not made yet still take a visual, one that shows nothing, so
  // the pool has a template for every state the content names.
  for (const char* name :
       {"DSEffect-Slow", "DSEffect-Ink", "DSEffect-Egged", "DSEffect-Poison", "DSEffect-Bubble", "DSEffect-IceCubed"})
    engine::Templates::Register(name, [](engine::GameObject& object) { object.AddComponent<DSEffect>(); });
  engine::Templates::Register("DSEffect-Fire", [](engine::GameObject& object) {
    auto* effect = object.AddComponent<DSEffectFire>();
    effect->_fireMaterial = Look("DSEffect-Fire", engine::Color(1.0f, 0.45f, 0.1f, 1.0f), DSEffectFire::cGlow);
    AddParticles(*effect, {{24, 0.5f, 0.5f, 0.3f, -0.2f, engine::Color(1.0f, 0.55f, 0.12f, 0.9f)},
                           {8, 0.9f, 0.8f, 0.1f, -0.3f, engine::Color(1.0f, 0.9f, 0.45f, 1.0f)},
                           {40, 0.4f, 2.0f, 0.22f, 0.0f, engine::Color(1.0f, 0.7f, 0.2f, 1.0f)}});
  });
  engine::Templates::Register("DSEffect-Frozen", [](engine::GameObject& object) {
    auto* effect = object.AddComponent<DSEffectFreeze>();
    effect->_freezeMaterial =
        Look("DSEffect-Frozen", engine::Color(0.55f, 0.85f, 1.0f, 1.0f), engine::Color(0.75f, 0.92f, 1.0f, 0.6f));
    AddParticles(*effect, {{10, 0.9f, 0.2f, 0.16f, 0.05f, engine::Color(0.85f, 0.95f, 1.0f, 0.9f)},
                           {4, 0.6f, 0.1f, 0.1f, 0.0f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                           {40, 0.45f, 1.8f, 0.2f, 0.6f, engine::Color(0.7f, 0.9f, 1.0f, 1.0f)}});
  });
}

}  // namespace Quenzo
