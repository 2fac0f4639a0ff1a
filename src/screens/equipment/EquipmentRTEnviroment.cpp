/*
 * Holds one registered stage, whose figure is replaced whole by ShowCharacter and re-dressed in
 * place by RefreshEquipment. Create wires the holder, camera and light together and leaves the
 * stage off until it is toggled on. The two dressing paths lean on each other: a new figure takes
 * over the items the old one wore, and a request to dress with no figure present makes one first.
 * The outfit is told JustEquiped after a dressing, after the stage is switched on, and one frame
 * after a new figure appears on an active stage.
 */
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
  // LookAt takes a world point, so the stage position is added here, while the camera's own
  // position above is local to the stage.
  cameraObject->transform().LookAt(cStagePosition + Vector3{0, 1.0f, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 38;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.2f, 0.24f, 0.36f, 1};
  const int layer = LayerMask::NameToLayer(cLayerName);
  // A negative layer means the name is not known. Shifting by it would be undefined, so the camera
  // then keeps its default mask. Layer 5, for example, gives the mask 32.
  if (layer >= 0) camera->cullingMask = 1 << layer;
  camera->SetAspect(1);
  auto* light = GameObject::Create("StageLight", &go->transform())->AddComponent<Light>();
  light->transform().SetLocalPosition({1.5f, 3, 3});
  light->transform().LookAt(cStagePosition + Vector3{0, 1, 0});
  light->intensity = 0.6f;
  auto* stage = go->AddComponent<EquipmentRTEnviroment>();
  stage->_holder = &holder->transform();
  stage->_equipmentCamera = camera;
  // Must come after _equipmentCamera is set, because the toggle switches that camera off along
  // with the object.
  stage->ToggleEquipmentRTEnvironmentActiveState(false);
  return stage;
}

EquipmentRTEnviroment* EquipmentRTEnviroment::Current() { return CurrentStage().Get(); }

void EquipmentRTEnviroment::Awake() { CurrentStage() = this; }

bool EquipmentRTEnviroment::FindShowingScreen() {
  _equipmentViewModel = FindScreen<EquipmentViewModel>();
  return _equipmentViewModel.Get() != nullptr;
}

void EquipmentRTEnviroment::ShowTexture(const std::shared_ptr<Texture>& texture) {
  if (auto* page = _equipmentViewModel.Get()) page->SwitchRenderTexture(texture);
}

void EquipmentRTEnviroment::OnDestroy() {
  RenderTextureEnvironment::OnDestroy();
  // Clears the registration only if it still points here, so destroying an older stage does not
  // unregister a newer one.
  if (CurrentStage().Get() == this) CurrentStage() = nullptr;
}

void EquipmentRTEnviroment::ToggleEquipmentRTEnvironmentActiveState(bool active) {
  if (NewMetaModeOn()) {
    // With the new meta on, a request to switch on also ends with the object off.
    gameObject().SetActive(false);
    return;
  }
  if (_equipmentCamera) _equipmentCamera->SetEnabled(active);
  gameObject().SetActive(active);
  if (active && equipmentRTEnvironmentOutfit) equipmentRTEnvironmentOutfit->JustEquiped();
}

void EquipmentRTEnviroment::ShowCharacter() {
  ShowCharacter(_shownOutfit.empty() ? cHeroOutfitTemplate : _shownOutfit);
}

void EquipmentRTEnviroment::ShowCharacter(const std::string& outfitTemplate) {
  if (!_holder) return;
  // Dressed again in what the hero wears, whichever body it is.
  Items worn;
  // Read before the old model is destroyed and _model is cleared, since ModelEquipment goes
  // through _model.
  if (auto* equipment = ModelEquipment()) worn = equipment->CurrentlyEquippedItems();
  for (Transform* child : _holder->children()) Destroy(&child->gameObject());
  _model = nullptr;
  equipmentRTEnvironmentOutfit = nullptr;
  RegisterHeroFigure();
  auto* model = Templates::Exists(outfitTemplate) ? Templates::Instantiate(outfitTemplate, _holder.Get()) : nullptr;
  // On failure the old figure is already gone and _model stays null, but _shownOutfit keeps the
  // last template that worked, so a later ShowCharacter() tries that one.
  if (!model) {
    Log::Error("[EquipmentRTEnviroment] The hero's figure '" + outfitTemplate + "' could not be made");
    return;
  }
  _model = model;
  _shownOutfit = outfitTemplate;
  model->transform().SetLocalPosition({0, 0, 0});
  equipmentRTEnvironmentOutfit = model->GetComponent<Outfit>();
  model->AddComponent<CharacterEquipment>();
  model->SetLayerRecursively(LayerMask::NameToLayer(cLayerName));
  model->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
  Tween::Scale(model->transform(), 1.0f, 0.4f).SetEase(Ease::OutBack);
  // _model is already set here, so RefreshEquipment does not call back into ShowCharacter.
  if (!worn.empty()) RefreshEquipment(worn);
  // Several figures shown in quick succession leave just one pending routine, the one for the
  // latest figure.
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
  // If this cannot make a figure either, ModelEquipment returns null below and the items are
  // dropped.
  if (!_model) ShowCharacter();
  auto* equipment = ModelEquipment();
  if (!equipment) return;
  // Starting from the default makes the list a full replacement: a piece missing from it comes
  // off, and an empty list leaves the default look.
  equipment->ResetToDefault();
  for (const auto& item : items) equipment->EquipItemFromData(&item, false);
  // The pieces just made are filmed by the stage's camera only.
  if (_model) _model->SetLayerRecursively(LayerMask::NameToLayer(cLayerName));
  if (equipmentRTEnvironmentOutfit) equipmentRTEnvironmentOutfit->JustEquiped();
}

}  // namespace Quenzo
