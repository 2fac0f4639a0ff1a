#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class InputSystem;
}

namespace Quenzo {

class Character;
class Damageable;
class Projectile;

// A bot that plays the battle through the input layer alone, as a player's finger would:
// it waits until the hero aims, sweeps a spread of aims while watching the preview line,
// takes an aim whose line meets a brick first (or any aim of the spread when none does),
// and lets go. On the failed screen it taps Revive. It also writes one line per turn
// (turn number, balls fired, bricks killed, rows left) and a last line once the section
// is won, then ends the game.
class AutoPlayer : public engine::Component {
 public:
  static constexpr int cSweepAims = 13;
  static constexpr float cSpreadDegrees = 64;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetSeed(std::uint32_t seed) { _random.seed(seed); }
  // Keeps its lines to itself (benchmarks).
  void SetQuiet(bool quiet) { _quiet = quiet; }
  // Run at the start of each of the bot's frames (the executable passes its held log on).
  void SetEveryFrame(std::function<void()> everyFrame) { _everyFrame = std::move(everyFrame); }
  bool Won() const { return _won; }
  int Turns() const { return _turn; }
  // The lines written so far (also printed to standard output).
  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  enum class Phase { Idle, Running, Sweeping, Releasing };

  void Write(std::string line);
  void TurnStarted();
  void TurnEnded();
  void SectionWon();
  void Killed(Damageable& damageable);
  int RowsLeft() const;
  Character* Hero() const;
  engine::Vector3 AimAt(int index) const;
  engine::Vector2 ScreenPointFor(engine::Vector3 direction) const;
  bool PreviewMeetsBrick() const;
  // Taps the centre of the active, usable button of that name; false when there is none.
  bool TapButton(const char* name);
  void Press(engine::Vector2 screen, bool down);
  void Lift(engine::Vector2 screen);

  std::mt19937 _random{1};
  Phase _phase = Phase::Idle;
  int _sweepIndex = 0;
  int _waitFrames = 0;
  std::vector<int> _hits;
  engine::Vector2 _lastPoint;
  int _turn = 0;
  bool _turnOpen = false;
  bool _won = false;
  float _wonAt = 0;
  float _quitAt = -1;
  int _killedThisTurn = 0;
  std::set<const Projectile*> _firedThisTurn;
  std::vector<std::string> _lines;
  std::function<void()> _everyFrame;
  bool _quiet = false;
};

}  // namespace Quenzo
