#include "level/objects/BrickKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/objects/Brick.h"
#include "level/objects/WebBrick.h"

namespace Quenzo::BrickKinds {

namespace {

using Factory = Brick* (*)(engine::GameObject&);

template <class Kind>
Brick* Make(engine::GameObject& object) {
  return object.AddComponent<Kind>();
}

const std::vector<std::pair<std::string, Factory>>& Table() {
  static const std::vector<std::pair<std::string, Factory>> table = {
      {"Brick", Make<Brick>},       {"LaserBrick", Make<LaserBrick>},
      {"Chest", Make<Chest>},       {"DirectionBrick", Make<DirectionBrick>},
      {"WebBrick", Make<WebBrick>},
  };
  return table;
}

}  // namespace

Brick* AddTo(engine::GameObject& object, const std::string& kind) {
  for (const auto& [name, make] : Table())
    if (name == kind) return make(object);
  engine::Log::Error("[BrickKinds] Unknown brick kind '" + kind + "' on '" + object.name() + "'");
  return nullptr;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : Table()) names.push_back(entry.first);
  return names;
}

}  // namespace Quenzo::BrickKinds
