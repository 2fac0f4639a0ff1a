#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
class MaterialPropertyBlock;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Tween;
}  // namespace engine

namespace Quenzo {

class PlayerController;

// A reward coin that bursts out and flies to a counter.
class DooberCoin : public engine::Component {
 public:
  bool Doobering() const { return _doobering; }
  // On the interface the points are in its canvas's units (x, y).
  void Doober(engine::Vector3 start, engine::Vector3 end, float canvasScale, std::function<void()> onComplete);

 private:
  engine::Tween MoveTo(engine::Vector3 to, float duration);
  engine::Vector3 Place() const;
  bool _doobering = false;
  std::function<void()> _onComplete;
};

class Crown : public engine::Component {
 public:
  void PopIn();
};

// Turns its model toward the player's character while the character is in front.
class EyeLookAtPlayer : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> _model;

 private:
  engine::Ref<PlayerController> _playerController;
};

// Puts its object back where it was created whenever the game resets, while it is enabled.
class Resetter : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnReset();

 private:
  void Listen();
  engine::Connection _onResetGame;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Vector3 _initalPosition;
  engine::Vector3 _initalRotation;
};

// Bobs up and down and rocks around x, after everything else moved this frame.
class SinRotate : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

  float _waveSpeed = 1;
  float _waveHeight = 1;
  float _rotationMultiplier = 10;

 private:
  engine::Vector3 _initalPosition;
  engine::Vector3 _initalRotation;
};

class SimpleRotate : public engine::Component {
 public:
  enum class spaceEnum { Local = 0, World = 1 };
  void Update() override;

  engine::Vector3 rotateVector;  // degrees per second
  spaceEnum rotateSpace = spaceEnum::Local;
};

// Authoring tool: orders its fracture pieces by the bottom of their meshes, lowest first.
class OrganiseFracturesByHeight : public engine::Component {
 public:
  void OrganiseFractures();
};

// Plays its particle system, optionally with a material or a tint on chosen renderers.
class ParticleSystemWrapper : public engine::Component {
 public:
  void Awake() override;
  engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }
  void Play();
  void Play(const std::shared_ptr<engine::Material>& sharedMaterial);
  // A tint through each renderer's property block, so renderers sharing a material differ.
  void Play(engine::Color color);

  std::vector<engine::Ref<engine::Renderer>> _renderersForMatSwap;

 private:
  bool CanPlay() const;
  engine::Ref<engine::ParticleSystem> _particleSystem;
};

// Plays its particles after a random wait (game time), over and over while looping.
class PlayPSOnDelay : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

  bool _looping = true;
  float _delayMin = 4;
  float _delayMax = 8;

 private:
  engine::Routine PlayAfterDelays();
  engine::Ref<engine::ParticleSystem> _particleSystem;
};

// A pooled object that shrinks away and goes back to the pool; any deactivation returns it.
class RePooler : public engine::Component {
 public:
  void RePool(float time);
  void OnDisable() override;

 private:
  engine::Routine ShrinkAfter(float time);
};

// Sets the main texture offset and colour on its renderer's own material.
class MaterialTilingOffset : public engine::Component {
 public:
  void Awake() override;

  float xOffset = 0;
  float yOffset = 0;
  engine::Color color{1, 1, 1, 1};
  engine::Ref<engine::Renderer> r;
};

// Lets animation events call into the game.
class AnimationEventFunctionHandler : public engine::Component {
 public:
  void AnimationEvent() {
    if (_event) _event();
  }
  void AnimationEventTwo() {
    if (_secondaryEvent) _secondaryEvent();
  }

  std::function<void()> _event;
  std::function<void()> _secondaryEvent;
};

struct HumanBoneOffset {
  int bone = 0;
  engine::Vector3 rotationOffset;
  bool active = false;
};

class ResizeableTree : public engine::Component {};

}  // namespace Quenzo
