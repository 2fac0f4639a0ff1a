#pragma once

namespace engine {
class GameObject;
}

namespace Quenzo {

// What goes into a character's backpack.
class IBackPackItem {
 public:
  virtual ~IBackPackItem() = default;
  // The item is about to enter the backpack.
  virtual void SetAddedToBackPack() = 0;
  // It has settled in the backpack.
  virtual void FinishedAddToBackPack() = 0;
  // Its scene object, or none when it is gone.
  virtual engine::GameObject* GetSceneObject() = 0;
  virtual float GetHeight() = 0;
  // It stands on the backpack's stack of balls (what else is carried is only held).
  virtual bool StacksInBackPack() const { return false; }
};

}  // namespace Quenzo
