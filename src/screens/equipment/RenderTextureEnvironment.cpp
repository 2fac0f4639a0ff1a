/*
 * Ties a stage camera's render texture to the time the stage is switched on. Enabling starts a
 * routine that waits for the service and the screen, then fetches a texture; disabling stops the
 * wait and returns the texture. In between, the service's events clear or replace it. Subclasses
 * supply the camera, the screen search and the display.
 */
#include "screens/equipment/RenderTextureEnvironment.h"

#include "engine/render/Camera.h"
#include "foundation/Service.h"
#include "shell/presentation/RenderTextureService.h"

namespace Quenzo {

using namespace engine;

void RenderTextureEnvironment::OnEnable() {
  // Stops an earlier wait first, so that two never run side by side.
  StopRoutine(_switchedOnRoutine);
  _switchedOnRoutine = StartRoutine(SwitchedOnRoutine());
}

Routine RenderTextureEnvironment::SwitchedOnRoutine() {
  while (!_renderTextureService) {
    // The service is kept once found, so later activations skip this loop.
    _renderTextureService = Service<RenderTextureService>::Get();
    co_await NextFrame();
  }
  while (!FindShowingScreen()) co_await NextFrame();
  // Once for the stage's life, however often it is switched on.
  if (!_subscribed && _renderTextureService) {
    Ref<RenderTextureEnvironment> self(this);
    _connections.push_back(_renderTextureService->OnPreRenderTextureDestroy.Subscribe([self] {
      if (self) self->ClearCameraTargetTexture();
    }));
    _connections.push_back(_renderTextureService->OnTextureResolutionsUpdated.Subscribe([self] {
      if (self) self->UpdateRenderTexture();
    }));
    _subscribed = true;
  }
  if (Camera* camera = StageCamera(); camera && !camera->targetTexture) UpdateRenderTexture();
}

void RenderTextureEnvironment::OnDisable() {
  // The wait is stopped first, or it could fetch a new texture after this one was returned.
  StopRoutine(_switchedOnRoutine);
  Camera* camera = StageCamera();
  if (camera && camera->targetTexture) {
    if (auto* service = _renderTextureService.Get()) service->RemoveTextureFromUse(camera->targetTexture);
    camera->targetTexture = nullptr;
  }
}

void RenderTextureEnvironment::OnDestroy() {
  for (auto& connection : _connections) connection.Disconnect();
  _connections.clear();
  _subscribed = false;
}

void RenderTextureEnvironment::UpdateRenderTexture() {
  auto* service = _renderTextureService.Get();
  Camera* camera = StageCamera();
  if (!service || !camera) return;
  // Camera and screen get the same texture, so the screen shows what the camera draws.
  camera->targetTexture = service->FetchRenderTexture(RenderTextureService::RenderTextureQuality::High);
  ShowTexture(camera->targetTexture);
}

void RenderTextureEnvironment::ClearCameraTargetTexture() {
  // Only drops the camera's hold; unlike OnDisable, it does not call RemoveTextureFromUse.
  if (Camera* camera = StageCamera()) camera->targetTexture = nullptr;
}

std::shared_ptr<Texture> RenderTextureEnvironment::TargetTexture() const {
  Camera* camera = StageCamera();
  return camera ? camera->targetTexture : nullptr;
}

}  // namespace Quenzo
