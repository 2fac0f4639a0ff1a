/*
 * Answers the UI's questions about the save, the level and shop access by looking up the owning
 * service on every call, so no pointer is cached here. A missing service gives null, 0 or false
 * instead of a failure. The component offers itself as the records service from Awake until it is
 * destroyed.
 */
#include "screens/menu/UIPlayerRecordsLink.h"

#include "data/ClientPlayerData.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

namespace {
ClientPlayerData* RecordsPlayerData() {
  auto* progression = Service<ProgressionService>::Get();
  return progression ? progression->PlayerData() : nullptr;
}
}  // namespace

// Repeats OnDestroy's step, so a link deleted without that call is still unregistered.
UIPlayerRecordsLink::~UIPlayerRecordsLink() { Service<UIPlayerRecords>::Unregister(this); }

void UIPlayerRecordsLink::Awake() { Service<UIPlayerRecords>::Register(this, true); }

void UIPlayerRecordsLink::OnDestroy() { Service<UIPlayerRecords>::Unregister(this); }

ClientServerShared::PlayerGeneralData* UIPlayerRecordsLink::GeneralData() {
  ClientPlayerData* data = RecordsPlayerData();
  // The pointer is borrowed from the save data: callers must not delete it, and must expect null.
  return data ? data->PlayerGeneralData().get() : nullptr;
}

ClientServerShared::PlayerEquipmentData* UIPlayerRecordsLink::EquipmentData() {
  ClientPlayerData* data = RecordsPlayerData();
  return data ? data->PlayerEquipmentData().get() : nullptr;
}

int UIPlayerRecordsLink::CurrentOverallLevelNewMetaAB() const {
  const QuestProgression* quests = CurrentQuestProgression();
  return quests ? quests->CurrentOverallLevelNewMetaAB() : 0;
}

bool UIPlayerRecordsLink::CheckIfShouldHaveAccessToShop() const {
  const auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  // Before the quest progression exists the configuration is asked about level 0.
  return config && config->CheckIfShouldHaveAccessToShop(CurrentOverallLevelNewMetaAB());
}

void UIPlayerRecordsLink::CacheSaveCheckpoint() {
  if (auto* progression = Service<ProgressionService>::Get())
    progression->CacheSaveCheckpoint();
  else
    engine::Log::Warning("[UIPlayerRecordsLink] No progression service; the checkpoint is not saved");
}

}  // namespace Quenzo
