#include "config/ConfigFinder.h"

#include "config/AllAbilitiesConfig.h"
#include "config/AllCardsConfig.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllDamagebleStatesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllItemsConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/AllResourcesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/AnalyticsConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/CharacterAttributeDetailsConfig.h"
#include "config/FlagsConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/HealthBarConfig.h"
#include "config/HitPointUIConfig.h"
#include "config/LoadingScreenConfig.h"
#include "config/MonetizationConfig.h"
#include "config/MultiplicationGateConfig.h"
#include "config/NPCConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/PrefabsConfig.h"
#include "config/UIColorConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

ConfigFinder* ConfigFinder::Instance() {
  if (_loading) return _loading;
  return SingletonConfigAsset<ConfigFinder>::Instance();
}

bool ConfigFinder::NewMetaModeNow() const {
  if (!_gameConfig) {
    engine::Log::Error("[ConfigFinder] No GameConfig assigned, the A/B group cannot be told");
    return false;
  }
  return _gameConfig->NewMetaMode();
}

Quenzo::AllLevelPartsConfig* ConfigFinder::AllLevelPartsConfig() const {
  if (!_gameConfig) return nullptr;
  if (_gameConfig->NewMetaMoreBattlesAB()) return _allLevelPartsConfigNewMetaMoreBattlesAB.get();
  if (_gameConfig->NewMetaMode()) return _allLevelPartsConfigNewMetaMode.get();
  return _allLevelPartsConfigLegacy.get();
}

Quenzo::AllQuestsConfig* ConfigFinder::AllQuestsConfig() const {
  if (!_gameConfig) return nullptr;
  if (_gameConfig->NewMetaAB()) return _allQuestsConfigNewMeta.get();
  if (_gameConfig->NewMetaMoreBattlesAB()) return _allQuestsConfigNewMetaMoreBattles.get();
  return _allQuestsConfigControl.get();
}

Quenzo::AllSkillsConfig* ConfigFinder::AllSkillsConfig() const {
  return NewMetaModeNow() ? _newMetaABAllSkillsConfig.get() : _controlAllSkillsConfig.get();
}

Quenzo::AllDamageablesConfig* ConfigFinder::AllDamageablesConfig() const { return _allDamageablesConfigControl.get(); }

namespace {
// Lets catalogues that look others up while they load reach the root being built.
class LoadingScope {
 public:
  LoadingScope(ConfigFinder*& slot, ConfigFinder* finder) : _slot(slot), _previous(slot) { _slot = finder; }
  ~LoadingScope() { _slot = _previous; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  ConfigFinder*& _slot;
  ConfigFinder* _previous;
};

void GetName(const nlohmann::json& j, const char* key, std::string& out, std::map<std::string, std::string>& names) {
  ConfigJson::Get(j, key, out);
  if (!out.empty()) names[key] = out;
}
}  // namespace

std::shared_ptr<ConfigFinder> ConfigFinder::FromJson(const nlohmann::json& j) {
  auto f = std::make_shared<ConfigFinder>();
  LoadingScope scope(_loading, f.get());
  using ConfigJson::GetRef;
  // Order matters: a catalogue may look up the ones above it while it loads.
  GetRef(j, "_gameConfig", f->_gameConfig);
  if (!f->_gameConfig) engine::Log::Error("[ConfigFinder] The root configuration holds no GameConfig");
  GetRef(j, "_allResourcesConfig", f->_allResourcesConfig);
  GetRef(j, "_allItemsConfig", f->_allItemsConfig);
  GetRef(j, "_allAbilitiesConfig", f->_allAbilitiesConfig);
  GetRef(j, "_allEquipmentConfig", f->_allEquipmentConfig);
  GetRef(j, "_controlAllSkillsConfig", f->_controlAllSkillsConfig);
  GetRef(j, "_newMetaABAllSkillsConfig", f->_newMetaABAllSkillsConfig);
  GetRef(j, "_allSpawnablesConfig", f->_allSpawnablesConfig);
  GetRef(j, "_allDamageablesConfig", f->_allDamageablesConfig);
  GetRef(j, "_allDamageablesConfigBrickProgressionAB", f->_allDamageablesConfigBrickProgressionAB);
  GetRef(j, "_allDamageablesConfigControl", f->_allDamageablesConfigControl);
  GetRef(j, "_allDamagebleStatesConfig", f->_allDamagebleStatesConfig);
  GetRef(j, "_allBrickStacksConfig", f->_allBrickStacksConfig);
  GetRef(j, "_allNPCConfig", f->_allNPCConfig);
  GetRef(j, "_allCardsConfig", f->_allCardsConfig);
  GetRef(j, "_playerConfig", f->_playerConfig);
  GetRef(j, "_playerLoadoutBoosterConfig", f->_playerLoadoutBoosterConfig);
  GetRef(j, "_characterAttributesDetailsConfig", f->_characterAttributesDetailsConfig);

  GetRef(j, "_analyticsConfig", f->_analyticsConfig);
  GetRef(j, "_defaultGraphicsConfig", f->_defaultGraphicsConfig);
  GetRef(j, "_prefabsConfig", f->_prefabsConfig);
  GetRef(j, "_uiColorConfig", f->_uiColorConfig);
  GetRef(j, "_flagsConfig", f->_flagsConfig);
  GetRef(j, "_monetizationConfig", f->_monetizationConfig);
  GetRef(j, "_multiplicationGateConfig", f->_multiplicationGateConfig);
  GetRef(j, "_hitPointUIConfig", f->_hitPointUIConfig);
  GetRef(j, "_healthBarConfig", f->_healthBarConfig);
  GetRef(j, "_loadingScreenConfig", f->_loadingScreenConfig);

  GetRef(j, "_allLevelPartsConfigLegacy", f->_allLevelPartsConfigLegacy);
  GetRef(j, "_allLevelPartsConfigLegacyNewQuest1", f->_allLevelPartsConfigLegacyNewQuest1);
  GetRef(j, "_allLevelPartsConfigBrickProgressionAB", f->_allLevelPartsConfigBrickProgressionAB);
  GetRef(j, "_allLevelPartsConfigReworkMode", f->_allLevelPartsConfigReworkMode);
  GetRef(j, "_allLevelPartsConfigNewMetaMoreBattlesAB", f->_allLevelPartsConfigNewMetaMoreBattlesAB);
  GetRef(j, "_allLevelPartsConfigNewMetaMode", f->_allLevelPartsConfigNewMetaMode);
  GetRef(j, "_allQuestsConfigControl", f->_allQuestsConfigControl);
  GetRef(j, "_allQuestsConfigNewMeta", f->_allQuestsConfigNewMeta);
  GetRef(j, "_allQuestsConfigNewMetaMoreBattles", f->_allQuestsConfigNewMetaMoreBattles);

  auto& names = f->_lazyNames;
  GetName(j, "_storeConfigControl", f->_storeConfigControl, names);
  GetName(j, "_storeConfigNewMeta", f->_storeConfigNewMeta, names);
  GetName(j, "_allCameraConfig", f->_allCameraConfig, names);
  GetName(j, "_cameraConfig", f->_cameraConfig, names);
  GetName(j, "_settingsConfig", f->_settingsConfig, names);
  GetName(j, "_soundConfig", f->_soundConfig, names);
  GetName(j, "_clanConfig", f->_clanConfig, names);
  GetName(j, "_clanBadgesConfig", f->_clanBadgesConfig, names);
  GetName(j, "_pinatasConfig", f->_pinatasConfig, names);
  GetName(j, "_economyConfig", f->_economyConfig, names);
  GetName(j, "_localQuenzoTitleData", f->_localQuenzoTitleData, names);
  GetName(j, "_renderTexturesConfig", f->_renderTexturesConfig, names);
  GetName(j, "_autotileConfig", f->_autotileConfig, names);
  GetName(j, "_wheelOfFortuneConfig", f->_wheelOfFortuneConfig, names);
  GetName(j, "_devilTradeOfferConfig", f->_devilTradeOfferConfig, names);
  return f;
}

}  // namespace Quenzo
