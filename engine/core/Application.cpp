/*
 * Keeps the process-wide engine state in file-local variables, which the static accessors read and
 * write directly. Configure replaces the settings as a whole, and settings() and version() return
 * references into that one object, so what they show changes with the next Configure. Quit only
 * raises a flag, which quitRequested reports until ClearQuitRequest lowers it.
 */
#include "engine/core/Application.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
bool gQuit = false;
int gTargetFps = 60;
std::string gDataPath;
bool gPlaying = true;
// Built on first use, so it is ready even when a static initialiser in another source file asks
// for it.
EngineSettings& Settings() {
  static EngineSettings settings;
  return settings;
}
}  // namespace

void Application::Configure(const EngineSettings& settings) {
  // Checked before anything is stored, so a refused table leaves the earlier settings in place: 32
  // names pass, 33 throw.
  if (settings.layerNames.size() > 32)
    throw std::invalid_argument("a layer table holds at most 32 layers, not " +
                                std::to_string(settings.layerNames.size()));
  Settings() = settings;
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
