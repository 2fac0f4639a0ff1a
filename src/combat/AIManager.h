#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class Character;

// A computer-driven character's controller: it holds the character it spawned.
class AIController : public engine::Component {
 public:
  Quenzo::Character* Character() const { return _character.Get(); }
  bool RandomNPC() const { return _randomNPC; }

  engine::Ref<Quenzo::Character> _character;
  bool _randomNPC = true;
};

// Answers questions about every character in play: the computer-driven ones its controllers
// hold, and the player's. Registered as `Service<AIManager>` while it lives.
class AIManager : public engine::Component {
 public:
  ~AIManager() override;
  void Awake() override;
  void OnDestroy() override;

  const std::vector<engine::Ref<AIController>>& AIControllers() const { return _aiControllers; }
  void AddAIController(AIController& controller) { _aiControllers.emplace_back(&controller); }

  // Each controller's character in list order, then the player's.
  std::vector<Quenzo::Character*> AllCharacters() const;
  // The nearest other living character, the first of equals; none without one.
  Quenzo::Character* NearestCharacter(const Quenzo::Character& character) const;
  // One of the player configuration's AI names, drawn uniformly; empty (with an error
  // line) when it has none.
  std::string RandomName() const;
  // A name no controller's character has, after at most 100 draws (the last draw when all
  // were taken).
  std::string RandomUniqueName() const;

 private:
  std::vector<engine::Ref<AIController>> _aiControllers;
};

}  // namespace Quenzo
