/*
 * Passes battle results to quest progression and to the save. Each call looks up the progression
 * service afresh, so with no service or progression it simply does nothing. The object is
 * reachable as `BattleProgress` from Awake until OnDestroy.
 */
#include "shell/boot/ProgressionBattleLink.h"

#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

namespace {
QuestProgression* Progression() {
  auto* service = Service<ProgressionService>::Get();
  return service ? service->QuestProgression() : nullptr;
}
}  // namespace

// The destructor also unregisters, so no pointer to a dead object stays behind; Unregister can
// therefore run twice for one object.
ProgressionBattleLink::~ProgressionBattleLink() { OnDestroy(); }

void ProgressionBattleLink::Awake() { Service<BattleProgress>::Register(this); }

void ProgressionBattleLink::OnDestroy() { Service<BattleProgress>::Unregister(this); }

void ProgressionBattleLink::QuestBattleComplete(LevelSection& /*section*/) {
  auto* progression = Progression();
  if (progression && progression->GetCurrentQuestProgression()) progression->QuestBattleComplete();
}

void ProgressionBattleLink::CacheSaveCheckpoint() {
  auto* service = Service<ProgressionService>::Get();
  // A battle played outside the boot chain (an authored section alone) has no save.
  if (!service || !service->QuestProgression()) return;
  // The checkpoint is cached first so that the disk write which follows can include it.
  service->CacheSaveCheckpoint();
  service->SaveToDisk();
}

void ProgressionBattleLink::AddPointsToCurrentQuestLevelPoints(int points) {
  if (auto* progression = Progression()) progression->AddPointsToCurrentQuestLevelPoints(points);
}

}  // namespace Quenzo
