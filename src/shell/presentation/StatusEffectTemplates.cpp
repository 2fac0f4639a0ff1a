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

engine::ParticleSystem* AddSystem(engine::GameObject& parent, const std::string& name, bool loop, engine::Color color) {
  auto* system = engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::ParticleSystem>();
  system->main.loop = loop;
  system->main.playOnAwake = false;
  system->main.duration = loop ? 5.0f : 0.5f;
  system->main.startLifetime = 0.6f;
  system->main.startSize = 0.25f;
  system->main.startColor = color;
  system->emission.rateOverTime = loop ? 12.0f : 40.0f;
  return system;
}

// One root that loops while the state lasts and one burst when it begins.
void AddParticles(DSEffectMaterialSwap& effect, engine::Color color) {
  auto& object = effect.gameObject();
  effect._persistantPS = AddSystem(object, "Persistent", true, color);
  AddSystem(effect._persistantPS->gameObject(), "Embers", true, color);
  effect._startPS = AddSystem(object, "Start", false, color);
  effect.GetChildPSSystems();
}

std::shared_ptr<engine::Material> Look(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(nullptr, name);
  material->SetColor("_Color", color);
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
    effect->_fireMaterial = Look("DSEffect-Fire", engine::Color(1.0f, 0.45f, 0.1f, 1.0f));
    AddParticles(*effect, engine::Color(1.0f, 0.6f, 0.15f, 1.0f));
  });
  engine::Templates::Register("DSEffect-Frozen", [](engine::GameObject& object) {
    auto* effect = object.AddComponent<DSEffectFreeze>();
    effect->_freezeMaterial = Look("DSEffect-Frozen", engine::Color(0.55f, 0.85f, 1.0f, 1.0f));
    AddParticles(*effect, engine::Color(0.8f, 0.95f, 1.0f, 1.0f));
  });
}

}  // namespace Quenzo
