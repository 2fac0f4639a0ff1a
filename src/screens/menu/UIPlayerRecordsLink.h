#pragma once
// The UI service's view of the player's save and progress, answered from the progression
// service (the save parts it commits and the quest progression it owns) and the store's
// configuration. The home's screens attach it, registered as `Service<UIPlayerRecords>`.
#include "engine/core/Component.h"
#include "shell/ui/UIPlayerRecords.h"

namespace Quenzo {

class UIPlayerRecordsLink : public engine::Component, public UIPlayerRecords {
 public:
  ~UIPlayerRecordsLink() override;
  void Awake() override;
  void OnDestroy() override;

  ClientServerShared::PlayerGeneralData* GeneralData() override;
  ClientServerShared::PlayerEquipmentData* EquipmentData() override;
  // 0 before the quest progression exists.
  int CurrentOverallLevelNewMetaAB() const override;
  // False without a store configuration to give the unlock level.
  bool CheckIfShouldHaveAccessToShop() const override;
  void CacheSaveCheckpoint() override;
};

}  // namespace Quenzo
