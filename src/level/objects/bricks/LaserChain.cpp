#include "level/objects/bricks/LaserChain.h"

#include <algorithm>

namespace Quenzo {

namespace {
// Every firing runs on the main thread, nested in the first one.
struct Chain {
  int depth = 0;
  std::vector<const Brick*> fired;
};
Chain& Current() {
  static Chain chain;
  return chain;
}
}  // namespace

LaserChain::LaserChain(const Brick& laser) {
  Chain& chain = Current();
  if (chain.depth == 0) chain.fired.clear();
  ++chain.depth;
  if (std::find(chain.fired.begin(), chain.fired.end(), &laser) != chain.fired.end()) return;
  chain.fired.push_back(&laser);
  _fires = true;
}

LaserChain::~LaserChain() {
  Chain& chain = Current();
  if (--chain.depth == 0) chain.fired.clear();
}

}  // namespace Quenzo
