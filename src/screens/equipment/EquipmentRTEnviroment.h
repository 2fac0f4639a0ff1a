#pragma once
#include <memory>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Transform;
struct Texture;
}  // namespace engine

namespace Quenzo {

class CharacterEquipment;
class EquipmentViewModel;
class Outfit;
class RenderTextureService;

// The off-screen stage of the equipment page: a copy of the hero's figure, dressed in what
// the hero wears, filmed by its own camera into a pooled render texture the page shows.
// Off in the new meta.
class EquipmentRTEnviroment : public engine::Component {
 public:
  static constexpr const char* cLayerName = "EquipmentRT";
  using Items = std::vector<ClientServerShared::CharacterEquipmentData>;

  engine::Ref<engine::Transform> _holder;
  engine::Ref<engine::Camera> _equipmentCamera;
  engine::Ref<Outfit> equipmentRTEnvironmentOutfit;

  // The stage far below the world, switched off; the one the page finds.
  static EquipmentRTEnviroment* Create();
  static EquipmentRTEnviroment* Current();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ToggleEquipmentRTEnvironmentActiveState(bool active);
  // A new model of the hero's figure under the holder (the old one goes).
  void ShowCharacter();
  // Dresses the model in `items`, in order.
  void RefreshEquipment(const Items& items);
  void UpdateRenderTexture();
  void ClearCameraTargetTexture();

  CharacterEquipment* ModelEquipment() const;
  std::shared_ptr<engine::Texture> TargetTexture() const;
  bool Subscribed() const { return _subscribed; }

 private:
  engine::Routine ShowEquipmentScreenRoutine();
  engine::Routine CreateAndShowCharacterRoutine();

  engine::Ref<RenderTextureService> _renderTextureService;
  engine::Ref<EquipmentViewModel> _equipmentViewModel;
  engine::Ref<engine::GameObject> _model;
  engine::RoutineHandle _showRoutine, _createRoutine;
  std::vector<engine::Connection> _connections;
  bool _subscribed = false;
};

}  // namespace Quenzo
