#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CustomProjectile.h"
#include "combat/Damageable.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/BrickConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "shell/GameController.h"

namespace CombatTest {

// A damageable that counts its deaths.
class TestDamageable : public Quenzo::Damageable {
 public:
  // Placed with a given health, as bricks and enemies are by their level data.
  void Place(float health, int startingHealth) {
    Init();
    SetHealth(health, startingHealth);
  }
  int kills = 0;
  void Kill() override {
    ++kills;
    Damageable::Kill();
  }
};

// Places a hittable of any kind on the board with a given health, as its level data would.
inline void Place(Quenzo::Hittable& hittable, Quenzo::BattleBoard* board, float health) {
  hittable.Init(board);
  hittable.SetHealth(health, static_cast<int>(health));
}

// A ball that writes down each of its contacts and the heading it left with.
class RecordingProjectile : public Quenzo::Projectile {
 public:
  struct Contact {
    std::string collider;
    engine::Vector3 point;
    engine::Vector3 normal;
    engine::Vector3 centre;  // where the next cast starts
    float heading = 0;       // degrees clockwise from world forward, after the snap
    int frame = 0;
  };
  std::vector<Contact> contacts;

  engine::Vector3 HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                  engine::Vector3 direction) override;
};

// A ball kind that counts the moments the ball tells it of, and can change the ball's speed
// at each counted contact.
class CountingKind : public Quenzo::CustomProjectile {
 public:
  int collided = 0, returned = 0, crossed = 0, fired = 0, hits = 0, ballsReturned = 0, settled = 0;
  float speedOnContact = -1;
  void Collided() override {
    ++collided;
    if (speedOnContact >= 0) Projectile()->SetSpeedMultiplier(speedOnContact);
  }
  void ReturnedToPlayer() override { ++returned; }
  void CrossedBackOverLine() override { ++crossed; }
  void ProjectileFired() override { ++fired; }
  void HitHittable(Quenzo::Hittable&, engine::Vector3) override { ++hits; }
  void BallsReturned() override { ++ballsReturned; }
  void FinishedAddToBackPack() override { ++settled; }
};

// Degrees clockwise from world forward (0, 0, 1).
float HeadingOf(engine::Vector3 direction);
engine::Vector3 DirectionOf(float headingDegrees);

}  // namespace CombatTest
