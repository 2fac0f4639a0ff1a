/*
 * Small components that act on the object they are placed on and keep no state in common. The
 * timer and the depth wave advance per frame, while the audio one does its work once, on creation.
 */
#include "shell/devtools/DebugComponents.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "shell/devtools/DevTools.h"
#include "shell/presentation/AudioComponents.h"

namespace Quenzo {

void DebugTimerUI::Awake() {
  if (!DevToolsBuilt()) {
    engine::Destroy(&gameObject());
    return;
  }
  // Not reached in a build without the tools, and the text reference then stays empty, which
  // Update checks for.
  _text = GetComponent<engine::Text>();
}

void DebugTimerUI::Update() {
  if (engine::Text* text = _text.Get()) text->text = Shown(engine::Time::realtimeSinceStartup());
}

std::string DebugTimerUI::Shown(float seconds) {
  // Fractions are cut, not rounded, and negative times count as 0: 187.9 becomes 187 and shows as
  // "3:07".
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  return fmt::format("{0:0}:{1:02}", whole / 60, whole % 60);
}

void CameraShowDepthDebug::Start() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("[CameraShowDepthDebug] No camera to show the depth of");
    return;
  }
  _camera = camera;
  // Or-ed in, so depth modes already switched on for this camera stay on.
  camera->depthTextureMode |= cDepthTextureMode;
}

void CameraShowDepthDebug::Update() {
  if (waveActive)
    waveDistance += waveSpeed * engine::Time::deltaTime();
  else
    waveDistance = 0;
}

void CameraShowDepthDebug::LateUpdate() {
  if (postprocessMaterial) postprocessMaterial->SetFloat("_WaveDistance", waveDistance);
}

void AudioSceneDebug::Awake() {
  if (auto* listener = GetComponent<AudioListenerObject>()) engine::DestroyImmediate(listener);
}

}  // namespace Quenzo
