/*
 * Builds the root configuration from JSON and picks which variant of a catalogue the player gets.
 * The static shortcuts fetch the root and ask it for a catalogue, passing null along when there is
 * no root. The choosers question the GameConfig on every call, so a change of group shows at the
 * next access. While the root is being read it is published through _loading, which lets
 * catalogues look up those read before them.
 */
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
#include "config/ConfigMembers.h"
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
#include "config/ResourceConfig.h"
#include "config/UIColorConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

ConfigFinder* ConfigFinder::Instance() {
  // A lookup made during the load is answered from the unfinished root, so it does not ask the
  // singleton for a root that is still being built.
  if (_loading) return _loading;
  return SingletonConfigAsset<ConfigFinder>::Instance();
}

Quenzo::GameConfig* ConfigFinder::Game() {
  auto* root = Instance();
  return root ? root->GameConfig() : nullptr;
}

Quenzo::PlayerConfig* ConfigFinder::Player() {
  auto* root = Instance();
  return root ? root->PlayerConfig() : nullptr;
}

Quenzo::AllResourcesConfig* ConfigFinder::Resources() {
  auto* root = Instance();
  return root ? root->AllResourcesConfig() : nullptr;
}

Quenzo::AllSkillsConfig* ConfigFinder::Skills() {
  auto* root = Instance();
  return root ? root->AllSkillsConfig() : nullptr;
}

Quenzo::AllAbilitiesConfig* ConfigFinder::Abilities() {
  auto* root = Instance();
  return root ? root->AllAbilitiesConfig() : nullptr;
}

Quenzo::AllDamageablesConfig* ConfigFinder::Damageables() {
  auto* root = Instance();
  return root ? root->AllDamageablesConfig() : nullptr;
}

Quenzo::AllCardsConfig* ConfigFinder::Cards() {
  auto* root = Instance();
  return root ? root->AllCardsConfig() : nullptr;
}

bool ConfigFinder::NewMetaModeNow() const {
  // Without a GameConfig the answer is false, so skills and store fall back to their control
  // catalogues, with an error line at each access.
  if (!_gameConfig) {
    engine::Log::Error("[ConfigFinder] No GameConfig assigned, the A/B group cannot be told");
    return false;
  }
  return _gameConfig->NewMetaMode();
}

Quenzo::AllLevelPartsConfig* ConfigFinder::AllLevelPartsConfig() const {
  if (!_gameConfig) return nullptr;
  // The order matters: when both tests are true, the more-battles level parts win over the
  // new-meta ones. Legacy is what remains.
  if (_gameConfig->NewMetaMoreBattlesAB()) return _allLevelPartsConfigNewMetaMoreBattlesAB.get();
  if (_gameConfig->NewMetaMode()) return _allLevelPartsConfigNewMetaMode.get();
  return _allLevelPartsConfigLegacy.get();
}

Quenzo::AllQuestsConfig* ConfigFinder::AllQuestsConfig() const {
  if (!_gameConfig) return nullptr;
  // Here the new-meta test comes first, and the control quests remain for a player in neither
  // group.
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
  // The previous value is kept and put back, not reset to null, so a nested scope would leave the
  // outer root in place. The destructor also runs when reading throws.
  LoadingScope(ConfigFinder*& slot, ConfigFinder* finder) : _slot(slot), _previous(slot) { _slot = finder; }
  ~LoadingScope() { _slot = _previous; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  ConfigFinder*& _slot;
  ConfigFinder* _previous;
};

}  // namespace

std::shared_ptr<ConfigFinder> ConfigFinder::FromJson(const nlohmann::json& j) {
  auto f = std::make_shared<ConfigFinder>();
  // Must stand before the members are read, since their catalogues may call Instance(). The slot
  // holds a plain pointer; f is declared earlier and so outlives the scope.
  LoadingScope scope(_loading, f.get());
  detail::AssetScope reading(ResourceName());
  // Members are read in table order: a catalogue may look up the ones above it while it loads.
  ConfigJson::ReadMembers(j, *f);
  if (!f->_gameConfig) engine::Log::Error("[ConfigFinder] The root configuration holds no GameConfig");
  // The catalogues loaded on first use are the table's plain names.
  Members().ForEach([&](const auto& m) {
    // Catalogues loaded with the root are shared pointers and are skipped by type. An empty name
    // is left out, so the map lists just the catalogues that can be asked for.
    if constexpr (std::is_same_v<std::decay_t<decltype(m.Get(*f))>, std::string>)
      if (!m.Get(*f).empty()) f->_lazyNames[std::string(m.name)] = m.Get(*f);
  });
  return f;
}

}  // namespace Quenzo
