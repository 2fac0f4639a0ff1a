#pragma once
#include <string>

namespace engine {

class Application {
 public:
  static const std::string& version();
  static bool isPlaying() { return true; }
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
