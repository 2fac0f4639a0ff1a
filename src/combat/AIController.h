#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class AIManager;
class Character;
class NPCConfig;
class PlayerConfig;

// Where a computer-driven character stands: when it starts it spawns a fully equipped
// character there from an NPC configuration (the scene's, or one drawn at random) and does
// nothing after.
class AIController : public engine::Component {
 public:
  Quenzo::Character* Character() const { return _character.Get(); }
  bool RandomNPC() const { return _randomNPC; }
  Quenzo::NPCConfig* NPCConfig() const { return _npcConfig.get(); }

  void Start() override { Init(); }
  // Spawns the character at this place, dresses and equips it, and gives it its balls and
  // skills. Once: a controller that holds its character spawns no second one.
  void Init();

  engine::Ref<Quenzo::Character> _character;
  bool _randomNPC = true;
  std::shared_ptr<Quenzo::NPCConfig> _npcConfig;

 private:
  void Equip(Quenzo::Character& character, const Quenzo::NPCConfig& npc);

  engine::Ref<AIManager> _aiManager;
  const PlayerConfig* _playerConfig = nullptr;
};

}  // namespace Quenzo
