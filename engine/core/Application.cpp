#include "engine/core/Application.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
bool gQuit = false;
int gTargetFps = 60;
std::string gDataPath;
bool gPlaying = true;
EngineSettings& Settings() {
  static EngineSettings settings;
  return settings;
}
}  // namespace

void Application::Configure(const EngineSettings& settings) {
  assert(settings.layerNames.size() <= 32 && "a layer table holds at most 32 layers");
  Settings() = settings;
  if (Settings().layerNames.size() > 32) Settings().layerNames.resize(32);
  if (!settings.contentDir.empty()) Resources::SetContentRoot(settings.contentDir);
}
const EngineSettings& Application::settings() { return Settings(); }

const std::string& Application::version() { return Settings().version; }
bool Application::isPlaying() { return gPlaying; }
void Application::SetPlaying(bool playing) { gPlaying = playing; }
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
