#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AIController;
class Character;
struct CatalogCharacterConfig;

// Answers questions about every character in play: the computer-driven ones its controllers
// hold, and the player's. Registered as `Service<AIManager>` while it lives.
class AIManager : public engine::Component {
 public:
  ~AIManager() override;
  void Awake() override;
  void OnDestroy() override;

  const std::vector<engine::Ref<AIController>>& AIControllers() const { return _aiControllers; }
  // A controller the level placed joins the list once (the gone ones leave it).
  void AddAIController(AIController& controller);
  // The controller at `index`, or a new one of the prefabs' template under the container
  // (one new controller per call, whatever the index); none without the template.
  AIController* GetOrCreateAIController(int index);
  engine::Transform* AIContainer() const;
  void SetAIContainer(engine::Transform* container) { _aiContainer = container; }

  // How a catalogue character id is found (the catalogue lives above combat; the scene
  // sets it). Without it, or for an unknown id, none.
  using CatalogueCharacterFinder = std::function<const CatalogCharacterConfig*(const std::string&)>;
  void SetCatalogueCharacterFinder(CatalogueCharacterFinder finder) { _findCatalogueCharacter = std::move(finder); }
  const CatalogCharacterConfig* FindCatalogueCharacter(const std::string& id) const;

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
  engine::Ref<engine::Transform> _aiContainer;
  std::vector<engine::Ref<AIController>> _aiControllers;
  CatalogueCharacterFinder _findCatalogueCharacter;
};

}  // namespace Quenzo
