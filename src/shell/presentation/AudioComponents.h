#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class SoundController;

// Mutes and unmutes the sound manager's buses for the sound service's settings. Hands
// itself to the service when it begins running (its scene may load after the service's).
class AudioBusController : public engine::Component {
 public:
  static constexpr const char* cEffectBuses[] = {"UI", "Game SFX", "EnemyVocals", "Snoring", "MegaBarrel"};
  static constexpr const char* cMusicBus = "Music & Ambience";

  void Start() override;
  void ToggleSFXBus(bool muted);
  void ToggleMusicAndAmbienceBus(bool muted);

 private:
  engine::Ref<SoundController> _soundController;
};

// Keeps the audio listener (this object) on the main camera.
class AudioListenerObject : public engine::Component {
 public:
  void Update() override;
  void SetMainCamera(engine::Transform* camera);

 private:
  engine::Ref<engine::Transform> _mainCamera;
};

// Plays a named group when an animation event calls it.
class AnimationSoundEventHandler : public engine::Component {
 public:
  void Start() override;
  void AnimationSoundEvent();
  void SetSfxString(std::string group) { _sfxString = std::move(group); }

 private:
  std::string _sfxString;
  engine::Ref<SoundController> _soundController;
};

}  // namespace Quenzo
