#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/GenericBuildableData.h"
#include "level/sections/records/MarketStandData.h"

namespace Quenzo {

class ResourceConfig;

// The widget that lists what a buildable still needs; the screens provide the real one.
class RequirementUIBase : public engine::Component {
 public:
  using Table = std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>>;
  virtual void Show(const Table& remaining, const Table& full);
  // Resources were handed in while the widget shows.
  virtual void UpdateRequiredResourceValues(const Table& remaining, const Table& full);
  virtual void Hide();
};

// Something the player builds by handing over carried resources one unit at a time.
class Buildable : public engine::Component {
 public:
  static constexpr float cRequirementPopupHeight = 2.6f;
  using Requirement = std::pair<std::shared_ptr<ResourceConfig>, int>;
  using Table = std::vector<Requirement>;  // in the order the requirement lists them

  // Set by the level designer; `Init` rebuilds it from the record.
  Table _fullRequiredResourceForUnlock;
  Table _remainingResourcesNeeded;  // units not yet arrived; 0 entries are removed
  Table _remainingResourcesActual;  // units not yet sent from the backpack
  // One list of fracture pieces per requirement entry; a piece's sibling order says when it shows.
  std::vector<std::vector<engine::Ref<engine::GameObject>>> _buildableFracturesPerResourceRequired;
  engine::Ref<engine::GameObject> _buildableCompleteState;
  engine::Ref<engine::Transform> _lastBuiltFractureTransform;
  // Quest-unlocked buildables ask for quests instead of resources.
  std::vector<std::string> _requiredQuestIDs;
  bool _questUnlocked = false;
  float _takeResourceDelay = 0.5f;
  engine::Ref<RequirementUIBase> _requirementUI;  // optional, set on the template

  const Table& FullRequiredResourceForUnlock() const { return _fullRequiredResourceForUnlock; }
  const Table& RemainingResourcesNeeded() const { return _remainingResourcesNeeded; }
  int RequiredTotal() const;
  int AquiredTotal() const;
  float BuildProgress() const;
  bool IsBuilt() const;
  bool IsQuestUnlocked() const { return _questUnlocked; }
  engine::Transform& LastBuiltFractureTransform() const;
  int CompleteCount() const { return _completeCount; }

  virtual void Init(const BuildableData& data);
  virtual void SetBuildableUnlockProgress();
  virtual void CalculateFractureProgress(bool showBuildStep);
  virtual float CalculateBuildProgressForResource(const ResourceConfig& resource) const;
  virtual void SetBuildableAsComplete();
  virtual void BuildProgressUpdated();
  // The player arrived at / left the buildable: the requirement widget shows / hides.
  virtual void EnterVolume();
  virtual void ExitVolume();
  bool DoesPlayerHaveResourcesToGive() const;
  // One giving step; call it as often as you like, the buildable paces itself.
  virtual void TakeResourceFromBackpack(engine::Transform& target, const std::function<void()>& onComplete);
  // `amount` units of `resource` reached the buildable.
  void ResourceArrived(const std::shared_ptr<ResourceConfig>& resource, int amount);

 protected:
  // The count `table` holds for `resource`, or null when it names none.
  static int* CountOf(Table& table, const ResourceConfig* resource);
  // The interface's requirement popup over the buildable, when it offers one and the template
  // gave none.
  void MakeRequirementPopup(bool quests);
  bool _isTakingResource = false;
  float _timeOfLastTakeResourceAttempt = -1e9f;
  float _timeLastTakenResource = -1e9f;
  float _timeStartedTakingResource = 0;
  int _completeCount = 0;
};

class MarketStand : public Buildable {
 public:
  MarketStandData _data;
  void Init(const MarketStandData& data);
};

class GenericBuildable : public Buildable {
 public:
  GenericBuildableData _data;
  const std::optional<std::string>& ID() const { return _data.ID; }
  void Init(const GenericBuildableData& data);
  // Once built, asks for the platform's review (at most once per installation).
  void BuildProgressUpdated() override;
};

}  // namespace Quenzo
