#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/PlaceholderData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class Placeholder : public PlacedObject<PlaceholderData> {};

}  // namespace Quenzo
