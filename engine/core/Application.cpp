#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
bool gQuit = false;
int gTargetFps = 60;
std::string gDataPath;
}  // namespace

const std::string& Application::version() {
  static const std::string v = "1.18.0";
  return v;
}
bool Application::isDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}
void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
void Application::ClearQuitRequest() { gQuit = false; }
int Application::targetFrameRate() { return gTargetFps; }
void Application::SetTargetFrameRate(int fps) { gTargetFps = fps; }
const std::string& Application::persistentDataPath() { return gDataPath; }
void Application::SetPersistentDataPath(std::string path) { gDataPath = std::move(path); }
void Application::OpenURL(const std::string& url) { Log::Info("[Application] OpenURL " + url); }

}  // namespace engine
