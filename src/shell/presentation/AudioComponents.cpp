/*
 * Connects scene objects to the sound service and the sound manager. Both components that need the
 * service look it up once in Start and skip their work if it was not found. The listener instead
 * follows whichever camera it was last given.
 */
#include "shell/presentation/AudioComponents.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "shell/presentation/SoundController.h"

namespace Quenzo {

void AudioBusController::Start() {
  _soundController = Service<SoundController>::Get();
  if (auto* sounds = _soundController.Get()) sounds->Init(*this);
}

void AudioBusController::ToggleSFXBus(bool muted) {
  // Unmuting sets full volume, whatever the level was before.
  for (const char* bus : cEffectBuses) engine::SoundManager::SetBusVolume(bus, muted ? 0.0f : 1.0f);
}

void AudioBusController::ToggleMusicAndAmbienceBus(bool muted) {
  engine::SoundManager::SetBusVolume(cMusicBus, muted ? 0.0f : 1.0f);
}

void AudioListenerObject::SetMainCamera(engine::Transform* camera) { _mainCamera = camera; }

void AudioListenerObject::Update() {
  auto* camera = _mainCamera.Get();
  if (!camera) {
    engine::Log::Error("No Main Camera passed in as reference on AudioListenerObject script in Main Scene");
    return;
  }
  // Only the position follows; the listener's rotation is left alone.
  transform().SetPosition(camera->position());
}

void AnimationSoundEventHandler::Start() { _soundController = Service<SoundController>::Get(); }

void AnimationSoundEventHandler::AnimationSoundEvent() {
  if (auto* sounds = _soundController.Get()) sounds->PlaySFXFromString(_sfxString);
}

}  // namespace Quenzo
