#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ShaderProperties.h"
#include "level/generation/GenerationSettings.h"
#include "level/sections/LevelPartData.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AllLevelPartsConfig;
class LevelCache;
class ItemSelectionChest;
class LevelGate;
class LevelSection;
class PlayerStart;
class SkillUpgradeTrader;
class LevelTextures;
class QuestConfig;
struct QuestLevelData;

// One generated quest level while it is played: its sections in build order, its bounds,
// cache and textures, and the questions the game asks about it. Reused for every level.
class Level : public engine::Component {
 public:
  int EnviromentOffset = 20;
  bool _showWalkableArea = false;
  bool _showBounds = true;

  engine::Ref<LevelCache> _levelAreaCache;
  engine::Ref<LevelTextures> _levelTextures;
  std::vector<engine::Ref<LevelSection>> _levelSections;
  engine::Ref<LevelSection> _activeLevelSection;
  engine::BoundsInt _bounds;
  engine::BoundsInt _enviromentBounds;
  // A copy of the quest's entry; empty ID until Init is given one.
  std::shared_ptr<const Quenzo::QuestLevelData> _questLevelData;
  std::shared_ptr<QuestConfig> _questConfig;
  int _levelInQuestNumber = 0;
  engine::Plane _groundPlane;
  std::string _groundMaterial;
  std::string _surfaceMaterial;
  std::string _surfaceEdgeMaterial;
  std::string partsHash;
  std::string randHash;
  // Battle sections won before this build (from the level snapshot), by section name.
  std::vector<std::string> _completedBattles;
  // The catalogue the part configurations are looked up in; null: the root's.
  std::shared_ptr<AllLevelPartsConfig> _partsCatalogue;
  // What SetupMaterials published: the shader globals of the level, and the textures set
  // on the ground, surface and surface-edge materials, by material name.
  engine::ShaderProperties _shaderGlobals;
  engine::ShaderProperties::Map<std::shared_ptr<engine::Texture>> _materialAOTextures;

  // ---- set-up and construction
  void Init(std::shared_ptr<QuestConfig> questConfig, const Quenzo::QuestLevelData* questLevelData,
            int levelInQuestNumber);
  void SetHashes(const std::string& generatedPartsHash, const std::string& generatedRandHash);
  void SetCompletedBattles(std::vector<std::string> sectionNames) { _completedBattles = std::move(sectionNames); }
  void CreateLevelSectionsFromParts(const std::vector<LevelPartData>& levelPartDatas,
                                    const GenerationSettings& generationSettings);
  LevelSection* CreateSection(const std::shared_ptr<LevelSectionData>& data);
  void CalculateAllBounds();
  void CalculateEnviromentBounds();
  void SetupMaterials();
  void ActivateLevelSectionsAimingTrigger();
  // Each section's graph made and joined to the next sections', the previous level's removed.
  engine::Routine ActivateLevelSectionsPathfinding();
  // The same at once, for a level built in one call outside play.
  void ActivateLevelSectionsPathfindingNow();
  engine::Routine RefreshEntireEnviromentRoutine();
  void ClearAll();
  void ClearEnviroment();
  void FindSections();
  void FindEverythingInAllSections();
  void FindLowestAndHighestSections();

  // ---- queries (first match in section order)
  const std::vector<engine::Ref<LevelSection>>& LevelSections() const { return _levelSections; }
  LevelSection* ActiveLevelSection() const { return _activeLevelSection.Get(); }
  const engine::BoundsInt& Bounds() const { return _bounds; }
  const engine::BoundsInt& EnviromentBounds() const { return _enviromentBounds; }
  const engine::Plane& GroundPlane() const { return _groundPlane; }
  const std::shared_ptr<QuestConfig>& GetQuestConfig() const { return _questConfig; }
  const Quenzo::QuestLevelData* GetQuestLevelData() const { return _questLevelData.get(); }
  int LevelInQuestNumber() const { return _levelInQuestNumber; }
  const std::string& PartsHash() const { return partsHash; }
  const std::string& RandHash() const { return randHash; }
  LevelCache* LevelAreaCache() const { return _levelAreaCache.Get(); }
  LevelTextures* GetLevelTextures() const { return _levelTextures.Get(); }
  int TotalSections() const { return static_cast<int>(_levelSections.size()); }
  std::string LevelID() const;
  LevelSection* GetLevelSectionFromID(const std::string& id) const;
  LevelSection* GetLevelSectionFromWorldPosition(engine::Vector3 point) const;
  LevelSection* GetLevelSectionFromWorldCell(engine::Vector3Int cell) const;
  LevelSection* GetLowestSection() const;
  int GetTotalBattles() const;
  LevelSection* GetSectionForBattle(int battleIndex) const;
  LevelSection* GetClosestLevelSectionWithEnemies(const engine::Transform& transform) const;
  LevelGate* LocateEntranceTeleportGate() const;
  LevelGate* LocateExitTeleportGate() const;
  LevelGate* LocateCheckpointTeleportGate() const;
  ItemSelectionChest* GetItemSelectionChest() const;
  SkillUpgradeTrader* GetSkillUpgradeTrader() const;
  PlayerStart* GetPositionMarkerFromID(const std::string& id) const;
  bool IsWorldCellOpen(int worldX, int worldZ, bool useTexture) const;
  int GetWorldCellType(int worldX, int worldZ, bool useCache) const;
  bool GetIsRemoveable(int worldX, int worldZ) const;
  bool IsWorldCellInsideSection(int worldX, int worldZ, bool useTexture) const;
  static int PixelToWorldCellType(float value);
  static float WorldCellTypeToPixel(int type);

  // ---- state changes
  void SetLevelSectionAsActive(LevelSection* section);
  void SectionBattleComplete(LevelSection* section);
  // Opens the exit gate's doors over 2 s once every battle section is won.
  void CheckOpenExitGateDoor();

 private:
  std::vector<LevelGate*> GatesOf(const LevelSection& section) const;
};

}  // namespace Quenzo
