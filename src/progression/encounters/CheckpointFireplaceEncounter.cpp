/*
 * Lights a checkpoint in two stages, split by a fade to black. BeginEncounter takes control of the
 * character and walks it to the fire. On arrival CheckpointReached reports quest progress, heals
 * and shows the flames, then FadeToBlackRoutine waits out the fade. OnScreenBlack hands control
 * back, marks the record lit and commits. The record decides whether the fire is lit, and
 * _lighting covers the gap between arrival and black, when the record has not been told yet.
 */
#include "progression/encounters/CheckpointFireplaceEncounter.h"

#include <string>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/sections/LevelSection.h"
#include "loadout/CharacterOutfit.h"
#include "loadout/HumanoidOutfit.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "progression/TeleportGateTrigger.h"
#include "progression/encounters/EncounterScreens.h"

namespace Quenzo {

CheckpointFireplace* CheckpointFireplaceEncounter::Record() const { return GetComponent<CheckpointFireplace>(); }

bool CheckpointFireplaceEncounter::CheckpointActive() const {
  const CheckpointFireplace* record = Record();
  return record && record->GetData().CheckpointActive;
}

int CheckpointFireplaceEncounter::CheckpointNumber() const {
  const CheckpointFireplace* record = Record();
  return record ? record->GetData().CheckpointNumber : 1;
}

void CheckpointFireplaceEncounter::Start() {
  Encounter::Start();
  Init();
}

// Guarded so that Start and BeginEncounter can both call it in either order. A second pass would
// reset the effects through ShowLit, even in the middle of a lighting.
void CheckpointFireplaceEncounter::Init() {
  if (_initialised) return;
  _initialised = true;
  CheckpointFireplace* record = Record();
  _checkPointTeleportGate = record ? record->Gate() : nullptr;
  // The camp's gate is where a quest would be taken up again: nothing on the road walks
  // through it, and a walk into it would end nowhere.
  if (TeleportGate* gate = _checkPointTeleportGate.Get())
    if (auto* trigger = gate->GetComponent<TeleportGateTrigger>()) trigger->SetGateTeleportTriggerColliderState(false);
  ShowLit(CheckpointActive());
}

// Sets the resting look, so _fireActivateVFX is off in both states; CheckpointReached is what
// turns it on. The camera volume and the activation spot stay available just while the fire is
// unlit.
void CheckpointFireplaceEncounter::ShowLit(bool lit) {
  SetPartActive(_fireInActiveVFX, !lit);
  SetPartActive(_fireActivateVFX, false);
  SetPartActive(_fireActiveVFX, lit);
  SetPartActive(_cameraConfigVolume, !lit);
  if (engine::Transform* spot = _activationAreaTransform.Get()) spot->gameObject().SetActive(!lit);
}

void CheckpointFireplaceEncounter::BeginEncounter() {
  Init();
  // The record alone would not stop a second start during the fade, because Light is not called
  // until the screen is black.
  if (CheckpointActive() || _lighting) return;
  SetPartActive(_cameraConfigVolume, true);
  Character* character = PlayerCharacter();
  if (!character) return;
  // Control is taken before the walk and kept through the fade; OnScreenBlack releases it.
  character->SetCharacterMovementOverride(true, CharacterMovementType::Running);
  engine::Transform* model = _firePlaceModelTransform ? _firePlaceModelTransform.Get() : &transform();
  engine::Ref<CheckpointFireplaceEncounter> self(this);
  WalkCharacterTo(_activationAreaTransform.Get(), model->position(), [self] {
    if (self) self->CheckpointReached();
  });
}

void CheckpointFireplaceEncounter::CheckpointReached() {
  _lighting = true;
  auto* progression = Service<ProgressionService>::Get();
  QuestProgression* quest = progression ? progression->QuestProgression() : nullptr;
  LevelSection* section = Record() ? Record()->Section() : nullptr;
  // The quest config of the fireplace's own section comes first, and the current quest stands in
  // when the section has none. If neither gives a config, the fire is still lit and the character
  // healed, but no quest progress is reported.
  const QuestConfig* questConfig = section && section->_questConfig ? section->_questConfig.get() : nullptr;
  if (!questConfig && quest) questConfig = quest->GetCurrentQuestConfig();
  if (quest && questConfig) quest->SetCheckpointReachedForQuest(*questConfig, CheckpointNumber());
  Character* character = PlayerCharacter();
  auto* outfit = character ? character->GetPart<CharacterOutfit>() : nullptr;
  if (HumanoidOutfit* humanoid = outfit ? outfit->Outfit() : nullptr) humanoid->PlayWarmHands();
  if (character) character->SetHealthPercentage(1);
  SetPartActive(_fireActivateVFX, true);
  SetPartActive(_fireActiveVFX, true);
  SetPartActive(_fireInActiveVFX, false);
  AnalyticsService::TrackReachedCheckpoint(CheckpointNumber());
  StartRoutine(FadeToBlackRoutine());
}

// The wait is 2 + 2 = 4 seconds from arrival. It is timed here and not by a callback from the
// screen, hence the nullptr, so a missing EncounterScreens cannot leave the character held.
engine::Routine CheckpointFireplaceEncounter::FadeToBlackRoutine() {
  if (auto* screens = Service<EncounterScreens>::Get()) screens->FadeToBlack(cFadeSeconds, cFadeDelay, nullptr);
  // Black when the fade's time is up, with or without a screen to draw it.
  co_await engine::WaitForSeconds(cFadeDelay + cFadeSeconds);
  OnScreenBlack();
}

// The outfit reset and the return of control come before the fade back is started, so they happen
// while the picture is still dark.
void CheckpointFireplaceEncounter::OnScreenBlack() {
  Character* character = PlayerCharacter();
  if (auto* outfit = character ? character->GetPart<CharacterOutfit>() : nullptr) outfit->Reset();
  if (character) character->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  auto* screens = Service<EncounterScreens>::Get();
  if (screens) {
    screens->FadeFromBlack(cFadeBackSeconds, cFadeBackSeconds);
    screens->ShowBanner(cBannerTitle, cBannerText);
  }
  SetPartActive(_cameraConfigVolume, false);
  if (engine::Transform* spot = _activationAreaTransform.Get()) spot->gameObject().SetActive(false);
  // Light comes before _lighting is cleared, since BeginEncounter then has just the record to go
  // by, and before Commit, so that the commit follows the change.
  if (CheckpointFireplace* record = Record()) record->Light();
  _lighting = false;
  engine::Log::Info("[CheckpointFireplace] Checkpoint " + std::to_string(CheckpointNumber()) + " reached");
  Commit();
}

}  // namespace Quenzo
