#pragma once
#include <memory>

#include "data/ClientInventory.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/ViewModel.h"

namespace engine {
struct Texture;
}

namespace Quenzo {

struct PinataConfig;
struct CatalogContainerConfig;

// The pinata's upgrade: it glows, shakes and sprays rays with a rising sound, turns into the
// upgraded pinata, which is then opened and smashed as usual.
class PinataUpgradeViewModel : public ViewModel {
 public:
  static constexpr float cPitchIncrease = 0.1f;
  static constexpr int cRaySteps = 30;

  void Awake() override;
  void Show(const PinataConfig* originalPinata, const InventoryItem& upgradedPinata);
  void SwitchRenderTexture(const std::shared_ptr<engine::Texture>& texture);

  bool Upgrading() const { return _upgrade.IsRunning(); }
  float RayPitch() const { return _pitch; }
  int RaySoundsPlayed() const { return _raySounds; }
  int RaysEmittedInStep(int step) const;

 private:
  engine::Routine UpgradeRoutine();

  const PinataConfig* _originalPinata = nullptr;
  InventoryItem _upgradedPinata;
  const CatalogContainerConfig* _upgradedContainer = nullptr;
  engine::Ref<engine::RawImage> _renderImage;
  engine::RoutineHandle _upgrade;
  float _pitch = 1;
  int _raySounds = 0;
};

}  // namespace Quenzo
