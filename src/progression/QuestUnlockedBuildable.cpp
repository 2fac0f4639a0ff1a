/*
 * Runs a buildable whose price is completed quests, and builds the shrine object that carries it.
 * `Init` turns the record's quest lists into counts of a single resource, puts up the requirement
 * display, then takes one unit off for each required quest found in the player's history. When the
 * count runs out, or no quest was required at all, the display is hidden and the buildable
 * completes. The template function assembles the shrine's models and, where no popup service
 * exists, a plain text count that receives the same two tables.
 */
#include "progression/QuestUnlockedBuildable.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/AllQuestsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/RequirementPopups.h"
#include "level/objects/WorldText.h"
#include "progression/ProgressionService.h"

namespace Quenzo {

// Entries are matched by the resource's pointer, so repeated calls with one resource raise a
// single count: three calls leave one entry holding 3.
void QuestUnlockedBuildable::AddOne(Table& table, const std::shared_ptr<ResourceConfig>& resource) {
  if (int* have = CountOf(table, resource.get()))
    ++*have;
  else
    table.emplace_back(resource, 1);
}

// The tables and quest lists are emptied before they are filled, so a second call starts again
// from the record instead of adding to the earlier counts.
void QuestUnlockedBuildable::Init(const BuildableData& data) {
  auto* finder = ConfigFinder::Instance();
  const AllQuestsConfig* quests = finder ? finder->AllQuestsConfig() : nullptr;
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  _questUnlocked = true;
  _requiredQuestIDs = data.QuestIDsRequiredForUnlock.value_or(std::vector<std::string>{});
  _questsRequiredForUnlock.clear();
  _completedQuests.clear();
  // A quest the catalogue lacks is skipped (the catalogue says so), so it is never counted.
  if (quests)
    for (const auto& id : _requiredQuestIDs)
      if (QuestConfig* quest = quests->GetQuestConfigFromID(id)) _questsRequiredForUnlock.push_back(quest);

  const auto questResource = spawnables ? spawnables->GetResourceFromID(cQuestResourceID) : nullptr;
  if (!questResource) engine::Log::Error("[QuestUnlockedBuildable] The resource catalogue has no 'quest'");
  _fullRequiredResourceForUnlock.clear();
  _remainingResourcesNeeded.clear();
  // Only the lengths of the record's two lists matter here, not which quests they name: 3 full and
  // 2 remaining entries give counts of 3 and 2. Without the resource both tables stay empty.
  if (questResource) {
    if (data.FullRequiredResourceForUnlock)
      for (std::size_t i = 0; i < data.FullRequiredResourceForUnlock->size(); ++i)
        AddOne(_fullRequiredResourceForUnlock, questResource);
    for (std::size_t i = 0; i < data.RemainingQuestsForUnlock.size(); ++i)
      AddOne(_remainingResourcesNeeded, questResource);
  }
  // Copied before the history is counted, so this table keeps the record's figure while
  // `_remainingResourcesNeeded` goes down.
  _remainingResourcesActual = _remainingResourcesNeeded;

  SetBuildableUnlockProgress();
  // The popup is asked for before the tables are shown and the history is counted, because both of
  // those steps write to `_requirementUI`.
  MakeRequirementPopup(true);
  SetupRequiredResourceUI();
  CountCompletedQuests();
  // This tests the ids as recorded, not the quests found for them: a record whose ids are all
  // absent from the catalogue does not complete here.
  if (_requiredQuestIDs.empty()) {
    _fullRequiredResourceForUnlock.clear();
    if (RequirementUIBase* ui = _requirementUI.Get()) ui->Hide();
    SetBuildableAsComplete();
  }
  engine::Log::Info(fmt::format("[QuestUnlockedBuildable] '{0}': {1} of {2} quests still to complete",
                                gameObject().name(), std::max(0, RequiredTotal() - AquiredTotal()), RequiredTotal()));
}

void QuestUnlockedBuildable::SetupRequiredResourceUI() {
  if (RequirementUIBase* ui = _requirementUI.Get()) ui->Show(_remainingResourcesNeeded, _fullRequiredResourceForUnlock);
}

void QuestUnlockedBuildable::CountCompletedQuests() {
  auto* progression = Service<ProgressionService>::Get();
  ClientPlayerData* player = progression ? progression->PlayerData() : nullptr;
  const auto history = player ? player->PlayerQuestHistoryData() : nullptr;
  if (!history) return;
  const auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  const auto questResource = spawnables ? spawnables->GetResourceFromID(cQuestResourceID) : nullptr;
  // A quest counts by its id being present in the history; the value stored with it is not read.
  for (const auto& [id, completed] : history->QuestHistory)
    for (QuestConfig* quest : _questsRequiredForUnlock) {
      if (!quest || quest->ID != id) continue;
      // A quest named twice in the requirement sits twice in the list, but takes off only one
      // unit.
      if (std::find(_completedQuests.begin(), _completedQuests.end(), quest) != _completedQuests.end()) continue;
      if (int* left = CountOf(_remainingResourcesNeeded, questResource.get())) {
        // With 2 units left, the first match leaves 1 and refreshes the display; the second leaves
        // 0, hides it and completes the buildable.
        --*left;
        if (*left <= 0) {
          // Nothing is asked for any more: the count would only say what was.
          if (RequirementUIBase* ui = _requirementUI.Get()) ui->Hide();
          SetBuildableAsComplete();
        } else if (RequirementUIBase* ui = _requirementUI.Get())
          ui->Show(_remainingResourcesNeeded, _fullRequiredResourceForUnlock);
      }
      _completedQuests.push_back(quest);
    }
}

}  // namespace Quenzo

namespace Quenzo {

namespace {

// The count of quests the shrine still waits for, written over it.
class QuestRequirementText : public RequirementUIBase {
 public:
  engine::Ref<WorldText> _text;
  // Shows the finished part of the total: 3 needed with 1 left reads "QUESTS 2/3". A remaining
  // count below zero is taken as 0, so the first number cannot pass the second.
  void Show(const Table& remaining, const Table& full) override {
    RequirementUIBase::Show(remaining, full);
    int left = 0, needed = 0;
    for (const auto& entry : remaining) left += std::max(0, entry.second);
    for (const auto& entry : full) needed += entry.second;
    if (WorldText* text = _text.Get()) text->text = fmt::format("QUESTS {0}/{1}", needed - left, needed);
  }
};

void BuildQuestShrine(engine::GameObject& go) {
  using engine::PrimitiveType;
  go.AddComponent<engine::BoxCollider>()->SetTrigger(true);
  auto* shrine = go.AddComponent<QuestUnlockedBuildable>();
  const engine::Color stone{0.55f, 0.55f, 0.6f, 1};
  BrickModelParts::Add(go, "Plinth", PrimitiveType::Box, {0, 0.1f, 0}, {1.6f, 0.2f, 1.6f}, stone);
  auto* fragments = engine::GameObject::Create("Fragments", &go.transform());
  std::vector<engine::Ref<engine::GameObject>> pieces;
  pieces.reserve(2);
  for (int i = 0; i < 2; ++i)
    pieces.emplace_back(BrickModelParts::Add(*fragments, "Pillar", PrimitiveType::Box,
                                             {i == 0 ? -0.55f : 0.55f, 0.7f, 0}, {0.3f, 1.0f, 0.3f}, stone));
  // Both pillars go in as one group, matching the single resource the requirement is counted in.
  shrine->_buildableFracturesPerResourceRequired.push_back(pieces);
  auto* complete = engine::GameObject::Create("ShrineComplete", &go.transform());
  BrickModelParts::Add(*complete, "Arch", PrimitiveType::Box, {0, 0.9f, 0}, {1.4f, 1.4f, 0.3f}, stone);
  BrickModelParts::Add(*complete, "Light", PrimitiveType::Sphere, {0, 1.9f, 0}, {0.5f, 0.5f, 0.5f},
                       {1, 0.85f, 0.3f, 1});
  // The finished model starts hidden and is handed to the buildable as its complete state.
  complete->SetActive(false);
  shrine->_buildableCompleteState = complete;
  // The interface's popup replaces the plain count when there is one (`Init` asks for it).
  if (Service<RequirementPopups>::Get()) return;
  // The plain label is built last, so the early return above skips nothing else of the shrine. It
  // starts inactive.
  auto* label = engine::GameObject::Create("QuestRequirement", &go.transform());
  label->transform().SetLocalPosition({0, Buildable::cRequirementPopupHeight, 0});
  auto* widget = label->AddComponent<QuestRequirementText>();
  widget->_text = label->AddComponent<WorldText>();
  widget->_text->size = 0.3f;
  shrine->_requirementUI = widget;
  label->SetActive(false);
}

}  // namespace

// The check for an existing template lets this be called more than once without registering it
// again.
void RegisterQuestUnlockedBuildableTemplate() {
  if (!engine::Templates::Exists(QuestUnlockedBuildable::cTemplate))
    engine::Templates::Register(QuestUnlockedBuildable::cTemplate, BuildQuestShrine);
}

}  // namespace Quenzo
