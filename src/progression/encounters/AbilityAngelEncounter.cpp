/*
 * Runs a one-time gift from the character's approach to the angel's departure. BeginEncounter
 * walks the character to the spot, and arrival starts TransactionRoutine, which picks an ability
 * and opens the ability screen. The screen answers through AcceptedAbility, which marks the
 * record, ends the encounter and starts the flight. The record's AbilityGranted flag is the
 * lasting state, while _inEncounter covers just the current visit.
 */
#include "progression/encounters/AbilityAngelEncounter.h"

#include <algorithm>
#include <memory>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/AbilityConfig.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/placed/AbilityAngel.h"
#include "loadout/CharacterAbilities.h"
#include "progression/encounters/EncounterScreens.h"
#include "progression/encounters/MarketOwner.h"

namespace Quenzo {

AbilityAngel* AbilityAngelEncounter::Record() const { return GetComponent<AbilityAngel>(); }

bool AbilityAngelEncounter::AbilityGranted() const { return Record() && Record()->GetData().AbilityGranted; }

void AbilityAngelEncounter::Start() {
  Encounter::Start();
  Init();
}

// Takes effect once, from Start or from BeginEncounter if that comes first, so a gift already on
// record hides the angel either way.
void AbilityAngelEncounter::Init() {
  if (_initialised) return;
  _initialised = true;
  if (AbilityGranted()) gameObject().SetActive(false);
}

void AbilityAngelEncounter::SetCameraConfigVolumeActiveState(bool active) {
  SetPartActive(_cameraConfigVolume, active);
}

// A character without properties counts as level 1, and one without an abilities part counts as
// owning nothing. The result is null when there is no player config or it finds nothing to grant.
std::shared_ptr<AbilityConfig> AbilityAngelEncounter::AbilityToGrant(const Character& character) {
  const PlayerConfig* player = ConfigFinder::Player();
  if (!player) return nullptr;
  const CharacterProperties* properties = character.CharacterProperties();
  const int level = properties ? properties->CharacterLevel() : 1;
  const auto* abilities = character.GetPart<CharacterAbilities>();
  auto [found, ability] = player->GetIfPlayerHasAbilityAvailableToGrantAtCharacterLevel(
      level, [abilities](const AbilityConfig& a) { return abilities && abilities->GetCountOfAbilityOwned(&a) > 0; });
  return found ? ability : nullptr;
}

void AbilityAngelEncounter::BeginEncounter() {
  Init();
  if (AbilityGranted() || _inEncounter) return;
  _inEncounter = true;
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayWaveClip();
  HideInGameHud();
  AnalyticsService::TrackViewedAbilityAngel();
  engine::Ref<AbilityAngelEncounter> self(this);
  const engine::Vector3 face = _marketOwner ? _marketOwner->transform().position() : transform().position();
  WalkCharacterTo(_activationAreaTransform.Get(), face, [self] {
    if (self) self->StartRoutine(self->TransactionRoutine());
  });
}

engine::Routine AbilityAngelEncounter::TransactionRoutine() {
  Character* character = PlayerCharacter();
  std::shared_ptr<AbilityConfig> ability = character ? AbilityToGrant(*character) : nullptr;
  if (!ability) {
    engine::Log::Error("Character does not have any abilities to earn at character level, this should not happen");
    // Control and the HUD go back to the player before the object is switched off. The gift is not
    // marked as granted on this path.
    EndEncounter();
    gameObject().SetActive(false);
    co_return;
  }
  co_await engine::WaitForSeconds(cOfferDelay);
  engine::Ref<AbilityAngelEncounter> self(this);
  auto* screens = Service<EncounterScreens>::Get();
  if (!screens || !screens->ShowAbilityAssign(ability, [self] {
        if (self) self->AcceptedAbility();
      })) {
    engine::Log::Error("[AbilityAngel] No ability screen to show; the angel waits for the next visit");
    // The record is still unmarked here, so EndEncounter leaves the activation spot on and clears
    // _inEncounter, and a later BeginEncounter can try again.
    EndEncounter();
  }
}

// The flag has to be set before EndEncounter, which reads it to switch off the activation spot and
// then commits.
void AbilityAngelEncounter::AcceptedAbility() {
  if (AbilityAngel* record = Record()) record->_data.AbilityGranted = true;
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayTradeClip();
  EndEncounter();
  StartRoutine(FlyAwayRoutine());
}

engine::Routine AbilityAngelEncounter::FlyAwayRoutine() {
  if (engine::Transform* angel = _abilityAngelTransform.Get()) {
    const engine::Vector3 from = angel->position();
    float t = 0;
    while (t < 1.5f && _abilityAngelTransform) {
      co_await engine::NextFrame();
      t += engine::Time::deltaTime();
      const float k = std::clamp(t / 1.5f, 0.0f, 1.0f);
      // The curve is below 0 until k is about 0.63, so the angel dips before it climbs: from
      // height 0, k = 0.5 gives about -0.088 and a height of about -1.75. At k = 1 it gives 1, so
      // the flight ends at cFlyHeight itself, not that far above the start.
      const float eased = k * k * (2.70158f * k - 1.70158f);
      angel->SetPosition({from.x, from.y + (cFlyHeight - from.y) * eased, from.z});
    }
  }
  gameObject().SetActive(false);
}

void AbilityAngelEncounter::EndEncounter() {
  Encounter::EndEncounter();
  _inEncounter = false;
  SetPartActive(_cameraConfigVolume, false);
  if (engine::Transform* spot = _activationAreaTransform.Get(); spot && AbilityGranted())
    spot->gameObject().SetActive(false);
  ShowInGameHud();
  Commit();
}

}  // namespace Quenzo
