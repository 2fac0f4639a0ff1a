#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/gacha/GachaSequence.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class ChestGachaSequence;
class ItemConfig;

// The small 3D scene where chests bought in the store are opened. Off until a purchase:
// then it takes the place of the home's camera and tab bar, plays a chest sequence over the
// won items and gives the home back after the last one.
class GachaEnvironmentScene : public engine::Component {
 public:
  engine::Ref<engine::Transform> _holder;
  engine::Ref<engine::Camera> _equipmentCamera;

  // The scene far below the world, switched off; the one the store's purchases reach.
  static GachaEnvironmentScene* Create();
  static GachaEnvironmentScene* Current();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowChestGachaSequence(const std::shared_ptr<ItemConfig>& itemConfig, bool isGoldChest);
  void ShowChestGachaSequence(const std::vector<std::shared_ptr<ItemConfig>>& itemConfigs, bool isGoldChest);
  void ToggleGachaSceneEnvironmentActiveState(bool active);

  bool EnvironmentOn() const { return _environmentOn; }
  ChestGachaSequence* Sequence() const { return _sequence.Get(); }

 private:
  using SequenceStart = std::function<engine::Routine(ChestGachaSequence&, GachaSequence::OnComplete)>;
  // Clears what the last chest left, switches on and runs a new chest sequence; while one
  // runs, the next waits for its end (two chests bought together open one after the other).
  void PlaySequence(SequenceStart begin);
  void SequenceEnded();

  engine::Ref<engine::GameObject> _environment;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<ChestGachaSequence> _sequence;
  engine::RoutineHandle _sequenceRoutine;
  std::deque<SequenceStart> _waiting;
  bool _playing = false;
  std::vector<engine::Connection> _connections;
  bool _environmentOn = false;
};

}  // namespace Quenzo
