#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {
class GameObject;
struct Texture;
}  // namespace engine

namespace Quenzo {

class CameraConfig;
class CameraController;

struct RenderQueueResult {
  bool Success = false;
  std::shared_ptr<engine::Texture> Texture;
};

// The member below takes the type's own name.
using IconCameraConfig = CameraConfig;

struct RenderQueueData {
  engine::TemplateRef Item;
  // The framing; none leaves the camera where it is.
  const IconCameraConfig* CameraConfig = nullptr;
  std::function<void(const RenderQueueResult&)> Callback;
};

// Renders object templates into textures, one request a frame, first asked first done. A
// copy of the template is framed by the rig's own camera far below the level, drawn once
// into a texture of its own (the render texture's size) and destroyed the next frame, when
// the callback gets the texture. Registered while it lives.
class IconRenderQueue : public engine::Component {
 public:
  static constexpr int cIconSize = 256;
  // Where the rig stands: nothing of a level is in its view.
  static constexpr float cRigDepth = -1000;

  ~IconRenderQueue() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void RenderObject(const engine::TemplateRef& item, const IconCameraConfig* cameraConfig,
                    std::function<void(const RenderQueueResult&)> callback);
  // True while a request waits or is being drawn.
  bool IsRendering() const { return !_queue.empty() || _rendering; }
  engine::GameObject* Holder() const { return _holder.Get(); }
  engine::GameObject* ItemHolder() const { return _itemHolder.Get(); }
  CameraController* RenderCamera() const { return _renderCamera.Get(); }

 private:
  engine::Routine RenderRoutine(RenderQueueData request);

  engine::Ref<engine::GameObject> _holder;
  engine::Ref<engine::GameObject> _itemHolder;
  engine::Ref<CameraController> _renderCamera;
  std::shared_ptr<engine::Texture> _renderTexture;
  std::deque<RenderQueueData> _queue;
  bool _rendering = false;
};

}  // namespace Quenzo
