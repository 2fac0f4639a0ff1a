#include "screens/equipment/EquipmentRTEnviroment.h"

#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/HeroFigure.h"
#include "loadout/HumanoidOutfit.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "shell/presentation/RenderTextureService.h"

namespace Quenzo {

using namespace engine;

namespace {

// Far from every level and the overworld, so no other camera sees the stage.
constexpr Vector3 cStagePosition{0, -2000, 0};
Ref<EquipmentRTEnviroment>& CurrentStage() {
  static Ref<EquipmentRTEnviroment> stage;
  return stage;
}

}  // namespace

EquipmentRTEnviroment* EquipmentRTEnviroment::Create() {
  auto* go = GameObject::Create("EquipmentRTEnviroment");
  go->transform().SetPosition(cStagePosition);
  auto* holder = GameObject::Create("Holder", &go->transform());
  auto* cameraObject = GameObject::Create("EquipmentCamera", &go->transform());
  cameraObject->transform().SetLocalPosition({0, 1.15f, 3.6f});
  cameraObject->transform().LookAt(cStagePosition + Vector3{0, 1.0f, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 38;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.2f, 0.24f, 0.36f, 1};
  const int layer = LayerMask::NameToLayer(cLayerName);
  if (layer >= 0) camera->cullingMask = 1 << layer;
  camera->SetAspect(1);
  auto* light = GameObject::Create("StageLight", &go->transform())->AddComponent<Light>();
  light->transform().SetLocalPosition({1.5f, 3, 3});
  light->transform().LookAt(cStagePosition + Vector3{0, 1, 0});
  light->intensity = 0.6f;
  auto* stage = go->AddComponent<EquipmentRTEnviroment>();
  stage->_holder = &holder->transform();
  stage->_equipmentCamera = camera;
  stage->ToggleEquipmentRTEnvironmentActiveState(false);
  return stage;
}

EquipmentRTEnviroment* EquipmentRTEnviroment::Current() { return CurrentStage().Get(); }

void EquipmentRTEnviroment::Awake() { CurrentStage() = this; }

void EquipmentRTEnviroment::OnEnable() {
  StopRoutine(_showRoutine);
  _showRoutine = StartRoutine(ShowEquipmentScreenRoutine());
}

Routine EquipmentRTEnviroment::ShowEquipmentScreenRoutine() {
  while (!_renderTextureService) {
    _renderTextureService = Service<RenderTextureService>::Get();
    co_await NextFrame();
  }
  while (!FindScreen<EquipmentViewModel>()) co_await NextFrame();
  _equipmentViewModel = FindScreen<EquipmentViewModel>();
  // Once for the stage's life, however often it is switched on.
  if (!_subscribed && _renderTextureService) {
    Ref<EquipmentRTEnviroment> self(this);
    _connections.push_back(_renderTextureService->OnPreRenderTextureDestroy.Subscribe([self] {
      if (self) self->ClearCameraTargetTexture();
    }));
    _connections.push_back(_renderTextureService->OnTextureResolutionsUpdated.Subscribe([self] {
      if (self) self->UpdateRenderTexture();
    }));
    _subscribed = true;
  }
  if (_equipmentCamera && !_equipmentCamera->targetTexture) UpdateRenderTexture();
}

void EquipmentRTEnviroment::OnDisable() {
  StopRoutine(_showRoutine);
  auto* camera = _equipmentCamera.Get();
  if (camera && camera->targetTexture) {
    if (auto* service = _renderTextureService.Get()) service->RemoveTextureFromUse(camera->targetTexture);
    camera->targetTexture = nullptr;
  }
}

void EquipmentRTEnviroment::OnDestroy() {
  for (auto& connection : _connections) connection.Disconnect();
  _connections.clear();
  _subscribed = false;
  if (CurrentStage().Get() == this) CurrentStage() = nullptr;
}

void EquipmentRTEnviroment::ToggleEquipmentRTEnvironmentActiveState(bool active) {
  if (NewMetaModeOn()) {
    gameObject().SetActive(false);
    return;
  }
  if (_equipmentCamera) _equipmentCamera->SetEnabled(active);
  gameObject().SetActive(active);
  if (active && equipmentRTEnvironmentOutfit) equipmentRTEnvironmentOutfit->JustEquiped();
}

void EquipmentRTEnviroment::ShowCharacter() {
  if (!_holder) return;
  for (Transform* child : _holder->children()) Destroy(&child->gameObject());
  _model = nullptr;
  equipmentRTEnvironmentOutfit = nullptr;
  RegisterHeroFigure();
  auto* model = Templates::Instantiate(cHeroOutfitTemplate, _holder.Get());
  if (!model) {
    Log::Error("[EquipmentRTEnviroment] The hero's figure could not be made");
    return;
  }
  _model = model;
  model->transform().SetLocalPosition({0, 0, 0});
  equipmentRTEnvironmentOutfit = model->GetComponent<Outfit>();
  model->AddComponent<CharacterEquipment>();
  model->SetLayerRecursively(LayerMask::NameToLayer(cLayerName));
  model->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
  Tween::Scale(model->transform(), 1.0f, 0.4f).SetEase(Ease::OutBack);
  StopRoutine(_createRoutine);
  if (gameObject().activeInHierarchy()) _createRoutine = StartRoutine(CreateAndShowCharacterRoutine());
}

Routine EquipmentRTEnviroment::CreateAndShowCharacterRoutine() {
  co_await NextFrame();
  if (equipmentRTEnvironmentOutfit) equipmentRTEnvironmentOutfit->JustEquiped();
}

CharacterEquipment* EquipmentRTEnviroment::ModelEquipment() const {
  return _model ? _model->GetComponent<CharacterEquipment>() : nullptr;
}

void EquipmentRTEnviroment::RefreshEquipment(const Items& items) {
  if (!_model) ShowCharacter();
  auto* equipment = ModelEquipment();
  if (!equipment) return;
  equipment->ResetToDefault();
  for (const auto& item : items) equipment->EquipItemFromData(&item, false);
  // The pieces just made are filmed by the stage's camera only.
  if (_model) _model->SetLayerRecursively(LayerMask::NameToLayer(cLayerName));
  if (equipmentRTEnvironmentOutfit) equipmentRTEnvironmentOutfit->JustEquiped();
}

void EquipmentRTEnviroment::UpdateRenderTexture() {
  auto* service = _renderTextureService.Get();
  auto* camera = _equipmentCamera.Get();
  if (!service || !camera) return;
  camera->targetTexture = service->FetchRenderTexture(RenderTextureService::RenderTextureQuality::High);
  if (auto* page = _equipmentViewModel.Get()) page->SwitchRenderTexture(camera->targetTexture);
}

void EquipmentRTEnviroment::ClearCameraTargetTexture() {
  if (_equipmentCamera) _equipmentCamera->targetTexture = nullptr;
}

std::shared_ptr<Texture> EquipmentRTEnviroment::TargetTexture() const {
  return _equipmentCamera ? _equipmentCamera->targetTexture : nullptr;
}

}  // namespace Quenzo
