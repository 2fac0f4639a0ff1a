/*
 * Builds a library of placeholder sound groups in code and hands the sound manager those whose
 * names it lacks. Each group gets a bus, a clip length, a voice limit and a loop flag according to
 * its kind: battle effect, interface sound or music. The names must match the strings that
 * requests such as SoundController's pass, because groups are found by name. Load any authored
 * groups first, since a name that is already present is skipped.
 */
#include "shell/presentation/StandInSounds.h"

#include <string>

#include "engine/audio/SoundManager.h"

namespace Quenzo {

namespace {

// The groups below use one of these three buses, except the mega barrel smash, which names its
// own.
constexpr const char* cGameBus = "Game SFX";
constexpr const char* cUIBus = "UI";
constexpr const char* cMusicBus = "Music & Ambience";

// Makes a group with a single clip that carries the group's own name. Unless told otherwise it
// allows six voices and does not loop.
engine::SoundGroup Group(const std::string& name, const char* bus, float length, int voices = 6, bool loop = false) {
  engine::SoundGroup group;
  group.name = name;
  group.bus = bus;
  group.loop = loop;
  group.maxVoices = voices;
  group.clips.push_back({name, length});
  return group;
}

}  // namespace

engine::SoundLibrary StandInSoundLibrary() {
  engine::SoundLibrary library;

  auto& groups = library.groups;
  // Short battle effects with the default six voices, so quick repeats can overlap. SFX-Open-Chest
  // and SFX-Chest-Open are separate groups, asked for by PlayOpenChest and PlayChestOpen; dropping
  // one as a duplicate would leave its request without a group.
  for (const char* name : {"SFX-Brick-Hit",
                           "SFX-Brick-Take-Damage",
                           "SFX-Brick-Roll",
                           "SFX-Bricks-Raise",
                           "SFX-Brick-Tween-Attack",
                           "SFX-Brick-Attack-Hit-Player",
                           "SFX-Ball-Added-To-Bag",
                           "SFX-Fire-Ball",
                           "SFX-Shield-Hit",
                           "SFX-Pow-Rise",
                           "SFX-Pow-Descent",
                           "SFX-Pow-Explode",
                           "SFX-War-Horn",
                           "SFX-Open-Gate",
                           "SFX-Open-Chest",
                           "SFX-Chest-Open",
                           "SFX-CastleTowerBreak",
                           "SFX-Barrel-Smash",
                           "SFX-Drop-Runes",
                           "SFX-Drop-Coins",
                           "SFX-Grenade-Activate",
                           "SFX-Grenade-Bounce",
                           "SFX-Grenade-Explode",
                           "SFX-Launch-Mega-Bomb",
                           "SFX-Summon-Phantom-Brick",
                           "SFX-Crystal-Shard-Smash",
                           "SFX-Shard-Attack",
                           "SFX-Fungo-Hit",
                           "SFX-Fence-Ability",
                           "SFX-Player-Magic-Attack",
                           "SFX-Player-Magic-Attack-Summon",
                           "SFX-FireAttack-Arrows",
                           "SFX-Molotov",
                           "SFX-Arrow-Hit",
                           "SFX-Laser-Fire",
                           "SFX-Rocket-Brick-Launch",
                           "SFX-Trumpet-Cannon",
                           "SFX-Entered-Teleport-Gate",
                           "SFX-Gate-Squeek-Positive",
                           "SFX-Sidekick-Fly-Buzz",
                           "GenericWhoosh",
                           "Footstep-Default-Left",
                           "Footstep-Default-Right"})
    groups.push_back(Group(name, cGameBus, 0.25f));
  for (const char* material : {"Default", "Wood", "Stone", "Explosive"})
    groups.push_back(Group(std::string("SFX-Brick-Smash-") + material, cGameBus, 0.4f));
  // Kept out of the loop above because it differs in all but the prefix: its own bus, twice the
  // length and two voices instead of six.
  groups.push_back(Group("SFX-Brick-Smash-MegaBarrel", "MegaBarrel", 0.8f, 2));
  for (const char* type : {"Ink", "Fire", "Freeze", "Poison", "Water"})
    groups.push_back(Group(std::string("SFX-Projectile-Hit-Layer-") + type, cGameBus, 0.2f, 4));
  // The rumble and the drone loop on a single voice, so they need a stop request; the controller
  // offers StopRollBrickRumble and PlayLaserDrone with false.
  groups.push_back(Group("SFX-Brick-Roll-Rumble", cGameBus, 2.0f, 1, true));
  groups.push_back(Group("SFX-Laser-Drone", cGameBus, 2.0f, 1, true));
  // Just as long as the two loops above, but it plays through once and ends by itself.
  groups.push_back(Group("SFX-Chest-Reveal-Buildup", cGameBus, 2.0f, 1));

  // Interface sounds are limited to two voices, so rapid clicks or rewards do not pile up as
  // battle effects may.
  for (const char* name : {"ClaimButton",
                           "GenericClick",
                           "GenericPopup",
                           "GenericClose",
                           "GenericCancel",
                           "GenericOK",
                           "GenericError",
                           "GenericSuccess",
                           "DooberEnd",
                           "RewardBoxVFX",
                           "SFX-Level-Section-Complete",
                           "SFX-Level-Complete-Screen",
                           "SFX-Level-Complete-Star-Unlock-One",
                           "SFX-Level-Complete-Star-Unlock-Two",
                           "SFX-Level-Complete-Star-Unlock-Three",
                           "SFX-Level-Select-Button",
                           "SFX-Progress-Bar-Star",
                           "SFX-Points-Progress-Bar",
                           "SFX-Combo-Points-Move-To-Middle",
                           "SFX-Build-Complete",
                           "SFX-Card-Unlock",
                           "SFX-Card-LevelUp",
                           "SFX-Item-Reveal",
                           "SFX-Selected-New-Skill",
                           "SFX-Level-Up",
                           "SFX-Level-Up-Theme-Song",
                           "SFX-Equip-Item",
                           "SFX-Begin-Quest",
                           "SFX-Skill-Upgrade",
                           "SFX-Skill-Max-Upgrade",
                           "SFX-Skill-Trader-Entrance",
                           "SFX-Fuse-Place-Item",
                           "SFX-Fuse-Sequence",
                           "SFX-Fuse-3-Items-Placed"})
    groups.push_back(Group(name, cUIBus, 0.5f, 2));

  // Long loops with one voice each. The overworld ambience shares the music bus, so turning that
  // bus down silences both.
  for (const char* name : {"Music-Loading-Teleport-Gate", "Music-Boss-Defeated", "Overworld-Ambience"})
    groups.push_back(Group(name, cMusicBus, 30.0f, 1, true));
  return library;
}

void LoadStandInSounds() {
  // Built afresh on each call and dropped at the end. Running this again is harmless to groups
  // already held, since the check below passes over them.
  const engine::SoundLibrary library = StandInSoundLibrary();
  // A group brings its bus along (at full volume) when the bus is not there yet.
  for (const auto& group : library.groups)
    if (!engine::SoundManager::SoundGroupExists(group.name)) engine::SoundManager::AddGroup(group);
}

}  // namespace Quenzo
