#include "screens/social/AvatarGenerator.h"

#include "data/CatalogCharacterConfig.h"
#include "data/QuenzoProfile.h"
#include "data/TitleData.h"
#include "economy/EconomyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/Texture.h"
#include "foundation/Service.h"
#include "loadout/HeroFigure.h"
#include "loadout/HumanoidOutfit.h"
#include "screens/social/AvatarService.h"
#include "shell/camera/SceneCameras.h"

namespace Quenzo {

using namespace engine;

namespace {
// Far from every level, the overworld and the equipment stage, so no other camera sees it.
constexpr Vector3 cAvatarRigPosition{3000, -2000, 0};
constexpr const char* cPortraitLayer = "Character";
}  // namespace

AvatarGenerator* AvatarGenerator::Create() {
  auto* go = GameObject::Create("AvatarGenerator");
  go->transform().SetPosition(cAvatarRigPosition);
  auto* holder = GameObject::Create("Holder", &go->transform());
  auto* mount = GameObject::Create("CharacterHolder", &holder->transform());
  auto* cameraObject = GameObject::Create("AvatarCamera", &holder->transform());
  auto* camera = cameraObject->AddComponent<Camera>();
  // The portrait frames head and shoulders from the rig's distance.
  camera->fieldOfView = 3.6f;
  camera->nearClipPlane = 1;
  camera->farClipPlane = 40;
  // Each portrait is drawn into a fresh target, which starts clear: the avatar's own
  // background colour shows around the figure.
  camera->clearFlags = CameraClearFlags::Depth;
  if (const int layer = LayerMask::NameToLayer(cPortraitLayer); layer >= 0) camera->cullingMask = 1 << layer;
  auto* generator = go->AddComponent<AvatarGenerator>();
  generator->_holder = holder;
  generator->_characterHolder = &mount->transform();
  generator->_camera = camera;
  generator->_avatarCamera = cameraObject->AddComponent<AvatarGeneratorCamera>();
  camera->SetAspect(1);
  holder->SetActive(false);
  return generator;
}

void AvatarGenerator::Start() {
  // Rendered by hand, never with the frames.
  if (auto* camera = _camera.Get()) camera->gameObject().SetActive(false);
  if (auto* avatars = Service<AvatarService>::Get()) avatars->RegisterGenerator(this);
}

void AvatarGenerator::Update() {
  if (_isRendering || _renderQueue.empty()) return;
  AvatarQueueItem item = std::move(_renderQueue.front());
  _renderQueue.pop_front();
  RenderAvatar(std::move(item));
}

void AvatarGenerator::AddToRenderQueue(std::shared_ptr<QuenzoProfile> profile,
                                       std::function<void(std::shared_ptr<Texture>)> onRenderComplete) {
  _renderQueue.push_back({std::move(profile), std::move(onRenderComplete)});
}

void AvatarGenerator::RenderAvatar(AvatarQueueItem item) {
  if (_isRendering) {
    Log::Error("Trying to render an avatar when one is already rendering!");
    return;
  }
  _isRendering = true;
  StartRoutine(RenderRoutine(std::move(item)));
}

Routine AvatarGenerator::RenderRoutine(AvatarQueueItem item) {
  // First frame: the character on the mount and the camera on its head.
  std::string character = item.QuenzoProfile ? item.QuenzoProfile->EquipedCharacter() : "";
  // A player who never chose plays as the title's default character, and is pictured so.
  if (const auto& title = TitleDataService::QuenzoTitleData(); character.empty() && title && title->Equipment)
    character = title->Equipment->DefaultEquipedCharacter.value_or("");
  CreateCharacter(character);
  if (auto* outfit = _currentOutfit.Get(); outfit && _avatarCamera) {
    // Aimed a little above the head joint (the neck, on our figures), so the face and the
    // shoulders fill the portrait.
    const Vector3 head = outfit->GetHeadTransform()->position();
    _avatarCamera->SetTarget(head + Vector3::up * 0.05f, 17.5f, 70, 0);
  }
  co_await NextFrame();

  // Second frame: drawn and copied out while the holder shows.
  std::shared_ptr<Texture> portrait;
  if (auto* camera = _camera.Get(); camera && _holder) {
    auto target = std::make_shared<Texture>();
    target->name = "AvatarGeneratorTarget";
    target->width = target->height = cPortraitSize;
    camera->targetTexture = target;
    _holder->SetActive(true);
    auto texture = std::make_shared<Texture>();
    texture->name = "Avatar-" + (item.QuenzoProfile ? item.QuenzoProfile->TitlePlayerID() : std::string());
    texture->width = texture->height = cPortraitSize;
    if (CameraCapture::Draw(*camera, *texture)) portrait = std::move(texture);
    _holder->SetActive(false);
    // The target's drawing is let go with it.
    camera->targetTexture = nullptr;
  }
  _isRendering = false;
  if (item.OnRenderComplete) item.OnRenderComplete(portrait);
  Log::Info("Rendered texture for " + (item.QuenzoProfile ? item.QuenzoProfile->DisplayName() : std::string()) +
            (portrait ? "" : " (nothing draws here: the initial stands in)"));
}

void AvatarGenerator::CreateCharacter(const std::string& characterID) {
  auto* mount = _characterHolder.Get();
  if (!mount) return;
  for (Transform* child : mount->children()) Destroy(&child->gameObject());
  _currentOutfit = nullptr;
  if (characterID.empty()) return;
  const EconomyConfig* economy = FindEconomyConfig();
  const CatalogBaseConfig* config = economy ? economy->GetItemConfig(characterID) : nullptr;
  if (!config || config->ItemType != CatalogItemType::Character) return;
  const auto* character = economy->GetCharacterConfig(characterID);
  RegisterHeroFigure();
  const std::string prefab = character && !character->Prefab.empty() ? character->Prefab : cHeroOutfitTemplate;
  GameObject* model = Templates::Exists(prefab) ? Templates::Instantiate(prefab, mount) : nullptr;
  if (!model) return;
  model->transform().SetLocalPosition({0, 0, 0});
  _currentOutfit = model->GetComponent<Outfit>();
  model->SetLayerRecursively(LayerMask::NameToLayer(cPortraitLayer));
}

GameObject* AvatarGenerator::Model() const {
  auto* mount = _characterHolder.Get();
  return mount && !mount->children().empty() ? &mount->children().front()->gameObject() : nullptr;
}

}  // namespace Quenzo
