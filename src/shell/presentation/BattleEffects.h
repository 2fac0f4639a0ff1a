#pragma once

namespace engine {
class GameObject;
}

namespace Quenzo {

class Brick;
class Projectile;

// The template of the spark a ball throws at each contact.
inline constexpr const char* cHitSparkTemplate = "HitSpark";
// Registers the battle's small effects, once.
void RegisterBattleEffectTemplates();

// A short fading trail behind the ball while it flies, and its spark at each contact.
void AddBallEffects(Projectile& ball);

// The pieces a brick breaks into: a burst that falls, played by the brick's break.
void AddBrickBreak(Brick& brick);

}  // namespace Quenzo
