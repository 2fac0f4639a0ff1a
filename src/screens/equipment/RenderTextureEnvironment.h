#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
struct Texture;
}  // namespace engine

namespace Quenzo {

class RenderTextureService;

// A 3D stage filmed by its own camera into a pooled render texture that one screen shows.
// Switched on, it waits for the texture service and its screen, subscribes to the service's
// events once for its life and fetches a texture; switched off, it hands the texture back.
class RenderTextureEnvironment : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void UpdateRenderTexture();
  void ClearCameraTargetTexture();
  std::shared_ptr<engine::Texture> TargetTexture() const;
  bool Subscribed() const { return _subscribed; }

 protected:
  virtual engine::Camera* StageCamera() const = 0;
  // Finds the screen that shows the stage; false while it is not there yet.
  virtual bool FindShowingScreen() = 0;
  virtual void ShowTexture(const std::shared_ptr<engine::Texture>& texture) = 0;

 private:
  engine::Routine SwitchedOnRoutine();

  engine::Ref<RenderTextureService> _renderTextureService;
  engine::RoutineHandle _switchedOnRoutine;
  std::vector<engine::Connection> _connections;
  bool _subscribed = false;
};

}  // namespace Quenzo
