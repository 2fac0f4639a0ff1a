#pragma once
// A cook with a pot of soup between battles: one free sip, then one stronger sip for a
// rewarded video, after which the pot is empty. What has been drunk lives in the stand beside
// it, which the level snapshot reads, so a resumed level does not pour the sips again.
#include <functional>

#include "engine/core/Routine.h"
#include "progression/encounters/Encounter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class MarketOwner;
class MsMammetTraderStand;

class MsMammetTrader : public Encounter {
 public:
  using Done = std::function<void()>;
  static constexpr float cScreenDelay = 1.0f;
  static constexpr float cFreeSipBeforeTrade = 1.5f;
  static constexpr float cFreeSipAfterTrade = 2.0f;
  static constexpr float cRVSipSeconds = 3.0f;

  engine::Ref<MarketOwner> _marketOwner;
  engine::Ref<engine::Transform> _activationAreaTransform;
  engine::Ref<engine::GameObject> _cameraConfigVolume, _takingSipCameraConfigVolume;
  engine::Ref<engine::GameObject> _fullCookingPot, _emptyCookingPot, _superChargedSoupVFX;

  void Start() override;
  // Shows the pot as the stand's record left it.
  void Init();
  void BeginEncounter() override;
  void EndEncounter() override;
  void SetCameraConfigVolumeActiveState(bool active);

  // The rewarded sip has been taken: the pot is empty.
  bool TraderUnlocked() const;
  bool TakenFreeSip() const;
  // Walked up and not yet handed back.
  bool InEncounter() const { return _walkedIn; }

  void TakeFreeSipFromTraderSequence(Done onDone);
  void TakeRVSipFromTraderSequence(Done onDone);

 protected:
  // Waits, then opens the kind's screen; the base only waits a frame.
  virtual engine::Routine TraderTransactionRoutine();
  virtual void TrackVisited() {}
  MsMammetTraderStand* Stand() const;

 private:
  engine::Routine FreeSipRoutine(Done onDone);
  engine::Routine RVSipRoutine(Done onDone);
  void PlaySip(bool on);
  bool _initialised = false;
  bool _walkedIn = false;
};

}  // namespace Quenzo
