#include "enemies/kinds/PlainEnemy.h"

#include <map>
#include <string>

#include "combat/RendererAndColor.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/attacks/EnemyAttackKinds.h"
#include "enemies/kinds/EnemyFigures.h"
#include "enemies/kinds/EnemyRagdoll.h"
#include "enemies/kinds/EnemyShieldProp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

namespace {

constexpr float cBodyRadius = 0.35f;
constexpr float cBodyHeight = 1.0f;

// One shared material per colour.
std::shared_ptr<engine::Material> BodyMaterial(engine::Color c) {
  static std::map<std::string, std::shared_ptr<engine::Material>> materials;
  const std::string key = std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  auto& material = materials[key];
  if (!material) {
    material = std::make_shared<engine::Material>(nullptr, "EnemyBody");
    material->SetColor(c);
  }
  return material;
}

}  // namespace

void BuildPlainEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
  BuildStyledEnemy(go, config, EnemyBodyStyle{});
}

// The pivot stands on the floor; the body rises from it.
void BuildStyledEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config, const EnemyBodyStyle& style) {
  go.SetLayer(engine::LayerMask::NameToLayer("AI"));
  // Every kind meets the balls as the same capsule filling its cell; only the look differs.
  auto* body = go.AddComponent<engine::CapsuleCollider>();
  body->SetRadius(cBodyRadius);
  body->SetHeight(cBodyHeight);
  body->SetCenter({0, cBodyHeight * 0.5f, 0});
  auto* model = engine::GameObject::Create("Model", &go.transform());
  // A kind with a figure of its own stands it on the floor; any other is its style's shape.
  const bool figure = config && BuildEnemyFigure(config->ID, *model, style);
  if (!figure) {
    model->transform().SetLocalPosition({0, style.hover + style.height * 0.5f, 0});
    const float modelHeight = style.shape == engine::PrimitiveType::Capsule ? style.height * 0.5f : style.height;
    model->transform().SetLocalScale({style.width, modelHeight, style.width});
    model->AddComponent<engine::MeshFilter>()->mesh = style.shape;
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(BodyMaterial(style.colour));
  }
  auto* stunPoint = engine::GameObject::Create("StunPoint", &go.transform());
  stunPoint->transform().SetLocalPosition({0, style.hover + style.height + 0.2f, 0});
  if (const auto* attack = EnemyAttacks().Find(style.attack))
    (*attack)(go, config.get());
  else
    engine::Log::Error(std::string("[PlainEnemy] No attack kind '") + style.attack + "' is registered");
  AddBodyClips(go);
  go.AddComponent<EnemyMovementTools>();
  EnemyAnimated* enemy = style.makeBody ? style.makeBody(go) : go.AddComponent<EnemyAnimated>();
  enemy->_enemyConfig = config;
  enemy->_model = model;
  if (figure) enemy->_pelvisRigidbody = BuildEnemyRagdoll(*model);
  // The body's looks (a burning or frozen one, the dissolve at death) reach each drawn part.
  for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    RendererAndColor part;
    part.Renderer = renderer;
    enemy->RendererAndColor().push_back(part);
  }
  enemy->_stunPositionTransform = &stunPoint->transform();
  if (style.shield) AddEnemyShieldProp(go, *enemy);
}

}  // namespace Quenzo
