#pragma once
// The devil's one-time offer: an item for a drawn share of the character's maximum health.
// Accepted or declined, the devil spins, flies off and the offer is gone for good.
#include "engine/core/Routine.h"
#include "progression/encounters/Encounter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class DevilTraderOffer;
class TraderOfferMarketOwner;
struct ResourceQuantityData;

class DevilTraderOfferEncounter : public Encounter {
 public:
  static constexpr float cFlyHeight = 20.0f;

  engine::Ref<TraderOfferMarketOwner> _marketOwner;
  engine::Ref<engine::Transform> _tradeOfferDevilTransform;
  engine::Ref<engine::Transform> _activationAreaTransform;
  engine::Ref<engine::GameObject> _cameraConfigVolume, _offerCameraConfigVolume;

  void Start() override;
  void Init();
  void BeginEncounter() override;
  void EndEncounter() override;
  // The screen's answers: the item is granted and the health taken, or nothing happens.
  void AcceptedTradeOffer(float healthForfeitPercentage);
  void DeclinedTradeOffer();
  void TradeCompleted();
  void SetCameraConfigVolumeActiveState(bool active);

  bool TradeComplete() const;
  const ResourceQuantityData* RewardData() const;
  float OfferedShare() const { return _share; }

 private:
  DevilTraderOffer* Record() const;
  engine::Routine TransactionRoutine();
  engine::Routine FlyAwayRoutine();
  bool _initialised = false;
  bool _inEncounter = false;
  float _share = 0;
};

}  // namespace Quenzo
