#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "config/ItemTier.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/equipment/RenderTextureEnvironment.h"

namespace engine {
class Camera;
class CanvasGroup;
class ParticleSystem;
class Transform;
struct Texture;
}  // namespace engine

namespace Quenzo {

class EquipmentFuseViewModel;

// The fuse screen's 3D room: an altar under its own camera, drawn into a pooled render
// texture the screen shows. The camera swoops in when the screen opens, and a fuse bursts
// in the colour of the tier it made.
class FuseRTEnvironment : public RenderTextureEnvironment {
 public:
  static constexpr float cEntranceClipSeconds = 1.2f;
  static constexpr float cFuseVFXSeconds = 1.0f;

  engine::Ref<engine::Camera> _fuseCamera;
  engine::Ref<engine::Transform> _cameraRig;
  engine::Ref<engine::Transform> _cameraTarget;
  // Uncommon, Rare, Legendary, Epic.
  std::array<engine::Ref<engine::ParticleSystem>, 4> _fuseVFX;

  // The room far below the world, switched off; the one the fuse screen finds.
  static FuseRTEnvironment* Create();
  static FuseRTEnvironment* Current();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ToggleFuseRTEnvironmentActiveState(bool active);
  // Restarts the swoop if one runs; only the last `onComplete` runs.
  void StartFuseEntranceSequence(std::function<void()> onComplete);
  // Ends at once, silent, for a tier without an effect (Common).
  engine::Routine PlayFuseVFX(ItemTier tier);

  // The cover over the fuse slots, opaque while the camera swoops in.
  void SetDestinationsCanvasGroup(engine::CanvasGroup* cover);
  engine::ParticleSystem* VFXFor(ItemTier tier) const;
  bool InEntrance() const { return _fuseEntranceRoutine.IsRunning(); }

 protected:
  engine::Camera* StageCamera() const override { return _fuseCamera.Get(); }
  bool FindShowingScreen() override;
  void ShowTexture(const std::shared_ptr<engine::Texture>& texture) override;

 private:
  engine::Routine EntranceRoutine(std::function<void()> onComplete);

  engine::Ref<EquipmentFuseViewModel> _equipmentFuseViewModel;
  engine::Ref<engine::CanvasGroup> _destinationsCanvasGroup;
  engine::RoutineHandle _fuseEntranceRoutine;
  bool _switchedOn = false;
};

}  // namespace Quenzo
