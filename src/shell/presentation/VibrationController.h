#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// The haptics service: four strengths that game moments ask for, felt only while the
// player's "vibration" setting (kept in the data store) is on.
class VibrationController : public engine::Component {
 public:
  ~VibrationController() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool Vibration() const { return _vibration; }

  void SmallVibration();
  void MediumVibration();
  void LargeVibration();
  // The short tick of a button press.
  void ButtonVibration();

  // Changes the flag and the stored setting together.
  void EnableVibration(bool enabled);

 private:
  bool _vibration = false;
};

}  // namespace Quenzo
