/*
 * Holds the root of all game configuration and hands out its catalogues as plain pointers that the
 * root owns. Most catalogues are shared pointers filled while the root is read; the others are
 * kept as resource names and loaded by Lazy() on first access, then cached for as long as the root
 * lives. The member table ties the two together: it sets the reading order, and its string fields
 * are the lazy names. Accessors for catalogues with variants choose again on every call, so
 * callers should fetch a catalogue when they need it and not store the pointer.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigAssets.h"
#include "config/ConfigRecord.h"
#include "foundation/SingletonConfigAsset.h"

namespace Quenzo {

// Forward declarations are enough here, because the accessors only pass pointers on and a
// shared_ptr member may hold an incomplete type. Code that looks inside a catalogue has to include
// that catalogue's own header.
class AllAbilitiesConfig;
class AllCardsConfig;
class AllDamageablesConfig;
class AllDamagebleStatesConfig;
class AllEquipmentConfig;
class AllItemsConfig;
class AllLevelPartsConfig;
class AllNPCConfig;
class AllQuestsConfig;
class AllResourcesConfig;
class AllSkillsConfig;
class AllSpawnablesConfig;
class AnalyticsConfig;
class BrickStacksConfig;
class CharacterAttributeDetailsConfig;
class FlagsConfig;
class GameConfig;
class GraphicsConfig;
class HealthBarConfig;
class HitPointUIConfig;
class LoadingScreenConfig;
class MonetizationConfig;
class MultiplicationGateConfig;
class PlayerConfig;
class PlayerLoadoutBoosterConfig;
class PrefabsConfig;
class UIColorConfig;

// Catalogues of game areas not built yet: the root holds their resource names and
// loads them on first access (the caller includes the type).
class AllCameraConfigs;
class AutotileConfig;
class CameraConfig;
class ClanBadgesConfig;
class ClanConfig;
class DevilTradeOfferConfig;
class EconomyConfig;
class LocalQuenzoTitleData;
class PinatasConfig;
class RenderTexturesConfig;
class SettingsConfig;
class SoundConfig;
class StoreConfig;
class WheelOfFortuneConfig;

// The root configuration: one asset ("ConfigFinder") that reaches every catalogue. The
// catalogues with A/B variants are chosen by the player's group on every access.
class ConfigFinder : public SingletonConfigAsset<ConfigFinder>, public ConfigAsset {
 public:
  // The loaded root. While the root itself is being loaded, the root under construction,
  // so catalogues that look others up as they load find the ones loaded before them.
  static ConfigFinder* Instance();

  // The catalogues the root hands out at this moment (the A/B variant chosen now); null
  // when there is no root or it lacks the catalogue. Asked at each use, never kept.
  static Quenzo::GameConfig* Game();
  // These shortcuts go through Instance(), so during the root's own load they see it half filled:
  // a catalogue lower in the member table is still null.
  static Quenzo::PlayerConfig* Player();
  static Quenzo::AllResourcesConfig* Resources();
  // Follows new-meta mode, so two calls can return different catalogues if the mode changes
  // between them.
  static Quenzo::AllSkillsConfig* Skills();
  static Quenzo::AllAbilitiesConfig* Abilities();
  static Quenzo::AllDamageablesConfig* Damageables();
  static Quenzo::AllCardsConfig* Cards();

  // Chosen by the A/B group; null without a GameConfig.
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfig() const;
  // Falls back to the control quests for a player in neither new-meta group, where the level parts
  // fall back to the legacy set.
  Quenzo::AllQuestsConfig* AllQuestsConfig() const;
  // Chosen by new-meta mode.
  Quenzo::AllSkillsConfig* AllSkillsConfig() const;
  // The control catalogue in every group.
  Quenzo::AllDamageablesConfig* AllDamageablesConfig() const;

  // The accessors from here to the quest ones name one fixed variant and ignore the player's
  // group. Use them when a certain variant is wanted, and AllLevelPartsConfig() or
  // AllQuestsConfig() for the one the player should get.
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfigLegacy() const { return _allLevelPartsConfigLegacy.get(); }
  // AllLevelPartsConfig() does not choose this variant, nor the brick-progression and rework ones
  // below, so these accessors are the way to reach them.
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfigLegacyNewQuest1() const {
    return _allLevelPartsConfigLegacyNewQuest1.get();
  }
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfigBrickProgressionAB() const {
    return _allLevelPartsConfigBrickProgressionAB.get();
  }
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfigReworkMode() const { return _allLevelPartsConfigReworkMode.get(); }
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfigNewMetaMoreBattlesAB() const {
    return _allLevelPartsConfigNewMetaMoreBattlesAB.get();
  }
  Quenzo::AllLevelPartsConfig* AllLevelPartsConfigNewMetaMode() const { return _allLevelPartsConfigNewMetaMode.get(); }
  Quenzo::AllQuestsConfig* AllQuestsConfigControl() const { return _allQuestsConfigControl.get(); }
  Quenzo::AllQuestsConfig* AllQuestsConfigNewMeta() const { return _allQuestsConfigNewMeta.get(); }
  Quenzo::AllQuestsConfig* AllQuestsConfigNewMetaMoreBattles() const {
    return _allQuestsConfigNewMetaMoreBattles.get();
  }

  // Inside this class the name GameConfig means the accessor, which hides the class of that name;
  // the Quenzo:: prefix is what reaches the type. The same holds for the accessors below that
  // share their type's name. The pointer is null when the root holds no such catalogue.
  Quenzo::GameConfig* GameConfig() const { return _gameConfig.get(); }
  Quenzo::AnalyticsConfig* AnalyticsConfig() const { return _analyticsConfig.get(); }
  Quenzo::GraphicsConfig* DefaultGraphicsConfig() const { return _defaultGraphicsConfig.get(); }
  Quenzo::PlayerConfig* PlayerConfig() const { return _playerConfig.get(); }
  Quenzo::PrefabsConfig* PrefabsConfig() const { return _prefabsConfig.get(); }
  Quenzo::UIColorConfig* UIColorConfig() const { return _uiColorConfig.get(); }
  Quenzo::FlagsConfig* FlagsConfig() const { return _flagsConfig.get(); }
  Quenzo::AllSpawnablesConfig* AllSpawnablesConfig() const { return _allSpawnablesConfig.get(); }
  Quenzo::AllResourcesConfig* AllResourcesConfig() const { return _allResourcesConfig.get(); }
  Quenzo::AllAbilitiesConfig* AllAbilitiesConfig() const { return _allAbilitiesConfig.get(); }
  Quenzo::AllItemsConfig* AllItemsConfig() const { return _allItemsConfig.get(); }
  Quenzo::AllEquipmentConfig* AllEquipmentConfig() const { return _allEquipmentConfig.get(); }
  Quenzo::MonetizationConfig* MonetizationConfig() const { return _monetizationConfig.get(); }
  Quenzo::CharacterAttributeDetailsConfig* CharacterAttributesDetialsConfig() const {
    return _characterAttributesDetailsConfig.get();
  }
  Quenzo::MultiplicationGateConfig* MultiplicationGateConfig() const { return _multiplicationGateConfig.get(); }
  Quenzo::AllDamagebleStatesConfig* AllDamagebleStatesConfig() const { return _allDamagebleStatesConfig.get(); }
  Quenzo::HitPointUIConfig* HitPointUIConfig() const { return _hitPointUIConfig.get(); }
  Quenzo::HealthBarConfig* HealthBarConfig() const { return _healthBarConfig.get(); }
  // The type needs no prefix here, since no member of this class is called BrickStacksConfig.
  BrickStacksConfig* AllBrickStacksConfig() const { return _allBrickStacksConfig.get(); }
  Quenzo::AllNPCConfig* AllNPCConfig() const { return _allNPCConfig.get(); }
  Quenzo::LoadingScreenConfig* LoadingScreenConfig() const { return _loadingScreenConfig.get(); }
  Quenzo::AllCardsConfig* AllCardsConfig() const { return _allCardsConfig.get(); }
  Quenzo::PlayerLoadoutBoosterConfig* PlayerLoadoutBoosterConfig() const { return _playerLoadoutBoosterConfig.get(); }

  // Loaded on first access; null with an error line when the asset is missing.
  template <class T = Quenzo::StoreConfig>
  T* StoreConfig() const {
    // The type is a template parameter so that Lazy() is compiled where the accessor is called,
    // with the catalogue's header included there; in this header the type is incomplete. The
    // choice is made on each call, so after a change of mode both store catalogues may sit in the
    // cache. Without a GameConfig the control store is used.
    return Lazy<T>(NewMetaModeNow() ? _storeConfigNewMeta : _storeConfigControl);
  }
  template <class T = Quenzo::AllCameraConfigs>
  T* AllCameraConfigs() const {
    return Lazy<T>(_allCameraConfig);
  }
  template <class T = Quenzo::CameraConfig>
  T* CameraConfig() const {
    return Lazy<T>(_cameraConfig);
  }
  template <class T = Quenzo::SettingsConfig>
  T* SettingsConfig() const {
    return Lazy<T>(_settingsConfig);
  }
  template <class T = Quenzo::SoundConfig>
  T* SoundConfig() const {
    // For example, the first call loads the asset named by _soundConfig, and the second returns
    // the same pointer from the cache without touching the resources.
    return Lazy<T>(_soundConfig);
  }
  template <class T = Quenzo::ClanConfig>
  T* ClanConfig() const {
    return Lazy<T>(_clanConfig);
  }
  template <class T = Quenzo::ClanBadgesConfig>
  T* ClanBadgesConfig() const {
    return Lazy<T>(_clanBadgesConfig);
  }
  template <class T = Quenzo::PinatasConfig>
  T* PinatasConfig() const {
    return Lazy<T>(_pinatasConfig);
  }
  template <class T = Quenzo::EconomyConfig>
  T* EconomyConfig() const {
    return Lazy<T>(_economyConfig);
  }
  template <class T = Quenzo::LocalQuenzoTitleData>
  T* LocalQuenzoTitleData() const {
    return Lazy<T>(_localQuenzoTitleData);
  }
  template <class T = Quenzo::RenderTexturesConfig>
  T* RenderTexturesConfig() const {
    return Lazy<T>(_renderTexturesConfig);
  }
  template <class T = Quenzo::AutotileConfig>
  T* AutotileConfig() const {
    return Lazy<T>(_autotileConfig);
  }
  template <class T = Quenzo::WheelOfFortuneConfig>
  T* WheelOfFortuneConfig() const {
    return Lazy<T>(_wheelOfFortuneConfig);
  }
  template <class T = Quenzo::DevilTradeOfferConfig>
  T* DevilTradeOfferConfig() const {
    return Lazy<T>(_devilTradeOfferConfig);
  }

  // The resource names of the catalogues loaded on first access, by field name.
  const std::map<std::string, std::string>& LazyCatalogueNames() const { return _lazyNames; }

  // Loads the shared-pointer catalogues along with the root, while the string fields stay names
  // until an accessor asks for them.
  static std::shared_ptr<ConfigFinder> FromJson(const nlohmann::json& j);
  static constexpr auto Members() {
    // The order is part of the behaviour, because members are read from top to bottom and a
    // catalogue can look up those above it as it loads. While _allCardsConfig is being read,
    // AllItemsConfig() already answers but PlayerConfig() is still null. Put a new catalogue below
    // the ones it looks up, and GameConfig before anything that depends on the A/B group. A field
    // left out of this table is not read at all.
    return MemberTable(
        Field("_gameConfig", &ConfigFinder::_gameConfig),
        Field("_allResourcesConfig", &ConfigFinder::_allResourcesConfig),
        Field("_allItemsConfig", &ConfigFinder::_allItemsConfig),
        Field("_allAbilitiesConfig", &ConfigFinder::_allAbilitiesConfig),
        Field("_allEquipmentConfig", &ConfigFinder::_allEquipmentConfig),
        Field("_controlAllSkillsConfig", &ConfigFinder::_controlAllSkillsConfig),
        Field("_newMetaABAllSkillsConfig", &ConfigFinder::_newMetaABAllSkillsConfig),
        Field("_allSpawnablesConfig", &ConfigFinder::_allSpawnablesConfig),
        Field("_allDamageablesConfig", &ConfigFinder::_allDamageablesConfig),
        Field("_allDamageablesConfigBrickProgressionAB", &ConfigFinder::_allDamageablesConfigBrickProgressionAB),
        Field("_allDamageablesConfigControl", &ConfigFinder::_allDamageablesConfigControl),
        Field("_allDamagebleStatesConfig", &ConfigFinder::_allDamagebleStatesConfig),
        Field("_allBrickStacksConfig", &ConfigFinder::_allBrickStacksConfig),
        Field("_allNPCConfig", &ConfigFinder::_allNPCConfig), Field("_allCardsConfig", &ConfigFinder::_allCardsConfig),
        Field("_playerConfig", &ConfigFinder::_playerConfig),
        Field("_playerLoadoutBoosterConfig", &ConfigFinder::_playerLoadoutBoosterConfig),
        Field("_characterAttributesDetailsConfig", &ConfigFinder::_characterAttributesDetailsConfig),
        Field("_analyticsConfig", &ConfigFinder::_analyticsConfig),
        Field("_defaultGraphicsConfig", &ConfigFinder::_defaultGraphicsConfig),
        Field("_prefabsConfig", &ConfigFinder::_prefabsConfig), Field("_uiColorConfig", &ConfigFinder::_uiColorConfig),
        Field("_flagsConfig", &ConfigFinder::_flagsConfig),
        Field("_monetizationConfig", &ConfigFinder::_monetizationConfig),
        Field("_multiplicationGateConfig", &ConfigFinder::_multiplicationGateConfig),
        Field("_hitPointUIConfig", &ConfigFinder::_hitPointUIConfig),
        Field("_healthBarConfig", &ConfigFinder::_healthBarConfig),
        Field("_loadingScreenConfig", &ConfigFinder::_loadingScreenConfig),
        Field("_allLevelPartsConfigLegacy", &ConfigFinder::_allLevelPartsConfigLegacy),
        Field("_allLevelPartsConfigLegacyNewQuest1", &ConfigFinder::_allLevelPartsConfigLegacyNewQuest1),
        Field("_allLevelPartsConfigBrickProgressionAB", &ConfigFinder::_allLevelPartsConfigBrickProgressionAB),
        Field("_allLevelPartsConfigReworkMode", &ConfigFinder::_allLevelPartsConfigReworkMode),
        Field("_allLevelPartsConfigNewMetaMoreBattlesAB", &ConfigFinder::_allLevelPartsConfigNewMetaMoreBattlesAB),
        Field("_allLevelPartsConfigNewMetaMode", &ConfigFinder::_allLevelPartsConfigNewMetaMode),
        Field("_allQuestsConfigControl", &ConfigFinder::_allQuestsConfigControl),
        Field("_allQuestsConfigNewMeta", &ConfigFinder::_allQuestsConfigNewMeta),
        Field("_allQuestsConfigNewMetaMoreBattles", &ConfigFinder::_allQuestsConfigNewMetaMoreBattles),
        Field("_storeConfigControl", &ConfigFinder::_storeConfigControl),
        Field("_storeConfigNewMeta", &ConfigFinder::_storeConfigNewMeta),
        Field("_allCameraConfig", &ConfigFinder::_allCameraConfig),
        Field("_cameraConfig", &ConfigFinder::_cameraConfig), Field("_settingsConfig", &ConfigFinder::_settingsConfig),
        Field("_soundConfig", &ConfigFinder::_soundConfig), Field("_clanConfig", &ConfigFinder::_clanConfig),
        Field("_clanBadgesConfig", &ConfigFinder::_clanBadgesConfig),
        Field("_pinatasConfig", &ConfigFinder::_pinatasConfig), Field("_economyConfig", &ConfigFinder::_economyConfig),
        Field("_localQuenzoTitleData", &ConfigFinder::_localQuenzoTitleData),
        Field("_renderTexturesConfig", &ConfigFinder::_renderTexturesConfig),
        Field("_autotileConfig", &ConfigFinder::_autotileConfig),
        Field("_wheelOfFortuneConfig", &ConfigFinder::_wheelOfFortuneConfig),
        Field("_devilTradeOfferConfig", &ConfigFinder::_devilTradeOfferConfig));
  }

 private:
  // Shared by the skills and store accessors; false, with an error line, when there is no
  // GameConfig.
  bool NewMetaModeNow() const;

  template <class T>
  T* Lazy(const std::string& name) const {
    // An empty name means the root names no such catalogue, which gives null without an error
    // line.
    if (name.empty()) return nullptr;
    // The type belongs in the key because the cache stores untyped pointers. The cast below is
    // valid only for the same T the entry was stored with, so asking for one name as two types
    // makes two entries.
    auto key = std::make_pair(std::string(typeid(T).name()), name);
    if (auto it = _lazyLoaded.find(key); it != _lazyLoaded.end()) return static_cast<T*>(it->second.get());
    auto loaded = LoadConfigAsset<T>(name);
    // A failure is not cached, so a later access tries again and can succeed once the asset is
    // there. LoadConfigAsset() itself skips a broken file until it changes.
    if (!loaded) return nullptr;
    // The cache's reference keeps the object alive after the local one goes, which is why a plain
    // pointer can be returned.
    _lazyLoaded[key] = loaded;
    return loaded.get();
  }

  // The level part variants all load with the root, whatever the player's group, so a change of
  // group only changes which pointer is returned.
  std::shared_ptr<Quenzo::AllLevelPartsConfig> _allLevelPartsConfigLegacy;
  std::shared_ptr<Quenzo::AllLevelPartsConfig> _allLevelPartsConfigLegacyNewQuest1;
  std::shared_ptr<Quenzo::AllLevelPartsConfig> _allLevelPartsConfigBrickProgressionAB;
  std::shared_ptr<Quenzo::AllLevelPartsConfig> _allLevelPartsConfigReworkMode;
  std::shared_ptr<Quenzo::AllLevelPartsConfig> _allLevelPartsConfigNewMetaMoreBattlesAB;
  std::shared_ptr<Quenzo::AllLevelPartsConfig> _allLevelPartsConfigNewMetaMode;
  std::shared_ptr<Quenzo::AllQuestsConfig> _allQuestsConfigControl;
  std::shared_ptr<Quenzo::AllQuestsConfig> _allQuestsConfigNewMeta;
  std::shared_ptr<Quenzo::AllQuestsConfig> _allQuestsConfigNewMetaMoreBattles;
  // AllSkillsConfig() picks between this one and the next by new-meta mode.
  std::shared_ptr<Quenzo::AllSkillsConfig> _controlAllSkillsConfig;
  std::shared_ptr<Quenzo::AllSkillsConfig> _newMetaABAllSkillsConfig;
  // Every A/B choice in this class asks this object, so without it the level parts and quests are
  // null and the skills and store use their control variants.
  std::shared_ptr<Quenzo::GameConfig> _gameConfig;
  std::shared_ptr<Quenzo::AnalyticsConfig> _analyticsConfig;
  std::shared_ptr<Quenzo::GraphicsConfig> _defaultGraphicsConfig;
  std::shared_ptr<Quenzo::PlayerConfig> _playerConfig;
  std::shared_ptr<Quenzo::PrefabsConfig> _prefabsConfig;
  std::shared_ptr<Quenzo::UIColorConfig> _uiColorConfig;
  std::shared_ptr<Quenzo::FlagsConfig> _flagsConfig;
  std::shared_ptr<Quenzo::AllDamageablesConfig> _allDamageablesConfig;
  std::shared_ptr<Quenzo::AllDamageablesConfig> _allDamageablesConfigBrickProgressionAB;
  // The one AllDamageablesConfig() returns, whatever the group.
  std::shared_ptr<Quenzo::AllDamageablesConfig> _allDamageablesConfigControl;
  std::shared_ptr<Quenzo::AllSpawnablesConfig> _allSpawnablesConfig;
  std::shared_ptr<Quenzo::AllResourcesConfig> _allResourcesConfig;
  std::shared_ptr<Quenzo::AllAbilitiesConfig> _allAbilitiesConfig;
  std::shared_ptr<Quenzo::AllItemsConfig> _allItemsConfig;
  std::shared_ptr<Quenzo::AllEquipmentConfig> _allEquipmentConfig;
  std::shared_ptr<Quenzo::MonetizationConfig> _monetizationConfig;
  std::shared_ptr<CharacterAttributeDetailsConfig> _characterAttributesDetailsConfig;
  std::shared_ptr<Quenzo::MultiplicationGateConfig> _multiplicationGateConfig;
  std::shared_ptr<Quenzo::AllDamagebleStatesConfig> _allDamagebleStatesConfig;
  std::shared_ptr<Quenzo::HitPointUIConfig> _hitPointUIConfig;
  std::shared_ptr<Quenzo::HealthBarConfig> _healthBarConfig;
  std::shared_ptr<BrickStacksConfig> _allBrickStacksConfig;
  std::shared_ptr<Quenzo::AllNPCConfig> _allNPCConfig;
  std::shared_ptr<Quenzo::LoadingScreenConfig> _loadingScreenConfig;
  std::shared_ptr<Quenzo::AllCardsConfig> _allCardsConfig;
  std::shared_ptr<Quenzo::PlayerLoadoutBoosterConfig> _playerLoadoutBoosterConfig;

  // Resource names, not catalogues. FromJson() recognises them by their string type, so a string
  // field added to the member table is taken for the name of a lazy catalogue.
  std::string _storeConfigControl;
  std::string _storeConfigNewMeta;
  std::string _allCameraConfig;
  std::string _cameraConfig;
  std::string _settingsConfig;
  std::string _soundConfig;
  std::string _clanConfig;
  std::string _clanBadgesConfig;
  std::string _pinatasConfig;
  std::string _economyConfig;
  std::string _localQuenzoTitleData;
  std::string _renderTexturesConfig;
  std::string _autotileConfig;
  std::string _wheelOfFortuneConfig;
  std::string _devilTradeOfferConfig;
  // Filled at the end of FromJson() from the string fields, and absent from the member table, so
  // it is not itself read. It is still empty while the root loads, but Lazy() uses the fields
  // directly and does not depend on it.
  std::map<std::string, std::string> _lazyNames;
  // Mutable because the accessors that fill it are const. A shared_ptr<void> made from a typed one
  // still destroys the object as its real type, so one map can hold catalogues of unrelated
  // classes.
  mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> _lazyLoaded;

  // Set only while FromJson() runs and null otherwise. It does not own the root; the local shared
  // pointer there does.
  inline static ConfigFinder* _loading = nullptr;
};

}  // namespace Quenzo
