#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/equipment/RenderTextureEnvironment.h"

namespace engine {
class Camera;
class Transform;
struct Texture;
}  // namespace engine

namespace Quenzo {

class CharacterEquipment;
class EquipmentViewModel;
class Outfit;

// The off-screen stage of the equipment page: a copy of the hero's figure, dressed in what
// the hero wears, filmed by its own camera into a pooled render texture the page shows.
// Off in the new meta.
class EquipmentRTEnviroment : public RenderTextureEnvironment {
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
  void OnDestroy() override;

  void ToggleEquipmentRTEnvironmentActiveState(bool active);
  // A new model of the hero's figure under the holder (the old one goes), of the outfit
  // template given or the one shown last.
  void ShowCharacter();
  void ShowCharacter(const std::string& outfitTemplate);
  const std::string& ShownOutfit() const { return _shownOutfit; }
  // Dresses the model in `items`, in order.
  void RefreshEquipment(const Items& items);

  CharacterEquipment* ModelEquipment() const;

 protected:
  engine::Camera* StageCamera() const override { return _equipmentCamera.Get(); }
  bool FindShowingScreen() override;
  void ShowTexture(const std::shared_ptr<engine::Texture>& texture) override;

 private:
  engine::Routine CreateAndShowCharacterRoutine();

  engine::Ref<EquipmentViewModel> _equipmentViewModel;
  engine::Ref<engine::GameObject> _model;
  engine::RoutineHandle _createRoutine;
  std::string _shownOutfit;
};

}  // namespace Quenzo
