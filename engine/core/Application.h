#pragma once
#include <string>

#include "engine/core/EngineSettings.h"

namespace engine {

class Application {
 public:
  // Installs the game's settings: version, data folder name, content folder, layer table.
  // A layer table of more than 32 names is a programming error (throws).
  static void Configure(const EngineSettings& settings);
  static const EngineSettings& settings();

  static const std::string& version();
  // True while the game runs; design-time tools clear it, so code can tell the two apart.
  static bool isPlaying();
  static void SetPlaying(bool playing);
  static bool isEditor() { return false; }
  static bool isDevelopmentBuild();
  static void Quit();
  static bool quitRequested();
  static void ClearQuitRequest();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Logs the address; the game has no browser to open here.
  static void OpenURL(const std::string& url);
};

}  // namespace engine
