#pragma once
// The render rig of the generated portraits: a holder with a mount for the player's
// equipped character and a camera of its own, far from every level. One portrait at a time,
// two frames each, from a queue; the picture is copied out of the camera's render texture,
// so one rig serves every player.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
struct Texture;
class Transform;
}  // namespace engine

namespace Quenzo {

class AvatarGeneratorCamera;
class Outfit;
class QuenzoProfile;

struct AvatarQueueItem {
  std::shared_ptr<Quenzo::QuenzoProfile> QuenzoProfile;
  // Null when no renderer draws (a headless run without pictures).
  std::function<void(std::shared_ptr<engine::Texture>)> OnRenderComplete;
};

class AvatarGenerator : public engine::Component {
 public:
  // The portrait's size in pixels, a side.
  static constexpr int cPortraitSize = 256;

  // The rig as a root object of the current scene.
  static AvatarGenerator* Create();

  void Start() override;
  void Update() override;
  void AddToRenderQueue(std::shared_ptr<QuenzoProfile> profile,
                        std::function<void(std::shared_ptr<engine::Texture>)> onRenderComplete);
  bool IsRendering() const { return _isRendering; }
  void RenderAvatar(AvatarQueueItem item);
  size_t QueueLength() const { return _renderQueue.size(); }
  // What stands on the mount now (tests): null for an empty mount.
  engine::GameObject* Model() const;

 private:
  engine::Routine RenderRoutine(AvatarQueueItem item);
  void CreateCharacter(const std::string& characterID);
  engine::Ref<engine::GameObject> _holder;
  engine::Ref<engine::Transform> _characterHolder;
  engine::Ref<AvatarGeneratorCamera> _avatarCamera;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<Outfit> _currentOutfit;
  std::deque<AvatarQueueItem> _renderQueue;
  bool _isRendering = false;
};

}  // namespace Quenzo
