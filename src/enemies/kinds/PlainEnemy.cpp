#include "enemies/kinds/PlainEnemy.h"

#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

namespace {
constexpr float cBodyRadius = 0.35f;
constexpr float cBodyHeight = 1.0f;
}  // namespace

// The pivot stands on the floor; the body rises one level from it.
void BuildPlainEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
  go.SetLayer(engine::LayerMask::NameToLayer("AI"));
  auto* body = go.AddComponent<engine::CapsuleCollider>();
  body->SetRadius(cBodyRadius);
  body->SetHeight(cBodyHeight);
  body->SetCenter({0, cBodyHeight * 0.5f, 0});
  auto* model = engine::GameObject::Create("Model", &go.transform());
  model->transform().SetLocalPosition({0, cBodyHeight * 0.5f, 0});
  model->transform().SetLocalScale({cBodyRadius * 2, cBodyHeight * 0.5f, cBodyRadius * 2});
  model->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Capsule;
  model->AddComponent<engine::MeshRenderer>();
  auto* stunPoint = engine::GameObject::Create("StunPoint", &go.transform());
  stunPoint->transform().SetLocalPosition({0, cBodyHeight + 0.2f, 0});
  go.AddComponent<EnemyAttack>();
  auto* enemy = go.AddComponent<EnemyAnimated>();
  enemy->_enemyConfig = config;
  enemy->_model = model;
  enemy->_stunPositionTransform = &stunPoint->transform();
}

}  // namespace Quenzo
