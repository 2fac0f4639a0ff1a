/*
 * Tracks what a buildable still needs and shows its progress through fracture pieces, a complete
 * state and a requirement popup. Two tables count down separately: one when a unit is sent from
 * the backpack, the other when it arrives. Progress and completion follow arrivals, while giving
 * follows what is still unsent, so units in flight are not asked for twice. Init fills the tables
 * from the record and then refreshes the visuals; later each arrival does so through
 * BuildProgressUpdated.
 */
#include "level/objects/Buildable.h"

#include <algorithm>

#include "analytics/PlatformManagers.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/RequirementPopups.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

namespace {

int Sum(const Buildable::Table& table) {
  // Adds in 64 bits and clamps at the end, so large amounts cannot overflow the int result.
  long long total = 0;
  for (const auto& entry : table) total += entry.second;
  return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

}  // namespace

// Matches by the config's address, not by its ID. The pointer goes into the table itself, so use
// it before an entry is added or removed.
int* Buildable::CountOf(Table& table, const ResourceConfig* resource) {
  for (auto& [r, n] : table)
    if (r.get() == resource) return &n;
  return nullptr;
}

int Buildable::RequiredTotal() const { return Sum(_fullRequiredResourceForUnlock); }

// Counts arrived units only: with 10 and 5 required and 4 still missing, this is 15 - 4 = 11.
int Buildable::AquiredTotal() const { return RequiredTotal() - Sum(_remainingResourcesNeeded); }

float Buildable::BuildProgress() const {
  // Must come before the total is looked at: a buildable that requires nothing has a total of 0
  // and still counts as built.
  if (_remainingResourcesNeeded.empty()) return 1;
  const int required = RequiredTotal();
  // Nothing known to be required: no progress to show, rather than a division by zero.
  if (required <= 0) return 0;
  return std::clamp(static_cast<float>(AquiredTotal()) / static_cast<float>(required), 0.0f, 1.0f);
}

bool Buildable::IsBuilt() const { return _remainingResourcesNeeded.empty() || BuildProgress() >= 1; }

engine::Transform& Buildable::LastBuiltFractureTransform() const {
  if (auto* t = _lastBuiltFractureTransform.Get()) return *t;
  return transform();
}

void Buildable::Init(const BuildableData& data) {
  if (data.BuildableIsBuilt) {
    // An empty missing table is what makes IsBuilt() true.
    _remainingResourcesNeeded.clear();
    _remainingResourcesActual.clear();
    SetBuildableAsComplete();
    return;
  }
  const bool hasFull = data.FullRequiredResourceForUnlock && !data.FullRequiredResourceForUnlock->empty();
  const bool hasQuests = data.QuestIDsRequiredForUnlock && !data.QuestIDsRequiredForUnlock->empty();
  if (!hasFull && !hasQuests) {
    _fullRequiredResourceForUnlock.clear();
    _remainingResourcesNeeded.clear();
    _remainingResourcesActual.clear();
    SetBuildableAsComplete();
    return;
  }
  auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  // Gives null for each ID when there is no config, so those entries are left out of the tables.
  auto resolve = [&](const std::string& id) { return spawnables ? spawnables->GetResourceFromID(id) : nullptr; };
  _fullRequiredResourceForUnlock.clear();
  if (data.FullRequiredResourceForUnlock)
    for (const auto& [id, amount] : *data.FullRequiredResourceForUnlock)
      if (auto resource = resolve(id)) {
        // A resource named twice is asked for once, with both amounts.
        if (int* have = CountOf(_fullRequiredResourceForUnlock, resource.get()))
          *have += amount;
        else
          _fullRequiredResourceForUnlock.emplace_back(resource, amount);
      }
  _remainingResourcesNeeded.clear();
  for (const auto& [id, amount] : data.RemainingResourceForUnlock.entries)
    if (auto resource = resolve(id))
      if (amount > 0 && !CountOf(_remainingResourcesNeeded, resource.get()))
        _remainingResourcesNeeded.emplace_back(resource, amount);
  // Nothing is in flight at set-up, so unsent and not yet arrived start out equal.
  _remainingResourcesActual = _remainingResourcesNeeded;

  // What is still missing must be part of what is required, and no more of it. A resource
  // that was fully delivered before the save has simply dropped out of the missing table.
  bool consistent = !_remainingResourcesNeeded.empty();
  for (const auto& [resource, amount] : _remainingResourcesNeeded) {
    const int* full = CountOf(_fullRequiredResourceForUnlock, resource.get());
    if (!full || amount > *full) consistent = false;
  }
  if (!consistent) {
    engine::Log::Error(
        "Unable to find matching required resource configs or required amounts don't match.. unlocking gate");
    _fullRequiredResourceForUnlock.clear();
  }
  // What is asked for shows from the set-up on.
  if (consistent) {
    MakeRequirementPopup(false);
    if (RequirementUIBase* ui = _requirementUI.Get())
      ui->Show(_remainingResourcesNeeded, _fullRequiredResourceForUnlock);
  }
  SetBuildableUnlockProgress();
}

void Buildable::MakeRequirementPopup(bool quests) {
  // A popup from the template or from an earlier call is kept, so a repeated Init adds no second
  // anchor.
  if (_requirementUI) return;
  auto* popups = Service<RequirementPopups>::Get();
  if (!popups) return;
  auto* anchor = engine::GameObject::Create("RequirementPopupAnchor", &transform());
  anchor->transform().SetLocalPosition({0, cRequirementPopupHeight, 0});
  _requirementUI = popups->MakeRequirementPopup(anchor->transform(), quests);
}

void Buildable::SetBuildableUnlockProgress() {
  // Everything is hidden first because CalculateFractureProgress only turns pieces on; pieces from
  // an earlier state would otherwise stay visible.
  for (auto& list : _buildableFracturesPerResourceRequired)
    for (auto& piece : list)
      if (auto* go = piece.Get()) go->SetActive(false);
  if (auto* complete = _buildableCompleteState.Get()) complete->SetActive(false);
  if (IsBuilt())
    SetBuildableAsComplete();
  else
    CalculateFractureProgress(false);
}

// The delivered share of one resource: 10 required with 4 missing gives 0.6. A resource that is
// not required gives 0; one that is required but gone from the missing table has fully arrived and
// gives 1.
float Buildable::CalculateBuildProgressForResource(const ResourceConfig& resource) const {
  int required = 0;
  for (const auto& [r, n] : _fullRequiredResourceForUnlock)
    if (r.get() == &resource) required = n;
  if (required < 1) return 0;
  for (const auto& [r, n] : _remainingResourcesNeeded)
    if (r.get() == &resource) return static_cast<float>(std::abs(n - required)) / static_cast<float>(required);
  return 1;
}

void Buildable::CalculateFractureProgress(bool /*showBuildStep*/) {
  if (_buildableFracturesPerResourceRequired.empty()) return;
  // Piece lists pair with requirement entries by index, so their order must match; the loop stops
  // at the shorter of the two.
  for (std::size_t i = 0;
       i < _fullRequiredResourceForUnlock.size() && i < _buildableFracturesPerResourceRequired.size(); ++i) {
    const auto& resource = _fullRequiredResourceForUnlock[i].first;
    if (!resource) continue;
    const float p = CalculateBuildProgressForResource(*resource);
    auto& pieces = _buildableFracturesPerResourceRequired[i];
    // Half delivered with 5 pieces gives floor(2.5) = 2, which shows the pieces with sibling index
    // 0 to 2.
    const int shown = static_cast<int>(std::floor(p * static_cast<float>(pieces.size())));
    for (auto& ref : pieces) {
      engine::GameObject* piece = ref.Get();
      // Without the p <= 0 test the piece at sibling index 0 would show before anything is
      // delivered. Skipping active pieces means the last built transform moves only when a new
      // piece appears.
      if (!piece || p <= 0 || piece->activeSelf()) continue;
      if (shown >= piece->transform().GetSiblingIndex()) {
        piece->SetActive(true);
        _lastBuiltFractureTransform = &piece->transform();
      }
    }
  }
}

void Buildable::SetBuildableAsComplete() {
  if (RequirementUIBase* ui = _requirementUI.Get()) ui->Hide();
  for (auto& list : _buildableFracturesPerResourceRequired)
    for (auto& piece : list)
      if (auto* go = piece.Get()) go->SetActive(false);
  if (auto* complete = _buildableCompleteState.Get()) complete->SetActive(true);
  // Counts calls, not buildables: each further call on a finished one raises it again.
  ++_completeCount;
}

void Buildable::BuildProgressUpdated() {
  if (IsBuilt())
    SetBuildableAsComplete();
  else
    CalculateFractureProgress(true);
}

// The base widget just switches its object on and off and ignores the tables; derived widgets draw
// the amounts.
void RequirementUIBase::Show(const Table& /*remaining*/, const Table& /*full*/) { gameObject().SetActive(true); }

void RequirementUIBase::UpdateRequiredResourceValues(const Table& /*remaining*/, const Table& /*full*/) {}

void RequirementUIBase::Hide() { gameObject().SetActive(false); }

void Buildable::EnterVolume() {
  if (RequirementUIBase* ui = _requirementUI.Get()) ui->Show(_remainingResourcesNeeded, _fullRequiredResourceForUnlock);
}

void Buildable::ExitVolume() {
  if (RequirementUIBase* ui = _requirementUI.Get()) ui->Hide();
}

bool Buildable::DoesPlayerHaveResourcesToGive() const {
  auto* bag = Service<PlayerResources>::Get();
  if (!bag) return false;
  for (const auto& [resource, count] : _remainingResourcesActual)
    if (resource && bag->OwnsResourceType(*resource)) return true;
  return false;
}

void Buildable::TakeResourceFromBackpack(engine::Transform& target, const std::function<void()>& onComplete) {
  const float now = engine::Time::time();
  if (IsBuilt()) {
    _isTakingResource = false;
    return;
  }
  // A gap of more than 0.1 s between calls counts as letting go, so the time of continuous giving
  // starts again from zero.
  if (now - _timeOfLastTakeResourceAttempt > 0.1f) _isTakingResource = false;
  _timeOfLastTakeResourceAttempt = now;
  if (!DoesPlayerHaveResourcesToGive()) {
    _isTakingResource = false;
    return;
  }
  if (!_isTakingResource) _timeStartedTakingResource = now;
  _isTakingResource = true;
  auto* finder = ConfigFinder::Instance();
  const GameConfig* config = finder ? finder->GameConfig() : nullptr;
  const float minDelay = config ? config->ResourceGivingSpeedMinDelay : 0.1f;
  const float increase = config ? config->ResourceGivingSpeedIncrease : 0.2f;
  // Giving speeds up the longer it lasts. With the fallback values, a delay of 0.5 after half a
  // second becomes 0.5 - 0.5 * 0.2 = 0.4, and never less than 0.1. The result is stored, so the
  // next call subtracts from the shortened delay.
  _takeResourceDelay = std::max(minDelay, _takeResourceDelay - (now - _timeStartedTakingResource) * increase);
  if (now - _timeLastTakenResource <= _takeResourceDelay) return;
  auto* dropper = Service<Dropper>::Get();
  if (!dropper) return;
  // Walks a copy, so a change to the live table during the give call cannot invalidate the loop.
  // Each pass offers one unit of each resource still owed.
  const Table owed = _remainingResourcesActual;
  for (const auto& owedEntry : owed) {
    const std::shared_ptr<ResourceConfig> resource = owedEntry.first;
    if (owedEntry.second <= 0 || !resource) continue;
    // The units may arrive after the buildable has gone; then neither the arrival nor onComplete
    // runs.
    engine::Ref<Buildable> self = this;
    const int sent =
        dropper->GiveAmountOfResourceToTarget(resource, target, 1, [self, resource, onComplete](int amount) {
          if (Buildable* b = self.Get()) {
            b->ResourceArrived(resource, amount);
            if (onComplete) onComplete();
          }
        });
    // Looked up afresh in the live table, and lowered only by what the dropper reports as sent, so
    // a unit it could not send stays owed.
    if (int* left = CountOf(_remainingResourcesActual, resource.get())) *left -= sent;
  }
  _timeLastTakenResource = now;
}

void Buildable::ResourceArrived(const std::shared_ptr<ResourceConfig>& resource, int amount) {
  for (auto it = _remainingResourcesNeeded.begin(); it != _remainingResourcesNeeded.end(); ++it)
    if (it->first == resource) {
      it->second -= amount;
      // Erasing invalidates the iterator, so the loop must end right after. When 1 is missing and
      // 1 arrives, the entry goes, and if it was the last one the buildable is built.
      if (it->second <= 0) _remainingResourcesNeeded.erase(it);
      break;
    }
  // The popup counts each arrival; once built, the buildable hides it.
  if (RequirementUIBase* ui = _requirementUI.Get(); ui && !IsBuilt())
    ui->UpdateRequiredResourceValues(_remainingResourcesNeeded, _fullRequiredResourceForUnlock);
  // Runs after the table is updated, since it decides between complete and partial visuals from
  // it.
  BuildProgressUpdated();
}

void MarketStand::Init(const MarketStandData& data) {
  _data = data;
  // Takes a different record type, so this hides the base Init instead of overriding it; the
  // qualified call always runs the base set-up.
  Buildable::Init(data);
  transform().SetLocalPosition(data.Position);
  transform().SetLocalEulerAngles(data.Rotation);
}

void GenericBuildable::Init(const GenericBuildableData& data) {
  // Stored before the set-up, so an overriding Init can already read it.
  _data = data;
  // Through the virtual set-up, so a kind that counts its requirement otherwise does so.
  Buildable& kind = *this;
  kind.Init(static_cast<const BuildableData&>(data));
}

void GenericBuildable::BuildProgressUpdated() {
  Buildable::BuildProgressUpdated();
  // Reached through arrivals only: Init completes a finished buildable directly, so loading one
  // does not ask for a review.
  if (!IsBuilt()) return;
  if (auto* review = Service<Analytics::ReviewManager>::Get()) review->ShowNativateReviewPopup();
}

}  // namespace Quenzo
