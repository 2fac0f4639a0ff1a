/*
 * Builds a small stage with its own camera far below the world and runs chest sequences on it one
 * at a time. The store's chest event goes through ShowChestGachaSequence to PlaySequence, which
 * either queues a start function or clears the holder, switches the stage on and starts the
 * routine. The sequence's completion callback leads to SequenceEnded, which plays the next queued
 * start or gives the home back. Everything after the first chest depends on that callback: until
 * it comes, _playing stays true and later chests wait in _waiting.
 */
#include "screens/gacha/GachaEnvironmentScene.h"

#include "config/EquipmentConfig.h"
#include "config/ItemConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/gacha/ChestGachaSequence.h"
#include "screens/menu/MainTabMenuView.h"

namespace Quenzo {

using namespace engine;

namespace {

// Out of sight of the equipment stage and the fuse room, which are off while it is on.
constexpr Vector3 cScenePosition{-400, -2000, 0};

Ref<GachaEnvironmentScene>& CurrentScene() {
  static Ref<GachaEnvironmentScene> scene;
  return scene;
}

}  // namespace

GachaEnvironmentScene* GachaEnvironmentScene::Create() {
  auto* root = GameObject::Create("GachaEnvironmentScene");
  root->transform().SetPosition(cScenePosition);
  auto* environment = GameObject::Create("Environment", &root->transform());
  auto& e = environment->transform();
  namespace Figure = engine::Figure;
  Figure::Part(e, "Floor", PrimitiveType::Cylinder, {0, -0.05f, 0}, {7, 0.05f, 7}, {0.2f, 0.16f, 0.3f, 1});
  Figure::Part(e, "Backdrop", PrimitiveType::Box, {0, 3, -4}, {12, 7, 0.3f}, {0.28f, 0.22f, 0.42f, 1});
  auto* holder = GameObject::Create("Holder", &e);
  auto* cameraObject = GameObject::Create("GachaCamera", &e);
  cameraObject->transform().SetLocalPosition({0, 2.6f, 4.2f});
  // LookAt takes a world point, so the scene position is added here, while the camera's own
  // position above is local to the stage.
  cameraObject->transform().LookAt(cScenePosition + Vector3{0, 0.7f, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 45;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.12f, 0.09f, 0.2f, 1};
  auto* light = GameObject::Create("GachaLight", &e)->AddComponent<Light>();
  light->transform().SetLocalPosition({1.5f, 4, 3});
  light->transform().LookAt(cScenePosition);
  light->intensity = 0.8f;
  const int layer = LayerMask::NameToLayer(EquipmentRTEnviroment::cLayerName);
  // A negative layer means the name is unknown; the stage then keeps its default layers, as
  // shifting by a negative number is undefined. Layer 8, for example, gives the mask 1 << 8 = 256,
  // so the camera draws that layer alone.
  if (layer >= 0) {
    environment->SetLayerRecursively(layer);
    camera->cullingMask = 1 << layer;
  }
  auto* scene = root->AddComponent<GachaEnvironmentScene>();
  scene->_environment = environment;
  scene->_holder = &holder->transform();
  scene->_equipmentCamera = camera;
  // Only the child goes off. The root that carries this component stays active, so Start can still
  // subscribe to the store.
  environment->SetActive(false);
  return scene;
}

GachaEnvironmentScene* GachaEnvironmentScene::Current() { return CurrentScene().Get(); }

void GachaEnvironmentScene::Awake() { CurrentScene() = this; }

void GachaEnvironmentScene::Start() {
  // The store's equipment chests are opened here, one item after the other.
  if (auto* store = Service<StoreService>::Get()) {
    Ref<GachaEnvironmentScene> self(this);
    _connections.push_back(store->OnEquipmentChestOpened.Subscribe(
        [self](const std::vector<std::shared_ptr<EquipmentConfig>>& rolled, bool isGold) {
          // An empty roll must not switch the stage on, as there would be no item to open a chest
          // for.
          if (!self || rolled.empty()) return;
          self->ShowChestGachaSequence(std::vector<std::shared_ptr<ItemConfig>>(rolled.begin(), rolled.end()), isGold);
        }));
  } else {
    Log::Warning("[GachaEnvironmentScene] No store: bought chests will not be opened here");
  }
}

void GachaEnvironmentScene::OnDestroy() {
  for (auto& connection : _connections) connection.Disconnect();
  _connections.clear();
  // A newer scene may have taken the slot in its Awake; only the scene still registered clears it.
  if (CurrentScene().Get() == this) CurrentScene() = nullptr;
}

void GachaEnvironmentScene::ToggleGachaSceneEnvironmentActiveState(bool active) {
  _environmentOn = active;
  if (_environment) _environment->SetActive(active);
  if (auto* stage = EquipmentRTEnviroment::Current()) {
    auto* page = FindScreen<EquipmentViewModel>();
    stage->ToggleEquipmentRTEnvironmentActiveState(!active && page && page->ViewingEquipmentScreen());
  }
  if (active) {
    // A queued chest switches the stage on again while the home camera is already off. If no main
    // camera is found then, the saved one is kept, so it can still be turned back on at the end.
    if (Camera* main = Camera::main()) _mainCamera = main;
    if (auto* main = _mainCamera.Get()) main->gameObject().SetActive(false);
  } else if (auto* main = _mainCamera.Get()) {
    main->gameObject().SetActive(true);
  }
  if (auto* home = Service<MainTabMenuView>::Get()) {
    if (active)
      home->Hide();
    else
      home->Show(false);
  }
}

void GachaEnvironmentScene::PlaySequence(SequenceStart begin) {
  if (_playing) {
    _waiting.push_back(std::move(begin));
    return;
  }
  StopRoutine(_sequenceRoutine);
  if (_holder)
    for (Transform* child : _holder->children()) DestroyImmediate(&child->gameObject());
  ToggleGachaSceneEnvironmentActiveState(true);
  _sequence = _holder ? ChestGachaSequence::Create(*_holder) : nullptr;
  if (!_sequence) {
    ToggleGachaSceneEnvironmentActiveState(false);
    return;
  }
  // Set before the routine starts, so that a callback arriving during StartRoutine has its reset
  // to false kept.
  _playing = true;
  Ref<GachaEnvironmentScene> self(this);
  _sequenceRoutine = StartRoutine(begin(*_sequence, [self] {
    if (self) self->SequenceEnded();
  }));
}

void GachaEnvironmentScene::SequenceEnded() {
  // Reset first, or PlaySequence would put the next start back in the queue. With two chests
  // bought together, the first end pops the second and leaves the stage on; the second end finds
  // the queue empty and restores the home.
  _playing = false;
  if (_waiting.empty()) {
    ToggleGachaSceneEnvironmentActiveState(false);
    return;
  }
  SequenceStart next = std::move(_waiting.front());
  _waiting.pop_front();
  PlaySequence(std::move(next));
}

void GachaEnvironmentScene::ShowChestGachaSequence(const std::shared_ptr<ItemConfig>& itemConfig, bool isGoldChest) {
  // The item is captured by value because the start function may wait in the queue long after the
  // caller has returned.
  PlaySequence([itemConfig, isGoldChest](ChestGachaSequence& sequence, GachaSequence::OnComplete done) {
    return sequence.BeginSequenceForSingleItem(itemConfig, isGoldChest, std::move(done));
  });
}

void GachaEnvironmentScene::ShowChestGachaSequence(const std::vector<std::shared_ptr<ItemConfig>>& itemConfigs,
                                                   bool isGoldChest) {
  PlaySequence([itemConfigs, isGoldChest](ChestGachaSequence& sequence, GachaSequence::OnComplete done) {
    return sequence.BeginSequenceForMultipleItems(itemConfigs, isGoldChest, std::move(done));
  });
}

}  // namespace Quenzo
