#pragma once
#include "level/objects/Buildable.h"

namespace Quenzo {

class LevelSection;

// A gate across a section's edge that opens once the player has built it.
class LevelSectionGate : public Buildable {
 public:
  GateData _data;
  int _gateWidthLeft = 0;
  int _gateWidthRight = 0;
  int GateWidthLeft() const { return _gateWidthLeft; }
  int GateWidthRight() const { return _gateWidthRight; }
  void Init(const GateData& data);
};

}  // namespace Quenzo
