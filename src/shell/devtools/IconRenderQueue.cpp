/*
 * Turns queued icon requests into textures with a small camera rig built under this object. Awake
 * builds the rig and Start switches it off. Update then starts one coroutine at a time, and that
 * coroutine switches the rig on, frames a copy of the template, waits a frame for the draw and
 * cleans up. The `_rendering` flag ties the two together: while it is set, Update leaves the queue
 * alone.
 */
#include "shell/devtools/IconRenderQueue.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "foundation/Service.h"
#include "loadout/HumanoidOutfit.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraController.h"

namespace Quenzo {

// Unregistering here as well covers an object destroyed without the engine's OnDestroy, so the
// service never points at a dead queue.
IconRenderQueue::~IconRenderQueue() { OnDestroy(); }

void IconRenderQueue::Awake() {
  Service<IconRenderQueue>::Register(this);
  auto* holder = engine::GameObject::Create("IconRenderHolder", &transform());
  holder->transform().SetLocalPosition({0, cRigDepth, 0});
  auto* item = engine::GameObject::Create("IconItemHolder", &holder->transform());
  auto* cameraObject = engine::GameObject::Create("IconRenderCamera", &holder->transform());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  // Zero alpha leaves the icon transparent wherever the item does not cover it.
  camera->backgroundColor = {0, 0, 0, 0};
  _renderTexture = std::make_shared<engine::Texture>();
  _renderTexture->name = "IconRenderTexture";
  _renderTexture->width = _renderTexture->height = cIconSize;
  _holder = holder;
  _itemHolder = item;
  _renderCamera = cameraObject->AddComponent<CameraController>();
}

void IconRenderQueue::Start() {
  _rendering = false;
  if (engine::GameObject* holder = _holder.Get()) holder->SetActive(false);
}

void IconRenderQueue::OnDestroy() { Service<IconRenderQueue>::Unregister(this); }

void IconRenderQueue::RenderObject(const engine::TemplateRef& item, const IconCameraConfig* cameraConfig,
                                   std::function<void(const RenderQueueResult&)> callback) {
  // Only the pointer to the config is kept, so the config must outlive the request's turn in the
  // queue.
  _queue.push_back(RenderQueueData{item, cameraConfig, std::move(callback)});
}

void IconRenderQueue::Update() {
  if (_queue.empty() || _rendering) return;
  RenderQueueData request = std::move(_queue.front());
  _queue.pop_front();
  StartRoutine(RenderRoutine(std::move(request)));
}

engine::Routine IconRenderQueue::RenderRoutine(RenderQueueData request) {
  engine::GameObject* holder = _holder.Get();
  engine::GameObject* itemHolder = _itemHolder.Get();
  CameraController* controller = _renderCamera.Get();
  engine::Camera* camera = controller ? controller->Camera() : nullptr;
  engine::GameObject* copy =
      itemHolder ? engine::Templates::Instantiate(request.Item.name, &itemHolder->transform()) : nullptr;
  // This exit comes before `_rendering` is set, so a failed request reports no success and a null
  // texture, and the next one can start.
  if (!holder || !camera || !copy) {
    // An unknown template has been named by the instantiation already.
    if (request.Callback) request.Callback(RenderQueueResult{});
    co_return;
  }
  _rendering = true;
  holder->SetActive(true);
  copy->transform().SetLocalPosition({0, 0, 0});

  HumanoidOutfit* outfit = GetComponentInChildren<HumanoidOutfit>();
  engine::Transform* head = outfit ? outfit->GetHeadTransform() : nullptr;
  // A copy with an outfit is framed on its head, anything else on its own origin.
  const engine::Vector3 target = head ? head->position() : copy->transform().position();
  if (!request.CameraConfig) {
    engine::Log::Info("No camera config for icon render");
  } else {
    controller->SetTargetPosition(target);
    controller->SetCameraConfig(request.CameraConfig);
    controller->SetCameraParameters(*request.CameraConfig);
    controller->MoveToFinalPosition(*request.CameraConfig);
  }

  // Each icon is a texture of its own: the renderer draws into it at the end of this frame.
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "Icon-" + request.Item.name;
  texture->width = _renderTexture->width;
  texture->height = _renderTexture->height;
  camera->targetTexture = texture;
  const engine::Ref<engine::Camera> cameraRef(camera);
  const engine::Ref<engine::GameObject> copyRef(copy);
  // The draw happens during this wait, so the camera, copy and target must stay in place until it
  // ends.
  co_await engine::NextFrame{};

  // The scene may have been torn down during the wait, so each object is looked up again before
  // use.
  if (engine::GameObject* still = _holder.Get()) still->SetActive(false);
  if (engine::Camera* still = cameraRef.Get()) still->targetTexture = nullptr;
  _rendering = false;
  if (engine::GameObject* still = copyRef.Get()) engine::Destroy(still);
  if (request.Callback) request.Callback(RenderQueueResult{true, texture});
  engine::Log::Info(fmt::format("Rendering icon for object {0}", request.Item.name));
}

}  // namespace Quenzo
