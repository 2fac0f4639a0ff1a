#pragma once
// What the UI service reads of the player's profile and progression; the profile service
// implements it and registers as `Service<UIPlayerRecords>`.
namespace Quenzo::ClientServerShared {
class PlayerGeneralData;
class PlayerEquipmentData;
}  // namespace Quenzo::ClientServerShared

namespace Quenzo {

class UIPlayerRecords {
 public:
  virtual ~UIPlayerRecords() = default;
  // Null while no profile is loaded.
  virtual ClientServerShared::PlayerGeneralData* GeneralData() = 0;
  virtual ClientServerShared::PlayerEquipmentData* EquipmentData() = 0;
  // The overall level the armory unlock is measured against.
  virtual int CurrentOverallLevelNewMetaAB() const = 0;
  // The store configuration's shop unlock rule.
  virtual bool CheckIfShouldHaveAccessToShop() const = 0;
  // The save commit point of the progression service.
  virtual void CacheSaveCheckpoint() = 0;
};

}  // namespace Quenzo
