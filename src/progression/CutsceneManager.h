#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class CutsceneBossKilled;
class CutsceneMiniBossEnter;

// Holds the battle's cutscenes as child objects, each hidden until it plays; reached as a
// service. (The overworld's two stand with the overworld loader.)
class CutsceneManager : public engine::Component {
 public:
  ~CutsceneManager() override;
  void Awake() override;
  void OnDestroy() override;
  // Every cutscene starts hidden.
  void Init();

  Quenzo::CutsceneBossKilled* GetCutsceneBossKilled() const { return _cutsceneBossKilled.Get(); }
  Quenzo::CutsceneMiniBossEnter* GetCutsceneMiniBossEnter() const { return _cutsceneMiniBossEnter.Get(); }

 private:
  engine::Ref<Quenzo::CutsceneBossKilled> _cutsceneBossKilled;
  engine::Ref<Quenzo::CutsceneMiniBossEnter> _cutsceneMiniBossEnter;
};

}  // namespace Quenzo
