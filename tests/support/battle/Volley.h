#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/battle/Board.h"

namespace engine::testing {
class Harness;
}

namespace CombatTest {

// The volley scenario shared by the determinism test and the volley benchmark: six rows
// of ten bricks from z = 10 on the standard board, and `balls` balls of the standard skill
// fired one after another from (4.5, 0, 1) along one heading, four frames apart, stepped
// until every ball is back in the backpack.
class Volley {
 public:
  static constexpr int cBrickColumns = 10;
  static constexpr int cBrickRows = 6;
  static constexpr int cFramesBetweenBalls = 4;

  Volley(Board& board, int balls, float brickHealth = 24);

  struct Run {
    int frames = 0;
    int64_t ballFrames = 0;  // frames summed over the balls in flight
    int64_t contacts = 0;
  };
  // Fires and steps until every ball is back (or `maxFrames` have passed).
  Run Play(engine::testing::Harness& harness, int maxFrames = 20000);

  const std::vector<RecordingProjectile*>& Balls() const { return _balls; }

 private:
  Board& _board;
  std::vector<RecordingProjectile*> _balls;
};

// The game configuration the volley runs on (merged into the test content).
nlohmann::json VolleyGameConfig();

// FNV-1a over every ball's contact log (collider, point and normal to a thousandth,
// heading, frame), in firing order.
uint64_t HashContacts(const std::vector<RecordingProjectile*>& balls);

}  // namespace CombatTest
