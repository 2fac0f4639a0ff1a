/*
 * Builds a shield as a small tree of objects under the enemy. The root carries the EnemyShield
 * component, the "Model" child holds the visible boards and straps, and a separate child holds the
 * collider. The shield component is given references to all these pieces, and the enemy is given
 * the shield at the end.
 */
#include "enemies/kinds/EnemyShieldProp.h"

#include <memory>
#include <string>

#include "enemies/Enemy.h"
#include "enemies/EnemyShield.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

namespace {

// One material serves every shield, so changing it recolours them all.
const std::shared_ptr<engine::Material>& Wood() {
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>(nullptr, "EnemyShieldWood");
    m->SetColor(engine::Color{0.55f, 0.36f, 0.18f, 1});
    return m;
  }();
  return material;
}

engine::GameObject* Box(const std::string& name, engine::Transform& parent, engine::Vector3 position,
                        engine::Vector3 size) {
  auto* go = engine::GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(position);
  // Size is set as the object's scale, which children would inherit; that is a reason to hang
  // nothing under a box.
  go->transform().SetLocalScale(size);
  go->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Wood());
  return go;
}

engine::Rigidbody* Board(const std::string& name, engine::Transform& parent, engine::Vector3 position) {
  auto* go = Box(name, parent, position, {0.25f, 0.7f, 0.06f});
  auto* body = go->AddComponent<engine::Rigidbody>();
  // Kinematic and without collisions, a board stays where the model holds it and leaves the balls
  // to the shield's own collider.
  body->SetIsKinematic(true);
  body->SetDetectCollisions(false);
  return body;
}

}  // namespace

void AddEnemyShieldProp(engine::GameObject& enemyObject, EnemyAnimated& enemy) {
  auto* root = engine::GameObject::Create("Shield", &enemyObject.transform());
  root->transform().SetLocalPosition({0, 0.5f, 0.42f});
  auto* shield = root->AddComponent<EnemyShield>();
  auto* model = engine::GameObject::Create("Model", &root->transform());
  shield->_modelContainer = model;
  // Boards 0.25 wide at x -0.26, 0 and 0.26 leave gaps of 0.01.
  for (int i = 0; i < 3; ++i)
    shield->_frontBoards.emplace_back(Board("FrontBoard" + std::to_string(i), model->transform(),
                                            {-0.26f + 0.26f * static_cast<float>(i), 0, 0.04f}));
  // The back boards at x -0.13 and 0.13 cover those gaps.
  for (int i = 0; i < 2; ++i)
    shield->_backBoards.emplace_back(Board("BackBoard" + std::to_string(i), model->transform(),
                                           {-0.13f + 0.26f * static_cast<float>(i), 0, -0.04f}));
  shield->_frontStrap = Box("FrontStrap", model->transform(), {0, 0.2f, 0.08f}, {0.8f, 0.08f, 0.02f});
  shield->_backStrap = Box("BackStrap", model->transform(), {0, -0.2f, -0.08f}, {0.55f, 0.08f, 0.02f});
  auto* colliderObject = engine::GameObject::Create("ShieldCollider", &root->transform());
  colliderObject->SetLayer(engine::LayerMask::NameToLayer("AI"));
  colliderObject->SetTag("EnemyShield");
  auto* box = colliderObject->AddComponent<engine::BoxCollider>();
  // The depth of 0.14 spans both layers of boards, from z -0.07 to 0.07.
  box->SetSize({0.8f, 0.8f, 0.14f});
  colliderObject->AddComponent<EnemyShieldCollider>()->Init(*shield);
  shield->_shieldColliders.emplace_back(colliderObject->GetComponent<EnemyShieldCollider>());
  enemy._enemyShield = shield;
}

}  // namespace Quenzo
