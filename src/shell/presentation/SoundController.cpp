/*
 * Turns game requests into plays of named sound groups, choosing pitch, volume, delay and repeat
 * limits on the way. Battle code sends a name and a number, which a table maps to a method here;
 * other callers use the methods directly. Songs, ambience and the laser drone keep their play
 * handles so they can be faded or checked later, while other sounds are stopped by group name. The
 * stored sound and music settings are applied once the bus controller has been handed over through
 * Init, and later toggles update the flag, the saved setting and the bus together.
 */
#include "shell/presentation/SoundController.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "analytics/AnalyticsService.h"
#include "combat/Hittable.h"
#include "config/BrickConfig.h"
#include "config/DamageKinds.h"
#include "config/EnemyConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "shell/presentation/AudioComponents.h"
#include "shell/presentation/VibrationController.h"

namespace Quenzo {

namespace {

// Accepts true and false in either case; other text, such as "1", gives no value, so callers can
// tell a bad setting from a false one.
std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

// A handle without a voice counts as silent; the voice is tested first so that an empty one is not
// queried.
bool IsPlaying(const engine::PlaySoundResult& handle) { return handle.voice && handle.voice.IsPlaying(); }

// Leaves the handle itself untouched. A caller that must count the sound as gone while it is still
// fading has to reset the handle as well.
void FadeOutAndStop(engine::PlaySoundResult& handle, float seconds) {
  if (handle.voice) handle.voice.FadeOutNow(seconds);
}

VibrationController* Vibrations() { return Service<VibrationController>::Get(); }

using Request = std::function<void(SoundController&, int)>;

// Battle code's request names and what each plays; the argument is the request's one
// number (a count, a step, an enumeration value), unused by most.
const std::map<std::string, Request, std::less<>>& BattleRequests() {
  // Built on the first call and shared from then on. The entries capture nothing and receive the
  // controller as a parameter, so the table is not tied to one instance. Where the number stands
  // for an enumeration value it is cast without a range check, so the sender has to pass that
  // enumeration's own numbers. The transparent comparison allows lookups by other string types
  // without building a std::string.
  static const std::map<std::string, Request, std::less<>> table = {
      {"ProjectileBounce", [](SoundController& s, int) { s.PlayProjectileBounce(); }},
      {"DamageTypeProjectileHitLayer",
       [](SoundController& s, int type) { s.PlayDamageTypeProjectileHitLayer(static_cast<DamageType>(type)); }},
      {"BrickSmash", [](SoundController& s, int type) { s.PlayBrickSmash(static_cast<BrickMaterialSFXType>(type)); }},
      {"BrickTakeDamage", [](SoundController& s, int) { s.PlayBrickTakeDamage(); }},
      {"BricksRaise", [](SoundController& s, int) { s.PlayBricksRaise(); }},
      {"BrickTweenAttack", [](SoundController& s, int) { s.PlayBrickTweenAttack(); }},
      {"BrickAttackHitPlayer", [](SoundController& s, int) { s.PlayBrickAttackHitPlayer(); }},
      {"RollBrick", [](SoundController& s, int step) { s.PlayRollBrick(0, step); }},
      {"RollBrickRumble", [](SoundController& s, int) { s.PlayRollBrickRumble(); }},
      {"StopRollBrickRumble", [](SoundController& s, int) { s.StopRollBrickRumble(); }},
      {"WarHorn", [](SoundController& s, int) { s.PlayWarHorn(); }},
      {"BallAddedToBag", [](SoundController& s, int count) { s.PlayBallAddedToBag(count); }},
      {"FireBall", [](SoundController& s, int fired) { s.PlayFireBall(fired); }},
      {"PowExplode", [](SoundController& s, int) { s.PlayPowExplode(); }},
      {"PowRise", [](SoundController& s, int) { s.PlayPowRise(); }},
      {"PowDescent", [](SoundController& s, int) { s.PlayPowDescent(); }},
      {"HitShield", [](SoundController& s, int) { s.PlayHitShield(); }},
      {"ShieldAbility", [](SoundController& s, int) { s.PlayShieldAbility(); }},
      {"LevelSectionComplete", [](SoundController& s, int) { s.PlayLevelSectionComplete(); }},
      {"SectionComplete", [](SoundController& s, int) { s.PlayLevelSectionComplete(); }},
      {"SelectedNewSkill", [](SoundController& s, int) { s.PlaySelectedNewSkill(); }},
      {"BuildableComplete", [](SoundController& s, int) { s.PlayBuildableComplete(); }},
      {"GenericReward", [](SoundController& s, int) { s.PlayGenericReward(); }},
      {"EquipItem", [](SoundController& s, int) { s.PlayEquipItem(); }},
      {"LevelUp", [](SoundController& s, int) { s.PlayLevelUp(); }},
      {"PlayerMagicAttack", [](SoundController& s, int) { s.PlayPlayerMagicAttack(); }},
      {"PlayerMagicAttackSummon", [](SoundController& s, int) { s.PlayPlayerMagicAttackSummon(); }},
      {"ArrowFireAttack", [](SoundController& s, int) { s.PlayArrowFireAttack(); }},
      {"ArrowHit", [](SoundController& s, int) { s.PlayArrowHit(); }},
      {"Molotov", [](SoundController& s, int) { s.PlayMolotov(); }},
      {"LaserFired", [](SoundController& s, int) { s.PlayLaserFired(); }},
      {"LaserDrone", [](SoundController& s, int on) { s.PlayLaserDrone(on != 0); }},
      {"RocketBrick", [](SoundController& s, int on) { s.PlayRocketBrick(on != 0); }},
      {"GrenadeActivate", [](SoundController& s, int) { s.PlayGrenadeActivate(); }},
      {"GrenadeBounce", [](SoundController& s, int) { s.PlayGrenadeBounce(); }},
      {"GrenadeExplode", [](SoundController& s, int) { s.PlayGrenadeExplode(); }},
      {"LaunchMegaBomb", [](SoundController& s, int) { s.PlayLaunchMegaBomb(); }},
      {"SummonPhantomBrick", [](SoundController& s, int) { s.PlaySummonPhantomBrick(); }},
      {"CrystalShardSmash", [](SoundController& s, int) { s.PlayCrystalShardSmash(); }},
      {"ShardAttack", [](SoundController& s, int) { s.PlayShardAttack(); }},
      {"FungoHit", [](SoundController& s, int) { s.PlayFungoHit(); }},
      {"BarrelSmash", [](SoundController& s, int) { s.PlayBarrelSmash(); }},
      {"OpenChest", [](SoundController& s, int) { s.PlayOpenChest(); }},
      {"ChestOpen", [](SoundController& s, int) { s.PlayChestOpen(); }},
      {"OpenGate", [](SoundController& s, int) { s.PlayOpenGate(); }},
      {"DropCoins", [](SoundController& s, int on) { s.PlayDropCoins(on != 0); }},
      {"DropRunes", [](SoundController& s, int) { s.PlayDropRunes(); }},
      {"TweenResource", [](SoundController& s, int) { s.PlayTweenResource(); }},
      {"TrumpetCannon", [](SoundController& s, int) { s.PlayTrumpetCannon(); }},
      {"EnteredTeleportGate", [](SoundController& s, int) { s.PlayEnteredTeleportGate(); }},
      {"SmallVibration",
       [](SoundController&, int) {
         // Vibration requests go past this controller to the vibration service and do nothing
         // while none is registered.
         if (auto* v = Vibrations()) v->SmallVibration();
       }},
      {"MediumVibration",
       [](SoundController&, int) {
         if (auto* v = Vibrations()) v->MediumVibration();
       }},
      {"LargeVibration",
       [](SoundController&, int) {
         if (auto* v = Vibrations()) v->LargeVibration();
       }},
      {"ButtonVibration",
       [](SoundController&, int) {
         if (auto* v = Vibrations()) v->ButtonVibration();
       }},
  };
  return table;
}

}  // namespace

SoundController::~SoundController() { OnDestroy(); }

// Registers under two types, so battle code can reach the player interface without knowing this
// class.
void SoundController::Awake() {
  Service<SoundController>::Register(this);
  Service<SoundPlayer>::Register(this, true);
}

// Both registrations have to be taken back, or one of them would go on handing out a destroyed
// object. The destructor calls this too, so it may run twice.
void SoundController::OnDestroy() {
  Service<SoundController>::Unregister(this);
  Service<SoundPlayer>::Unregister(this);
}

void SoundController::Start() { StartRoutine(ApplyStoredSettings()); }

// Checks once a frame until Init has supplied the bus controller, because toggling without it
// would change the flags but no bus. A toggle made in the meantime is already saved, so it is
// picked up here and reaches the buses after all.
engine::Routine SoundController::ApplyStoredSettings() {
  while (!_audioBusController) co_await engine::NextFrame{};
  ApplyStoredSetting(cSoundKey, false);
  ApplyStoredSetting(cMusicKey, true);
  _settingsApplied = true;
}

void SoundController::ApplyStoredSetting(std::string_view key, bool music) {
  const std::string name(key);
  // With no saved value, "true" is written and the toggles are skipped, so neither the buses nor
  // the mute flags are touched.
  if (!engine::PlayerPrefs::HasKey(name)) {
    // First run: the buses keep their authored volumes.
    engine::PlayerPrefs::SetString(name, "true");
    return;
  }
  std::string stored = engine::PlayerPrefs::GetString(name, "true");
  // The replacement value goes through the toggle below, which saves it again, so an unreadable
  // setting is reported once and then overwritten.
  if (!ParseBool(stored)) {
    engine::Log::Error("[SoundController] Stored '" + name + "' setting '" + stored +
                       "' is not true or false, using true");
    stored = "true";
  }
  // Analytics is switched off here, since restoring a setting is not a choice the player just
  // made.
  if (music)
    ToggleMusic(stored, false);
  else
    ToggleSound(stored, false);
}

// Names are matched exactly, including case. An unknown one plays nothing and leaves a warning, so
// a misspelt request shows up only in the log.
void SoundController::Play(const std::string& sound, int argument) {
  const auto& table = BattleRequests();
  if (auto it = table.find(sound); it != table.end()) {
    it->second(*this, argument);
    return;
  }
  engine::Log::Warning("[SoundController] Unknown sound request '" + sound + "'");
}

// The names come out in alphabetical order, because the table is a sorted map.
std::vector<std::string> SoundController::BattleRequestNames() {
  std::vector<std::string> names;
  for (const auto& [name, request] : BattleRequests()) names.push_back(name);
  return names;
}

// Takes the requests whose argument is a fraction and so cannot go through the integer table. For
// the two footsteps the value is the walking speed, with terrain type fixed at 0.
void SoundController::PlayWithValue(const std::string& sound, float value) {
  if (sound == "FootStepLeft") return PlayFootStep(FootstepStype::Left, 0, value);
  if (sound == "FootStepRight") return PlayFootStep(FootstepStype::Right, 0, value);
  // The value is the fade's length in seconds.
  if (sound == "FadeOutThemeSong") return FadeOutThemeSong(value);
  engine::Log::Warning("[SoundController] Unknown sound request '" + sound + "'");
}

// --- settings ---

void SoundController::ToggleSound(const std::string& soundOn, bool trackAnalytics) {
  auto on = ParseBool(soundOn);
  // A bad value returns before anything changes, so the flag, the saved setting and the bus keep
  // agreeing with each other.
  if (!on) {
    engine::Log::Error("[SoundController] Sound setting '" + soundOn + "' is not true or false");
    return;
  }
  // The text says whether sound is on, while the flag and the bus want to know whether it is
  // muted, hence the inversion.
  _soundMuted = !*on;
  engine::PlayerPrefs::SetString(std::string(cSoundKey), soundOn);
  // Without a bus controller the flag and the saved setting still change; the bus follows when the
  // stored settings are applied.
  if (auto* buses = _audioBusController.Get()) buses->ToggleSFXBus(_soundMuted);
  if (trackAnalytics) AnalyticsService::TrackSoundMuted(_soundMuted);
}

// Follows the same steps as the sound toggle, but its bus call mutes ambience along with the
// music.
void SoundController::ToggleMusic(const std::string& soundOn, bool trackAnalytics) {
  auto on = ParseBool(soundOn);
  if (!on) {
    engine::Log::Error("[SoundController] Music setting '" + soundOn + "' is not true or false");
    return;
  }
  _musicMuted = !*on;
  engine::PlayerPrefs::SetString(std::string(cMusicKey), soundOn);
  if (auto* buses = _audioBusController.Get()) buses->ToggleMusicAndAmbienceBus(_musicMuted);
  if (trackAnalytics) AnalyticsService::TrackMusicMuted(_musicMuted);
}

// While sound is muted only the field changes, so moving the volume does not touch the listener.
void SoundController::SetVolume(float volume) {
  _volume = volume;
  if (!_soundMuted) engine::AudioListener::SetVolume(volume);
}

// Supplying the controller is what releases the routine waiting to apply the stored settings.
void SoundController::Init(AudioBusController& busController) { _audioBusController = &busController; }

// --- music and ambience ---

void SoundController::PlaySong(const std::string& group, float fadeInDuration) {
  // A song already playing wins: the new group is ignored, even if it is a different one, and the
  // loading song is not faded. To change songs, fade out the current one first.
  if (ThemeSongIsPlaying()) return;
  _themeSongPlaying = engine::SoundManager::PlaySound(group);
  // The fade-in is set only if the sound really started, since otherwise there may be no voice to
  // set it on.
  if (fadeInDuration > 0 && _themeSongPlaying.soundPlayed) _themeSongPlaying.voice.SetFadeInTime(fadeInDuration);
  FadeOutAndStop(_loadingSongTeleportGatePlaying, 0.3f);
}

bool SoundController::ThemeSongIsPlaying() const { return IsPlaying(_themeSongPlaying); }

bool SoundController::AmbienceIsPlaying() const { return IsPlaying(_ambiencePlaying); }

// Fades music and ambience together, then clears both handles. Without the reset the fading song
// could still count as playing, and a song requested right after would be ignored.
void SoundController::FadeOutThemeSong(float fadeTime) {
  FadeOutAndStop(_themeSongPlaying, fadeTime);
  FadeOutAndStop(_ambiencePlaying, fadeTime);
  _themeSongPlaying = {};
  _ambiencePlaying = {};
}

// Ambience already running is kept, even when another group is asked for.
void SoundController::PlayAmbience(const std::string& group) {
  if (!AmbienceIsPlaying()) _ambiencePlaying = engine::SoundManager::PlaySound(group);
}

void SoundController::PlayLoadingSong() {
  StopOverworldAmbience();
  // The older loading song has to be faded before the handle is overwritten, because afterwards
  // nothing here could reach its voice.
  FadeOutAndStop(_loadingSongTeleportGatePlaying, 0.1f);
  _loadingSongTeleportGatePlaying = engine::SoundManager::PlaySound("Music-Loading-Teleport-Gate");
}

void SoundController::FadeOutLoadingSong(float fadeTime) { FadeOutAndStop(_loadingSongTeleportGatePlaying, fadeTime); }

void SoundController::StopLoadingSong() { FadeOutLoadingSong(0.2f); }

void SoundController::PlayOverworldAmbience(const std::string& group) {
  _overworldPlaying = engine::SoundManager::PlaySound(group);
}

void SoundController::StopOverworldAmbience() { engine::SoundManager::StopAllOfSound("Overworld-Ambience"); }

void SoundController::PlayLevelUpThemeSong() { StopAndPlaySound("SFX-Level-Up-Theme-Song"); }

void SoundController::PlayBossDefeatedTheme() { PlaySFXFromString("Music-Boss-Defeated"); }

// --- generic requests ---

void SoundController::PlaySFXFromString(const std::string& group) { engine::SoundManager::PlaySound(group); }

// Suits loops and long sounds that are requested repeatedly: later requests leave the running one
// alone instead of layering another on top.
void SoundController::PlayIfNotPlaying(const std::string& group) {
  if (!engine::SoundManager::IsSoundGroupPlaying(group)) engine::SoundManager::PlaySound(group);
}

// Starts the sound from its beginning with a single copy playing, by stopping running ones of the
// same group first.
void SoundController::StopAndPlaySound(const std::string& group) {
  if (engine::SoundManager::IsSoundGroupPlaying(group)) engine::SoundManager::StopAllOfSound(group);
  engine::SoundManager::PlaySound(group);
}

void SoundController::Restart(const std::string& group) { StopAndPlaySound(group); }

void SoundController::UpdateSnoringSection(const std::vector<Hittable*>& enemies) {
  // Stopping first also clears the flag, so it ends up reflecting this section alone. An empty
  // list, or one without snorers, leaves it false.
  StopAllSnorers();
  // Enemies have no snoring voice of their own yet; the flag still tells the character
  // that a section was told to snore.
  for (Hittable* enemy : enemies)
    if (enemy && enemy->Snores()) _snorersArePlaying = true;
}

// Stops by bus, so it affects whatever is routed there and needs no handles.
void SoundController::StopAllSnorers() {
  _snorersArePlaying = false;
  engine::SoundManager::StopBus("Snoring");
}

// --- requests with their own rule ---

float SoundController::ClampedPitch(float pitch) { return std::max(cLowestPitch, pitch); }

// Varies the pitch by up to a tenth either way, so that quick repeats do not sound identical.
float SoundController::RandomPitch() { return engine::Random::Range(0.9f, 1.1f); }

void SoundController::PlayEnemyVocalSoundEffect(EnemySFXType type, const EnemyConfig& enemyConfig) {
  // The order has to follow the values of EnemySFXType, which is used as the index. Value 1 picks
  // "Hit" and gives a group ending in "-Hit". A new enumerator needs its name added here, or it
  // stays silent.
  static constexpr const char* cNames[] = {"WakeUp", "Hit", "Die", "Attack", "BattleCry"};
  const auto index = static_cast<std::size_t>(type);
  // A negative type turns into a huge unsigned index, so this one test catches values out of range
  // on both sides.
  if (index >= std::size(cNames)) return;
  engine::SoundManager::PlaySound("SFX-Enemy-" + enemyConfig.SFXString + "-" + cNames[index], 1, RandomPitch());
}

void SoundController::PlayEnemyProjectileAttackSFX(const std::string& group, float delay) {
  engine::SoundManager::PlaySound(group, 1, RandomPitch(), delay);
}

// The pitch drops by 0.05 with each bounce, so the third plays at 0.85; the clamp stops long
// chains from sinking below the lowest allowed pitch.
void SoundController::PlayEnemyProjectileFireballBounce(const std::string& group, int bounceCount) {
  engine::SoundManager::PlaySound(group, 1, ClampedPitch(1 - 0.05f * static_cast<float>(bounceCount)));
}

// Successive shots play the authored melody note by note. A pause longer than cTrumpetMelodyPause
// starts it over, and the pause is measured between requests, whether or not they were heard.
void SoundController::PlayTrumpetCannon() {
  const float now = engine::Time::time();
  if (now - _timeSinceTrumpetLastPlayed > cTrumpetMelodyPause) _trumpetSongIndex = 0;
  _timeSinceTrumpetLastPlayed = now;
  if (_trumpetCannonNoteSemitones.empty()) {
    // No melody authored: the cannon still sounds, at its own pitch.
    engine::SoundManager::PlaySound("SFX-Trumpet-Cannon");
    return;
  }
  // The index is checked again before use, so it cannot read past the end if the melody is now
  // shorter than when the index was stored.
  if (_trumpetSongIndex >= static_cast<int>(_trumpetCannonNoteSemitones.size())) _trumpetSongIndex = 0;
  const int semitones = _trumpetCannonNoteSemitones[static_cast<std::size_t>(_trumpetSongIndex)];
  // The step from semitones to pitch is linear: each one adds cSemiTone to 1, and negative notes
  // go below 1 down to the clamp.
  const auto result = engine::SoundManager::PlaySound("SFX-Trumpet-Cannon", 1,
                                                      ClampedPitch(1 + cSemiTone * static_cast<float>(semitones)));
  // A note that did not sound is not used up, so the next shot tries it again and the melody loses
  // nothing.
  if (!result.soundPlayed) return;
  // Wraps to the start after the last note: with four notes, index 3 is followed by 0.
  _trumpetSongIndex = (_trumpetSongIndex + 1) % static_cast<int>(_trumpetCannonNoteSemitones.size());
}

void SoundController::PlayTweenResource() { engine::SoundManager::PlaySound("GenericWhoosh", 1, RandomPitch()); }

// Each ball fired raises the pitch by the same small amount, so a volley climbs: ten balls give
// about 1.119.
void SoundController::PlayFireBall(int ballsFired) {
  engine::SoundManager::PlaySound("SFX-Fire-Ball", 1, ClampedPitch(1 + 0.0118926f * static_cast<float>(ballsFired)));
}

// The pitch rises by one cSemiTone per item in the bag, so a fuller bag sounds higher.
void SoundController::PlayBallAddedToBag(int numberOfItemsInBackPack) {
  engine::SoundManager::PlaySound("SFX-Ball-Added-To-Bag", 1,
                                  ClampedPitch(1 + cSemiTone * static_cast<float>(numberOfItemsInBackPack)));
}

// Rises by two cSemiTone steps per button, starting at the normal pitch for index 0.
void SoundController::PlayAnimateLevelSelectButtons(int index) {
  engine::SoundManager::PlaySound("SFX-Level-Select-Button", 1,
                                  ClampedPitch(1 + 2 * cSemiTone * static_cast<float>(index)));
}

// Stars 2 and 3 get their own higher pitch; other numbers, including 1, play unchanged.
void SoundController::PlayProgressBarStar(int starUnlocked) {
  float pitch = 1;
  if (starUnlocked == 2) pitch = 1.237852f;
  if (starUnlocked == 3) pitch = 1.416241f;
  engine::SoundManager::PlaySound("SFX-Progress-Bar-Star", 1, pitch);
}

// The pitch falls as the step grows: step 0 plays at 1 and step 5 at about 0.90. The battle table
// sends the step and leaves the delay at 0.
void SoundController::PlayRollBrick(float delay, int pitchMultiplier) {
  engine::SoundManager::PlaySound("SFX-Brick-Roll", 1,
                                  ClampedPitch(1 - 0.019821f * static_cast<float>(pitchMultiplier)), delay);
}

void SoundController::PlayGateSqueek(float volume, float pitch) {
  engine::SoundManager::PlaySound("SFX-Gate-Squeek-Positive", volume, ClampedPitch(pitch));
}

// Speeds of 0.5 and below are silent. Above that, speed counts as at least 2 and is divided by 8
// for the volume: speed 1 gives 0.25, speed 4 gives 0.5, and from 8 upwards it stays at 1. The
// terrain type has no effect, so the default group plays for each surface.
void SoundController::PlayFootStep(FootstepStype foot, int /*terrainType*/, float speed) {
  if (speed <= 0.5f) return;
  const float volume = std::clamp(std::max(speed, 2.0f) * 0.125f, 0.0f, 1.0f);
  engine::SoundManager::PlaySound(std::string("Footstep-Default-") + (foot == FootstepStype::Right ? "Right" : "Left"),
                                  volume);
}

// Numbers other than 2 and 3 fall back to the first star's sound.
void SoundController::PlayLevelCompleteUnlockStar(int star) {
  if (star == 2) return PlaySFXFromString("SFX-Level-Complete-Star-Unlock-Two");
  if (star == 3) return PlaySFXFromString("SFX-Level-Complete-Star-Unlock-Three");
  PlaySFXFromString("SFX-Level-Complete-Star-Unlock-One");
}

// The caller passes its own timestamp by reference, so each limited sound has a separate timer. A
// refused request leaves the timestamp alone; otherwise a steady stream of requests would keep
// pushing the limit forward and silence the sound.
void SoundController::PlayLimited(const std::string& group, float& lastPlayed) {
  const float now = engine::Time::time();
  if (now - lastPlayed <= cExplosionRepeatLimit) return;
  lastPlayed = now;
  engine::SoundManager::PlaySound(group);
}

void SoundController::PlayBrickSmash(BrickMaterialSFXType sfxType) {
  if (sfxType == BrickMaterialSFXType::None) return;
  // The enumerator's name becomes part of the group name, so code and audio data have to agree on
  // the spelling. If they do not, the next test drops the request without a message.
  const std::string group = "SFX-Brick-Smash-" + EnumName(sfxType);
  if (!engine::SoundManager::SoundGroupExists(group)) return;
  // Explosive bricks can go off in clusters, so they share one timer, separate from the one for
  // pow explosions.
  if (sfxType == BrickMaterialSFXType::Explosive) return PlayLimited(group, _timeSinceLastExplosiveBrick);
  engine::SoundManager::PlaySound(group);
}

void SoundController::PlayPowExplode() { PlayLimited("SFX-Pow-Explode", _timeSinceLastPowExplosion); }

void SoundController::PlayDamageTypeProjectileHitLayer(DamageType damageType) {
  // Standard damage adds no extra layer to the hit. For other types the sound is optional: a type
  // without an authored group stays silent.
  if (damageType == DamageType::Standard) return;
  const std::string group = "SFX-Projectile-Hit-Layer-" + EnumName(damageType);
  if (engine::SoundManager::SoundGroupExists(group)) engine::SoundManager::PlaySound(group);
}

// The group is built from the sidekick's ID, and a sidekick without an attack sound of its own is
// passed over quietly.
void SoundController::PlaySidekickAttack(const std::string& sidekickID) {
  const std::string group = "SFX-Sidekick-Attack-" + sidekickID;
  if (engine::SoundManager::SoundGroupExists(group)) engine::SoundManager::PlaySound(group);
}

void SoundController::PlayTravelThroughHittableProjectile(const std::string& projectileID) {
  PlaySFXFromString("SFX-Hittable-Travel-Through-" + projectileID);
}

// Launch sounds may overlap, and switching off cuts each of them at once, as the stop goes by
// group and not by handle.
void SoundController::PlayRocketBrick(bool play) {
  if (play)
    PlaySFXFromString("SFX-Rocket-Brick-Launch");
  else
    engine::SoundManager::StopAllOfSound("SFX-Rocket-Brick-Launch");
}

// Unlike the rocket, the coins fade over a second when switched off.
void SoundController::PlayDropCoins(bool play) {
  if (play)
    PlaySFXFromString("SFX-Drop-Coins");
  else
    engine::SoundManager::FadeOutAllOfSound("SFX-Drop-Coins", 1);
}

// Switching on restarts the build-up, so it always begins at its first moment for a new reveal.
void SoundController::PlayChestRevealBuildUp(bool play) {
  static const std::string group = "SFX-Chest-Reveal-Buildup";
  if (play)
    StopAndPlaySound(group);
  else if (engine::SoundManager::IsSoundGroupPlaying(group))
    engine::SoundManager::FadeOutAllOfSound(group, 0.5f);
}

// Switching on again leaves a running buzz alone, so repeated requests do not make it stutter.
void SoundController::PlaySidekickFlyBuzz(bool play) {
  static const std::string group = "SFX-Sidekick-Fly-Buzz";
  if (play)
    PlayIfNotPlaying(group);
  else if (engine::SoundManager::IsSoundGroupPlaying(group))
    engine::SoundManager::FadeOutAllOfSound(group, 0.3f);
}

void SoundController::PlayLaserDrone(bool play) {
  if (play) {
    // The handle doubles as the on state: while it is set, further requests do not stack a second
    // drone. If the play failed, soundPlayed stays false and the next request tries again.
    if (!_laserDrone.soundPlayed) _laserDrone = engine::SoundManager::PlaySound("SFX-Laser-Drone");
    return;
  }
  if (!_laserDrone.soundPlayed) return;
  FadeOutAndStop(_laserDrone, 0.2f);
  // Clearing the handle marks the drone as off. Without it the next switch-on would be ignored,
  // and a second switch-off would fade the old voice again.
  _laserDrone = {};
}

// Fades by group over 1.5 seconds, so rumbles started by several requests end together.
void SoundController::StopRollBrickRumble() { engine::SoundManager::FadeOutAllOfSound("SFX-Brick-Roll-Rumble", 1.5f); }

}  // namespace Quenzo
