/*
 * Puts together the bat enemy: the shared enemy body first, then a red beam with its own hit
 * effect as child objects, and last the component through which other code reaches the laser.
 */
#include "enemies/kinds/EnemyBatHelper.h"

#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/WorldLaser.h"

namespace Quenzo {

void EnemyBatHelper::Build(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
  BuildStyledEnemy(go, config, {engine::PrimitiveType::Sphere, {0.35f, 0.2f, 0.45f, 1}, 0.55f, 0.45f, 0.45f, false});
  auto* beam = engine::GameObject::Create("Laser", &go.transform());
  auto* line = beam->AddComponent<engine::LineRenderer>();
  line->startWidth = line->endWidth = 0.15f;
  line->startColor = line->endColor = {1, 0.25f, 0.3f, 1};
  auto look = std::make_shared<engine::Material>(nullptr, "BatLaser");
  look->SetColor("_Color", {1, 0.25f, 0.3f, 1});
  line->SetSharedMaterial(look);
  // The effect hangs under the beam, so it moves with it; the laser gets its reference below.
  auto* hit = engine::GameObject::Create("HitEffect", &beam->transform());
  hit->AddComponent<engine::ParticleSystem>();
  auto* laser = beam->AddComponent<WorldLaser>();
  laser->_hitEffect = hit;
  go.AddComponent<EnemyBatHelper>()->_laser = laser;
}

}  // namespace Quenzo
