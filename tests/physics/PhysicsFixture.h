#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/VectorAsserts.h"

namespace physics_test {

using namespace engine;

// Names a few layers past the engine's own for the tests to sort colliders by, for the
// test's life. They keep the numbers a board has, so numbered layers mean the same here.
struct TestLayerTable {
  TestLayerTable() {
    EngineSettings settings;
    settings.layerNames.resize(18);
    settings.layerNames[6] = "Brick";
    settings.layerNames[7] = "AI";
    settings.layerNames[9] = "Shield";
    settings.layerNames[17] = "Ground";
    Application::Configure(settings);
  }
  ~TestLayerTable() { Application::Configure(EngineSettings{}); }
  TestLayerTable(const TestLayerTable&) = delete;
  TestLayerTable& operator=(const TestLayerTable&) = delete;
};

// A fresh world per test, with small builders for collider objects.
class PhysicsTest : public ::testing::Test {
 protected:
  TestLayerTable layerTable;
  engine::testing::Harness harness;

  PhysicsWorld& physics() { return harness.world().Get<PhysicsWorld>(); }

  BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one,
                   const char* layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->SetLayer(LayerMask::NameToLayer(layer));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, const char* layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->SetLayer(LayerMask::NameToLayer(layer));
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
  }
  CapsuleCollider* Capsule(const std::string& name, Vector3 position, float radius, float height, int direction = 1) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetDirection(direction);
    return capsule;
  }
};

}  // namespace physics_test
