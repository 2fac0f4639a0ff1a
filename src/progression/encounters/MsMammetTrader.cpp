/*
 * Runs a visit to a soup trader. BeginEncounter sets the cameras, walks the character in and on
 * arrival starts TraderTransactionRoutine, which the health and attack traders override to open
 * their screens. A sip sequence records the sip on the stand, plays it out and then calls back.
 * EndEncounter commits, restores the HUD and walks the character away, with _walkedIn pairing each
 * walk in with one walk out.
 */
#include "progression/encounters/MsMammetTrader.h"

#include <utility>

#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/placed/MsMammetTraderStand.h"
#include "loadout/CharacterOutfit.h"
#include "loadout/HumanoidOutfit.h"
#include "progression/encounters/MarketOwner.h"

namespace Quenzo {

MsMammetTraderStand* MsMammetTrader::Stand() const { return GetComponent<MsMammetTraderStand>(); }

bool MsMammetTrader::TraderUnlocked() const { return Stand() && Stand()->GetData().TraderUnlocked; }

bool MsMammetTrader::TakenFreeSip() const { return Stand() && Stand()->GetData().TakenFreeSip; }

void MsMammetTrader::Start() {
  Encounter::Start();
  Init();
}

// Runs once, from Start or BeginEncounter, whichever comes first.
void MsMammetTrader::Init() {
  if (_initialised) return;
  _initialised = true;
  SetPartActive(_fullCookingPot, !TraderUnlocked());
  SetPartActive(_emptyCookingPot, TraderUnlocked());
  // Steam shows only between the two sips: free sip taken and pot still full. Once TraderUnlocked
  // is set, the empty pot shows without it.
  SetPartActive(_superChargedSoupVFX, TakenFreeSip() && !TraderUnlocked());
  SetPartActive(_takingSipCameraConfigVolume, false);
}

void MsMammetTrader::SetCameraConfigVolumeActiveState(bool active) { SetPartActive(_cameraConfigVolume, active); }

void MsMammetTrader::BeginEncounter() {
  Init();
  // A repeated entry during a visit starts no second walk and is not tracked again.
  if (_walkedIn) return;
  _walkedIn = true;
  SetPartActive(_cameraConfigVolume, true);
  SetPartActive(_takingSipCameraConfigVolume, false);
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayWaveClip();
  HideInGameHud();
  // Arrival comes later, so the callback holds a reference it can test in case the trader is gone
  // by then.
  engine::Ref<MsMammetTrader> self(this);
  const engine::Vector3 face = _marketOwner ? _marketOwner->transform().position() : transform().position();
  WalkCharacterTo(_activationAreaTransform.Get(), face, [self] {
    if (self) self->StartRoutine(self->TraderTransactionRoutine());
  });
  TrackVisited();
}

engine::Routine MsMammetTrader::TraderTransactionRoutine() { co_await engine::NextFrame(); }

void MsMammetTrader::PlaySip(bool on) {
  Character* character = PlayerCharacter();
  auto* outfit = character ? character->GetPart<CharacterOutfit>() : nullptr;
  if (!outfit) return;
  if (!on) {
    outfit->Reset();
    return;
  }
  if (HumanoidOutfit* humanoid = outfit->Outfit()) humanoid->PlayTakeSip();
}

void MsMammetTrader::TakeFreeSipFromTraderSequence(Done onDone) { StartRoutine(FreeSipRoutine(std::move(onDone))); }

void MsMammetTrader::TakeRVSipFromTraderSequence(Done onDone) { StartRoutine(RVSipRoutine(std::move(onDone))); }

engine::Routine MsMammetTrader::FreeSipRoutine(Done onDone) {
  // Recorded before the first wait, so the sip counts even if the sequence is cut off.
  if (MsMammetTraderStand* stand = Stand()) stand->TakeFreeSip();
  SetPartActive(_cameraConfigVolume, false);
  SetPartActive(_takingSipCameraConfigVolume, true);
  PlaySip(true);
  co_await engine::WaitForSeconds(cFreeSipBeforeTrade);
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayTradeClip();
  co_await engine::WaitForSeconds(cFreeSipAfterTrade);
  PlaySip(false);
  SetPartActive(_superChargedSoupVFX, true);
  SetPartActive(_takingSipCameraConfigVolume, false);
  SetPartActive(_cameraConfigVolume, true);
  if (onDone) onDone();
}

engine::Routine MsMammetTrader::RVSipRoutine(Done onDone) {
  if (MsMammetTraderStand* stand = Stand()) stand->EmptyPot();
  SetPartActive(_cameraConfigVolume, false);
  SetPartActive(_takingSipCameraConfigVolume, true);
  PlaySip(true);
  co_await engine::WaitForSeconds(cRVSipSeconds);
  PlaySip(false);
  SetPartActive(_takingSipCameraConfigVolume, false);
  SetPartActive(_cameraConfigVolume, true);
  SetPartActive(_fullCookingPot, false);
  SetPartActive(_emptyCookingPot, true);
  SetPartActive(_superChargedSoupVFX, false);
  // Comes last so that a callback ending the encounter has the final say on the cameras.
  if (onDone) onDone();
}

void MsMammetTrader::EndEncounter() {
  Encounter::EndEncounter();
  Commit();
  SetPartActive(_cameraConfigVolume, false);
  SetPartActive(_takingSipCameraConfigVolume, false);
  ShowInGameHud();
  if (_walkedIn) {
    // Cleared before the walk, so a further call, such as from leaving the volume, does not start
    // another.
    _walkedIn = false;
    WalkCharacterAway();
  }
}

}  // namespace Quenzo
