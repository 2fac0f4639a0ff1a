#pragma once
#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace Quenzo {

// The shell's services that battle code calls out to: sounds, the graphics quality and
// derived materials. The shell implements them and registers each as `Service<T>`; an
// absent one makes the call do nothing (headless tests, tools), which the shortcuts in
// `Battle` below take care of.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // A named sound ("ProjectileBounce", "BallAddedToBag", ...) with its one integer
  // argument (0 when it takes none).
  virtual void Play(const std::string& sound, int argument) = 0;
  // A named sound whose rule takes a measure instead ("FootStepLeft" with the speed).
  virtual void PlayWithValue(const std::string& sound, float value) { (void)sound, (void)value; }
};

class GraphicsQuality {
 public:
  virtual ~GraphicsQuality() = default;
  // 0 is the lowest.
  virtual int QualityLevel() const = 0;
};

class MaterialVariants {
 public:
  virtual ~MaterialVariants() = default;
  // The death-dissolve and see-through variants of a material, or none.
  virtual std::shared_ptr<engine::Material> DeathDissolve(const std::shared_ptr<engine::Material>& material) = 0;
  virtual std::shared_ptr<engine::Material> Alpha(const std::shared_ptr<engine::Material>& material) = 0;
};

namespace Battle {
void PlaySound(const std::string& sound, int argument = 0);
void PlaySoundWithValue(const std::string& sound, float value);
int QualityLevel();
std::shared_ptr<engine::Material> DeathDissolveVariant(const std::shared_ptr<engine::Material>& material);
std::shared_ptr<engine::Material> AlphaVariant(const std::shared_ptr<engine::Material>& material);
}  // namespace Battle

}  // namespace Quenzo
