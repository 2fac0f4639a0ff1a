#include "level/objects/LevelSectionGate.h"

namespace Quenzo {

void LevelSectionGate::Init(const GateData& data) {
  _data = data;
  _gateWidthLeft = data.GateWidthLeft;
  _gateWidthRight = data.GateWidthRight;
  Buildable::Init(data);
}

}  // namespace Quenzo
