#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "combat/BattleServices.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AudioBusController;
class Hittable;
class EnemyConfig;
enum class BrickMaterialSFXType;
enum class DamageType;

enum class EnemySFXType { WakeUp = 0, Hit = 1, Die = 2, Attack = 3, BattleCry = 4 };
enum class FootstepStype { Left = 0, Right = 1 };

// The game's one sound service: named requests become plays on the sound manager with the
// group, volume, pitch, delay and repeat limit each one needs. It holds the long-running
// music voices and the player's "sound" and "music" settings (muting works through the bus
// volumes only). Battle code reaches it as `Service<SoundPlayer>` by request name.
class SoundController : public engine::Component, public SoundPlayer {
 public:
  static constexpr std::string_view cSoundKey = "sound";
  static constexpr std::string_view cMusicKey = "music";
  static constexpr float cSemiTone = 0.059463f;
  // Descending pitch rules (bounce counts, roll steps) stop here instead of reaching zero
  // or below, where a voice would be inaudible or never end.
  static constexpr float cLowestPitch = 0.05f;
  // Explosions closer together than this (game time) sound once.
  static constexpr float cExplosionRepeatLimit = 0.3f;
  // A cannon request after this long a pause starts the melody again.
  static constexpr float cTrumpetMelodyPause = 5.0f;

  ~SoundController() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // SoundPlayer: battle code's named requests ("BrickSmash", "RollBrick", ...), each with
  // its one integer argument; an unknown name logs a warning.
  void Play(const std::string& sound, int argument) override;
  void PlayWithValue(const std::string& sound, float value) override;
  // Every name `Play` answers.
  static std::vector<std::string> BattleRequestNames();

  float Volume() const { return _volume; }
  bool SoundMuted() const { return _soundMuted; }
  bool MusicMuted() const { return _musicMuted; }
  bool SnoreresArePlaying() const { return _snorersArePlaying; }
  // Until the bus controller arrives the stored settings are not applied yet.
  bool SettingsApplied() const { return _settingsApplied; }

  // Settings: `soundOn` is "true"/"false" in any letter case, stored as given.
  void ToggleSound(const std::string& soundOn, bool trackAnalytics);
  void ToggleMusic(const std::string& soundOn, bool trackAnalytics);
  void SetVolume(float volume);
  void Init(AudioBusController& busController);
  void SetTrumpetCannonNotes(std::vector<int> semitones) { _trumpetCannonNoteSemitones = std::move(semitones); }

  // Music and ambience.
  void PlaySong(const std::string& group, float fadeInDuration);
  bool ThemeSongIsPlaying() const;
  bool AmbienceIsPlaying() const;
  void FadeOutThemeSong(float fadeTime);
  void PlayAmbience(const std::string& group);
  void PlayLoadingSong();
  void FadeOutLoadingSong(float fadeTime);
  void StopLoadingSong();
  void PlayOverworldAmbience(const std::string& group);
  void StopOverworldAmbience();
  void PlayLevelUpThemeSong();
  void PlayBossDefeatedTheme();

  // Generic requests.
  void PlaySFXFromString(const std::string& group);
  void PlayIfNotPlaying(const std::string& group);
  void StopAndPlaySound(const std::string& group);

  // Snoring: the animated enemies of the section closest to the character snore.
  void UpdateSnoringSection(const std::vector<Hittable*>& enemies);
  void StopAllSnorers();
  void ToggleEnemySnore(bool on, const EnemyConfig* enemyConfig, engine::Transform* transform) {
    (void)on, (void)enemyConfig, (void)transform;
  }

  // Requests with their own rule.
  void PlayEnemyVocalSoundEffect(EnemySFXType type, const EnemyConfig& enemyConfig);
  void PlayEnemyProjectileAttackSFX(const std::string& group, float delay);
  void PlayEnemyProjectileFireballBounce(const std::string& group, int bounceCount);
  void PlayTrumpetCannon();
  void PlayTweenResource();
  void PlayFireBall(int ballsFired);
  void PlayBallAddedToBag(int numberOfItemsInBackPack);
  void PlayAnimateLevelSelectButtons(int index);
  void PlayProgressBarStar(int starUnlocked);
  void PlayRollBrick(float delay, int pitchMultiplier);
  void PlayGateSqueek(float volume, float pitch);
  void PlayFootStep(FootstepStype foot, int terrainType, float speed);
  void PlayLevelCompleteUnlockStar(int star);
  void PlayBrickSmash(BrickMaterialSFXType sfxType);
  void PlayPowExplode();
  void PlayDamageTypeProjectileHitLayer(DamageType damageType);
  void PlaySidekickAttack(const std::string& sidekickID);
  void PlayTravelThroughHittableProjectile(const std::string& projectileID);
  void PlayRocketBrick(bool play);
  void PlayDropCoins(bool play);
  void PlayChestRevealBuildUp(bool play);
  void PlaySidekickFlyBuzz(bool play);
  void PlayLaserDrone(bool play);
  void StopRollBrickRumble();
  void PlayGenericClick() { Restart("ClaimButton"); }
  void PlayGrenadeExplode() { Restart("SFX-Grenade-Explode"); }
  void PlaySkillUpgrade() { Restart("SFX-Skill-Upgrade"); }
  void PlaySkillMaxUpgrade() { Restart("SFX-Skill-Max-Upgrade"); }
  void PlayLevelUpCard() { Restart("SFX-Card-LevelUp"); }

  // Plain requests: the group once, volume 1, its own pitch.
  void PlayLevelSectionComplete() { PlaySFXFromString("SFX-Level-Section-Complete"); }
  void PlayLevelCompleteSong() { PlaySFXFromString("SFX-Level-Complete-Screen"); }
  void PlayBuildableComplete() { PlaySFXFromString("SFX-Build-Complete"); }
  void PlayCardUnlock() { PlaySFXFromString("SFX-Card-Unlock"); }
  void PlayPointsProgressBar() { PlaySFXFromString("SFX-Points-Progress-Bar"); }
  void PlayComboPointsMoveToMiddle() { PlaySFXFromString("SFX-Combo-Points-Move-To-Middle"); }
  void PlayProjectileBounce() { PlaySFXFromString("SFX-Brick-Hit"); }
  void PlayBrickTakeDamage() { PlaySFXFromString("SFX-Brick-Take-Damage"); }
  void PlayHitShield() { PlaySFXFromString("SFX-Shield-Hit"); }
  void PlayOpenChest() { PlaySFXFromString("SFX-Open-Chest"); }
  void PlayBrickTweenAttack() { PlaySFXFromString("SFX-Brick-Tween-Attack"); }
  void PlayBrickAttackHitPlayer() { PlaySFXFromString("SFX-Brick-Attack-Hit-Player"); }
  void PlayEnteredTeleportGate() { PlaySFXFromString("SFX-Entered-Teleport-Gate"); }
  void PlayWarHorn() { PlaySFXFromString("SFX-War-Horn"); }
  void PlayPowRise() { PlaySFXFromString("SFX-Pow-Rise"); }
  void PlayPowDescent() { PlaySFXFromString("SFX-Pow-Descent"); }
  void PlayBricksRaise() { PlaySFXFromString("SFX-Bricks-Raise"); }
  void PlayRollBrickRumble() { PlaySFXFromString("SFX-Brick-Roll-Rumble"); }
  void PlayOpenGate() { PlaySFXFromString("SFX-Open-Gate"); }
  void PlayGenericReward() { PlaySFXFromString("RewardBoxVFX"); }
  void PlayItemReveal() { PlaySFXFromString("SFX-Item-Reveal"); }
  void PlaySelectedNewSkill() { PlaySFXFromString("SFX-Selected-New-Skill"); }
  void PlayDropRunes() { PlaySFXFromString("SFX-Drop-Runes"); }
  void PlayBarrelSmash() { PlaySFXFromString("SFX-Barrel-Smash"); }
  void PlayChestOpen() { PlaySFXFromString("SFX-Chest-Open"); }
  void PlayLevelUp() { PlaySFXFromString("SFX-Level-Up"); }
  void PlayEquipItem() { PlaySFXFromString("SFX-Equip-Item"); }
  void PlayBeginQuest() { PlaySFXFromString("SFX-Begin-Quest"); }
  void PlayLaunchMegaBomb() { PlaySFXFromString("SFX-Launch-Mega-Bomb"); }
  void PlayGrenadeActivate() { PlaySFXFromString("SFX-Grenade-Activate"); }
  void PlayGrenadeBounce() { PlaySFXFromString("SFX-Grenade-Bounce"); }
  void PlaySummonPhantomBrick() { PlaySFXFromString("SFX-Summon-Phantom-Brick"); }
  void PlayCrystalShardSmash() { PlaySFXFromString("SFX-Crystal-Shard-Smash"); }
  void PlayShardAttack() { PlaySFXFromString("SFX-Shard-Attack"); }
  void PlayFungoHit() { PlaySFXFromString("SFX-Fungo-Hit"); }
  void PlayShieldAbility() { PlaySFXFromString("SFX-Fence-Ability"); }
  void PlaySkillTraderEntrance() { PlaySFXFromString("SFX-Skill-Trader-Entrance"); }
  void PlayPlayerMagicAttack() { PlaySFXFromString("SFX-Player-Magic-Attack"); }
  void PlayPlayerMagicAttackSummon() { PlaySFXFromString("SFX-Player-Magic-Attack-Summon"); }
  void PlayArrowFireAttack() { PlaySFXFromString("SFX-FireAttack-Arrows"); }
  void PlayMolotov() { PlaySFXFromString("SFX-Molotov"); }
  void PlayArrowHit() { PlaySFXFromString("SFX-Arrow-Hit"); }
  void PlayFuseItemPlaced() { PlaySFXFromString("SFX-Fuse-Place-Item"); }
  void PlayFuseSequence() { PlaySFXFromString("SFX-Fuse-Sequence"); }
  void PlayThreeItemsPlacedFuse() { PlaySFXFromString("SFX-Fuse-3-Items-Placed"); }
  void PlayLaserFired() { PlaySFXFromString("SFX-Laser-Fire"); }

  // A pitch rule's value, never below the lowest pitch.
  static float ClampedPitch(float pitch);
  static float RandomPitch();

 private:
  engine::Routine ApplyStoredSettings();
  void ApplyStoredSetting(std::string_view key, bool music);
  void Restart(const std::string& group);
  // A repeat-limited play: plays and moves the stamp only when the last one is old enough.
  void PlayLimited(const std::string& group, float& lastPlayed);

  std::vector<int> _trumpetCannonNoteSemitones;
  int _trumpetSongIndex = 0;
  float _timeSinceTrumpetLastPlayed = 0;
  engine::PlaySoundResult _ambiencePlaying;
  engine::PlaySoundResult _overworldPlaying;
  engine::PlaySoundResult _themeSongPlaying;
  engine::PlaySoundResult _loadingSongTeleportGatePlaying;
  // Held only while a drone sounds, so a drone that could not start is tried again.
  engine::PlaySoundResult _laserDrone;
  float _volume = 1;
  bool _soundMuted = false;
  bool _musicMuted = false;
  bool _snorersArePlaying = false;
  // Far in the past, so the first explosion of a session is never taken for a repeat.
  float _timeSinceLastPowExplosion = -1e9f;
  float _timeSinceLastExplosiveBrick = -1e9f;
  engine::Ref<AudioBusController> _audioBusController;
  bool _settingsApplied = false;
};

}  // namespace Quenzo
