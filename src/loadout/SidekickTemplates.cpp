/*
 * Registers the named templates from which sidekick objects are built. Each entry stores a builder
 * that makes the body and then adds the component that gives the object its behaviour.
 */
#include "loadout/SidekickTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "loadout/sidekicks/AnnoyingFlySidekick.h"
#include "loadout/sidekicks/HeartSidekick.h"
#include "loadout/sidekicks/JellyfishSidekick.h"
#include "loadout/sidekicks/SpongeSidekick.h"
#include "loadout/sidekicks/SporeSidekick.h"
#include "loadout/sidekicks/ZeusHeadSidekick.h"

namespace Quenzo {

namespace {

template <class Kind>
void Register(const std::string& name, engine::Color tint, float size) {
  // The first registration of a name wins, so calling RegisterSidekickTemplates again changes
  // nothing.
  if (engine::Templates::Exists(name)) return;
  // Tint and size are captured by value because the builder outlives this call.
  engine::Templates::Register(name, [tint, size](engine::GameObject& go) {
    Sidekick::BuildBody(go, tint, size);
    go.AddComponent<Kind>();
  });
}

}  // namespace

void RegisterSidekickTemplates() {
  Register<AnnoyingFlySidekick>("Sidekick-Fly", {0.25f, 0.25f, 0.3f, 1}, 0.35f);
  Register<HeartSidekick>("Sidekick-Heart", {0.95f, 0.25f, 0.4f, 1}, 0.55f);
  Register<JellyfishSidekick>("Sidekick-Jellyfish", {0.75f, 0.45f, 0.95f, 1}, 0.6f);
  Register<SpongeSidekick>("Sidekick-Sponge", {0.98f, 0.88f, 0.3f, 1}, 0.6f);
  Register<SporeSidekick>("Sidekick-Spore", {0.45f, 0.8f, 0.35f, 1}, 0.55f);
  Register<ZeusHeadSidekick>("Sidekick-ZeusHead", {0.85f, 0.85f, 0.95f, 1}, 0.7f);
  // Shares the jellyfish's behaviour and size; only the name and tint differ.
  Register<JellyfishSidekick>("Sidekick-Owl", {0.6f, 0.42f, 0.25f, 1}, 0.6f);
}

}  // namespace Quenzo
