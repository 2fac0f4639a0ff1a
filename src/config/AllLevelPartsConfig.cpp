/*
 * Sorts the parts of AllParts into one list per kind and sums the appear weights of each kind for
 * chance queries. Init rebuilds the lists and then the sums, so after AddPartConfig or
 * RemovePartConfig, which edit only AllParts, both are out of date until Init runs again. The id
 * and hash lookups search AllParts directly and can also return parts that Init left out of the
 * lists.
 */
#include "config/AllLevelPartsConfig.h"

#include <algorithm>

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Quenzo {

// The one mapping from kind to list, shared by sorting, weighing and lookup. The pointer refers to
// a member of this object; a kind without a list gives null.
AllLevelPartsConfig::PartList* AllLevelPartsConfig::ListForKind(LevelPartType kind) {
  switch (kind) {
    case LevelPartType::Path:
      return &PathParts;
    case LevelPartType::Battle:
      return &BattleParts;
    case LevelPartType::LevelBegin:
      return &LevelBeginParts;
    case LevelPartType::LevelEnd:
      return &LevelEndParts;
    case LevelPartType::SkillChest:
      return &SkillChestParts;
    case LevelPartType::EquipmentChest:
      return &EquipmentChestParts;
    case LevelPartType::SkillUpgrade:
      return &SkillUpgradeParts;
    case LevelPartType::Store:
      return &StoreParts;
    case LevelPartType::HealthFountain:
      return &HealthFountainParts;
    case LevelPartType::SideReward:
      return &SideRewardParts;
    case LevelPartType::Gate:
      return &GateParts;
    case LevelPartType::Placeholder4x4:
      return &Placeholder4x4Parts;
    case LevelPartType::RiverCrossing:
      return &RiverCrossingParts;
    case LevelPartType::LongBridge:
      return &BossRiverCrossingParts;
    case LevelPartType::BossBattle:
      return &BossBattles;
    case LevelPartType::LevelEndBossGate:
      return &LevelEndBossGate;
    case LevelPartType::MsMammet:
      return &MsMammetParts;
    case LevelPartType::GiftBox:
      return &GiftBoxParts;
    case LevelPartType::WheelOfFortune:
      return &WheelOfFortuneParts;
    case LevelPartType::AbilityAngel:
      return &AbilityAngelParts;
    case LevelPartType::TradeOffer:
      return &TradeOfferParts;
    case LevelPartType::SkillShop:
      return &SkillShopParts;
    case LevelPartType::Checkpoint:
      return &CheckpointParts;
    case LevelPartType::MsMammetAttack:
      return &MsMammetAttackParts;
    case LevelPartType::CastleWall:
      return &CastleWallParts;
    case LevelPartType::MiniBossBattle:
      return &MiniBossBattleParts;
    default:
      return nullptr;
  }
}

std::vector<AllLevelPartsConfig::PartList*> AllLevelPartsConfig::KindLists() {
  std::vector<PartList*> lists;
  // Walks the enum by number, so each value from Path to MiniBossBattle needs a case in
  // ListForKind: Init and CalculateTotalWeights dereference the results without a null check. A
  // kind added outside this range would be neither cleared nor weighed.
  for (int kind = static_cast<int>(LevelPartType::Path); kind <= static_cast<int>(LevelPartType::MiniBossBattle);
       ++kind)
    lists.push_back(ListForKind(static_cast<LevelPartType>(kind)));
  return lists;
}

void AllLevelPartsConfig::Init() {
  for (auto* list : KindLists()) *list = PartList();
  for (const auto& part : AllParts) {
    // Disabled parts are skipped before their JSON is read, whereas parts that merely cannot
    // appear are dropped after it and so keep their loaded Data.
    if (!part || part->Disabled) continue;
    // One bad part must not stop the boot: it is reported and left out of every list.
    try {
      part->LoadDataFromJSON();
    } catch (const std::exception& e) {
      // Drops whatever an interrupted read may have left, so the part does not carry half-loaded
      // data.
      part->Data.reset();
      engine::Log::Error("[AllLevelPartsConfig] LevelPartConfig '" + part->name() + "' has JSON that cannot be read, " +
                         "left out: " + e.what());
      continue;
    }
    if (!part->CanAppear || part->Type == LevelPartType::None) continue;
    if (auto* list = ListForKind(part->Type))
      list->push_back(part);
    else
      engine::Log::Error("Nothing to handle the LevelPartConfig '" + part->name() + "' found with the type '" +
                         EnumName(part->Type) + "'");
  }
  // Must follow the sorting, because the sums are taken over the freshly filled lists.
  CalculateTotalWeights();
}

void AllLevelPartsConfig::CalculateTotalWeights() {
  _appearWeightsForType.clear();
  // AllParts goes first so that a kind's own list, weighed later, overwrites its sum. If AllParts
  // holds only Battle parts weighing 2, 3 and a disabled 5, it gives 10, then BattleParts replaces
  // that with 5.
  std::vector<const PartList*> lists{&AllParts};
  for (auto* list : KindLists()) lists.push_back(list);
  for (const auto* list : lists) {
    auto first = std::find_if(list->begin(), list->end(), [](const auto& p) { return p != nullptr; });
    if (first == list->end()) continue;
    LevelPartType kind = (*first)->Type;
    bool sameKind = std::all_of(list->begin(), list->end(), [kind](const auto& p) { return !p || p->Type == kind; });
    // A list of mixed kinds has no single key to store a sum under, so it is passed over; AllParts
    // usually ends here.
    if (!sameKind) continue;
    float sum = 0;
    for (const auto& p : *list)
      if (p) sum += p->AppearWeight;
    _appearWeightsForType[kind] = sum;
  }
}

const AllLevelPartsConfig::PartList* AllLevelPartsConfig::GetLevelPartConfigList(LevelPartType kind) const {
  // These two kinds have lists, but they are withheld here, so callers must handle null for them
  // as well as for unknown kinds.
  if (kind == LevelPartType::BossBattle || kind == LevelPartType::CastleWall) return nullptr;
  // The cast only reuses the switch; nothing is modified and the list is returned as const.
  return const_cast<AllLevelPartsConfig*>(this)->ListForKind(kind);
}

float AllLevelPartsConfig::GetTotalWeightForType(LevelPartType kind) const {
  auto it = _appearWeightsForType.find(kind);
  return it == _appearWeightsForType.end() ? 0.0f : it->second;
}

float AllLevelPartsConfig::GetPercentChanceOfPartAppearing(const LevelPartConfig& part) {
  // Outside play the lists and sums are rebuilt on each call, so edited weights count at once.
  // During play the sums of the last Init are used.
  if (!engine::Application::isPlaying()) Init();
  if (part.Type == LevelPartType::None) return 0;
  float total = GetTotalWeightForType(part.Type);
  // Covers kinds with no stored sum and avoids dividing by zero. Otherwise a weight of 2 in a
  // total of 8 gives 25.
  if (total <= 0) return 0;
  return part.AppearWeight / total * 100.0f;
}

std::shared_ptr<LevelPartConfig> AllLevelPartsConfig::GetPartFromUniqueID(const std::string& uniqueID) const {
  for (const auto& part : AllParts) {
    if (!part) {
      engine::Log::Error("NULL LevelPartConfig was found in the AllParts list");
      continue;
    }
    if (part->UniqueID == uniqueID) return part;
  }
  engine::Log::Error("Could not find a part with uniqueID '" + uniqueID + "'");
  return nullptr;
}

std::shared_ptr<LevelPartConfig> AllLevelPartsConfig::GetPartFromHash(const std::string& hash) const {
  if (hash.empty()) {
    engine::Log::Error("Empty hash passed into GetPartFromHash");
    return nullptr;
  }
  for (const auto& part : AllParts)
    if (part && part->Hash == hash) return part;
  engine::Log::Error("Could not find a part with hash '" + hash + "'");
  return nullptr;
}

// Unlike the two lookups above, a miss is not logged, so callers can use this to test whether a
// section is known.
std::shared_ptr<LevelPartConfig> AllLevelPartsConfig::FindPartWithSectionHash(const std::string& hash) const {
  for (const auto& part : AllParts)
    if (part && part->SectionHash == hash) return part;
  return nullptr;
}

void AllLevelPartsConfig::AddPartConfig(const std::shared_ptr<LevelPartConfig>& part) {
  // Duplicates are recognised by pointer, not by UniqueID, so two separate records with the same
  // id can both be added.
  if (part && std::find(AllParts.begin(), AllParts.end(), part) == AllParts.end()) {
    AllParts.push_back(part);
    engine::Log::Info("Added level part with ID: " + part->UniqueID);
  }
  RemoveNULLParts();
}

void AllLevelPartsConfig::RemovePartConfig(const LevelPartConfig* part) {
  // The test on `part` keeps a null argument from matching a null entry, whose UniqueID would then
  // be read below.
  auto it = std::find_if(AllParts.begin(), AllParts.end(), [part](const auto& p) { return part && p.get() == part; });
  if (it != AllParts.end()) {
    // The id is copied first because erasing may release the last reference to the part.
    std::string id = (*it)->UniqueID;
    AllParts.erase(it);
    engine::Log::Info("Removed level part with ID: " + id);
  } else {
    engine::Log::Error("Level part mot found AllLevelPartsConfig");
  }
  RemoveNULLParts();
}

void AllLevelPartsConfig::RemoveNULLParts() {
  // Runs from the back so that an erase shifts only entries already visited. With three entries, i
  // takes 2, 1 and 0, and the unsigned index is tested before it is lowered.
  for (size_t i = AllParts.size(); i-- > 0;) {
    if (AllParts[i]) continue;
    engine::Log::Info("Found Level Part which is Null. Removing from all parts config");
    AllParts.erase(AllParts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::shared_ptr<AllLevelPartsConfig> AllLevelPartsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllLevelPartsConfig>(j);
}

}  // namespace Quenzo
