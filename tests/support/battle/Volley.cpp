/*
 * Sets up the brick field, fires the balls at a fixed rhythm while stepping the harness, and boils
 * the recorded contacts down to one number for comparing runs. The constructor equips the balls
 * and keeps raw pointers to them, which Play polls and HashContacts can read afterwards.
 */
#include "support/battle/Volley.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "support/battle/Content.h"

namespace CombatTest {

namespace {

constexpr float cHeading = 28.1f;  // degrees clockwise from world forward

class Fnv {
 public:
  void Add(int64_t v) {
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order.
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
  }
  // Rounds to thousandths: 1.2346 is hashed as 1235, so smaller differences mostly vanish.
  void Add(float v) { Add(static_cast<int64_t>(std::llround(static_cast<double>(v) * 1000.0))); }
  void Add(const std::string& s) {
    for (char c : s) Byte(static_cast<uint8_t>(c));
    // The closing zero keeps "ab" then "c" apart from "a" then "bc".
    Byte(0);
  }
  uint64_t value = 14695981039346656037ull;

 private:
  void Byte(uint8_t b) { value = (value ^ b) * 1099511628211ull; }
};

}  // namespace

nlohmann::json VolleyGameConfig() {
  const int mask = (1 << engine::LayerMask::NameToLayer("Default")) | (1 << engine::LayerMask::NameToLayer("Brick"));
  return {{"ProjectileSpeedDefault", 25}, {"ProjectileRadius", 0.3}, {"ProjectileLayerMask", mask}};
}

Volley::Volley(Board& board, int balls, float brickHealth) : _board(board) {
  for (int z = 0; z < cBrickRows; ++z)
    for (int x = 0; x < cBrickColumns; ++x) _board.AddBrick({x, 0, 10 + z}, brickHealth);
  _board.Equip("projectile-standard", 1, balls);
  // The unchecked cast relies on the board equipping recording projectiles.
  for (auto& ball : _board.Player().CharacterProjectiles()->EquipedProjectiles())
    _balls.push_back(static_cast<RecordingProjectile*>(ball.Get()));
}

Volley::Run Volley::Play(engine::testing::Harness& harness, int maxFrames) {
  Run run;
  const int balls = static_cast<int>(_balls.size());
  int fired = 0;
  bool allBack = false;
  while (!allBack && run.frames < maxFrames) {
    // Three balls leave on frames 0, 4 and 8.
    if (fired < balls && run.frames % cFramesBetweenBalls == 0) {
      _board.Fire(cHeading, {4.5f, 0, 1});
      ++fired;
    }
    harness.Step();
    ++run.frames;
    // Balls still waiting to be fired are in the backpack too, so the volley cannot count as
    // finished before the last shot.
    allBack = fired == balls;
    for (auto* ball : _balls) {
      run.ballFrames += ball->IsTraveling() ? 1 : 0;
      allBack = allBack && ball->InBackPack();
    }
  }
  for (auto* ball : _balls) run.contacts += ball->BouncesMadeThisTurn();
  return run;
}

uint64_t HashContacts(const std::vector<RecordingProjectile*>& balls) {
  Fnv hash;
  for (auto* ball : balls) {
    // Hashing the count first marks where one ball's contacts end and the next ball's begin.
    hash.Add(static_cast<int64_t>(ball->contacts.size()));
    for (const auto& c : ball->contacts) {
      hash.Add(c.collider);
      for (float v : {c.point.x, c.point.y, c.point.z, c.normal.x, c.normal.y, c.normal.z, c.heading}) hash.Add(v);
      hash.Add(static_cast<int64_t>(c.frame));
    }
  }
  return hash.value;
}

}  // namespace CombatTest
