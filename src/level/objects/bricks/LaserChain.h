#pragma once
#include <vector>

namespace Quenzo {

class Brick;

// One chain of laser firings: the two laser kinds set each other off through their beams,
// so within the chain a ball's hit starts, each laser fires once. A firing that begins
// while no other is under way starts a new chain, so every ball hit fires again.
class LaserChain {
 public:
  // Takes the laser's turn in the chain: false when it has already fired in it.
  explicit LaserChain(const Brick& laser);
  ~LaserChain();
  LaserChain(const LaserChain&) = delete;
  LaserChain& operator=(const LaserChain&) = delete;

  bool Fires() const { return _fires; }

 private:
  bool _fires = false;
};

}  // namespace Quenzo
