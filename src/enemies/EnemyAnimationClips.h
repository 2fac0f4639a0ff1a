#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace Quenzo {

// The clip slots an enemy body may fill, by the names its animation player knows them by.
// A slot a kind leaves empty skips its animation wherever it is used.
namespace EnemyClips {
inline constexpr std::string_view cIdleClip = "IdleClip";
inline constexpr std::string_view cIdleLookAroundClip = "IdleLookAroundClip";
inline constexpr std::string_view cTurningLeftClip = "TurningLeftClip";
inline constexpr std::string_view cTurningRightClip = "TurningRightClip";
inline constexpr std::string_view cJumpClip = "JumpClip";
inline constexpr std::string_view cGetUpClip = "GetUpClip";
inline constexpr std::string_view cSleepingClip = "SleepingClip";
inline constexpr std::string_view cBattleCryClip = "BattleCryClip";
inline constexpr std::string_view cWalkingClip = "WalkingClip";
inline constexpr std::string_view cMovingClip = "MovingClip";
inline constexpr std::string_view cDeathClip = "DeathClip";
// The caster's poses: summoning what drops in, what rises from the ground, a ground slam.
inline constexpr std::string_view cInitiateDropInSpellClip = "InitiateDropInSpellClip";
inline constexpr std::string_view cInitiateSpellFromGroundClip = "InitiateSpellFromGroundClip";
inline constexpr std::string_view cGroundSlamClip = "GroundSlamClip";
inline constexpr std::string_view cAttackClip = "AttackClip";
inline constexpr std::string_view cHealSpellClip = "HealSpellClip";
}  // namespace EnemyClips

// The clips every body of ours has: standing, looking round, turning, waking, sleeping,
// a battle cry, walking, running, jumping and casting (the poses are the figure's own sway).
void AddBodyClips(engine::GameObject& go);

}  // namespace Quenzo
