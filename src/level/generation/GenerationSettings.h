#pragma once

namespace Quenzo {

// What a section creates from its record when it loads.
struct GenerationSettings {
  bool GenerateEnviroment = true;
  bool CreateBricks = true;
  bool CreateEnemies = true;
  bool CreateObjects = true;
};

}  // namespace Quenzo
