/*
 * Sets up a camera object for gameplay, adding a character subject only while none is registered
 * and returning a controller already on the object instead of adding a second.
 */
#include "shell/camera/GameplayCamera.h"

#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "shell/camera/CharacterCameraSubject.h"
#include "shell/camera/MainCameraController.h"

namespace Quenzo {

MainCameraController* AddGameplayCamera(engine::GameObject& camera) {
  if (!Service<GameplayCameraSubject>::Exists()) camera.AddComponent<CharacterCameraSubject>();
  if (auto* existing = camera.GetComponent<MainCameraController>()) return existing;
  return camera.AddComponent<MainCameraController>();
}

}  // namespace Quenzo
