#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/LevelPartTypes.h"

namespace Quenzo {

class LevelPartConfig;

// The catalogue of level parts. Init sorts the usable parts into one list per kind and
// sums their appearance weights, so generation can draw a part of a kind by weight.
class AllLevelPartsConfig : public ConfigAsset {
 public:
  using PartList = std::vector<std::shared_ptr<LevelPartConfig>>;

  std::shared_ptr<LevelPartConfig> BlankPart;
  std::shared_ptr<LevelPartConfig> MiniBossCutsceneTriggerPart;
  PartList AllParts;

  // Filled by Init.
  PartList PathParts;
  PartList BattleParts;
  PartList LevelBeginParts;
  PartList LevelEndParts;
  PartList SkillChestParts;
  PartList EquipmentChestParts;
  PartList SkillUpgradeParts;
  PartList StoreParts;
  PartList HealthFountainParts;
  PartList SideRewardParts;
  PartList GateParts;
  PartList Placeholder4x4Parts;
  PartList RiverCrossingParts;
  PartList BossRiverCrossingParts;
  PartList BossBattles;
  PartList LevelEndBossGate;
  PartList MsMammetParts;
  PartList GiftBoxParts;
  PartList WheelOfFortuneParts;
  PartList AbilityAngelParts;
  PartList TradeOfferParts;
  PartList SkillShopParts;
  PartList CheckpointParts;
  PartList MsMammetAttackParts;
  PartList CastleWallParts;
  PartList MiniBossBattleParts;
  std::map<LevelPartType, float> _appearWeightsForType;

  // Rebuilds the per-kind lists and weights. Every enabled part is parsed; a part whose
  // JSON does not parse is logged by name and left out, and the rest still load.
  void Init();
  void CalculateTotalWeights();

  // The list of the kind; null for None, BossBattle, CastleWall and unknown kinds.
  const PartList* GetLevelPartConfigList(LevelPartType kind) const;
  float GetTotalWeightForType(LevelPartType kind) const;
  float GetPercentChanceOfPartAppearing(const LevelPartConfig& part);

  std::shared_ptr<LevelPartConfig> GetPartFromUniqueID(const std::string& uniqueID) const;
  std::shared_ptr<LevelPartConfig> GetPartFromHash(const std::string& hash) const;
  // Silent when nothing matches.
  std::shared_ptr<LevelPartConfig> FindPartWithSectionHash(const std::string& hash) const;

  void AddPartConfig(const std::shared_ptr<LevelPartConfig>& part);
  void RemovePartConfig(const LevelPartConfig* part);
  void RemoveNULLParts();

  static std::shared_ptr<AllLevelPartsConfig> FromJson(const nlohmann::json& j);

 private:
  // The per-kind list of a kind, the one Init fills (BossBattle and CastleWall included).
  PartList* ListForKind(LevelPartType kind);
  // The per-kind lists in declaration order.
  std::vector<PartList*> KindLists();

 public:
  static constexpr auto Members() {
    return MemberTable(Field("BlankPart", &AllLevelPartsConfig::BlankPart),
                       Field("MiniBossCutsceneTriggerPart", &AllLevelPartsConfig::MiniBossCutsceneTriggerPart),
                       Field("AllParts", &AllLevelPartsConfig::AllParts));
  }
};

}  // namespace Quenzo
