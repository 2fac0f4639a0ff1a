#pragma once

namespace engine {

// A widget that keeps the focus once pressed (a text field) until a press lands elsewhere
// or it lets go itself.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
