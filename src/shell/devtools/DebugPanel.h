#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quenzo {

class DisplayDebugger;
class SROptions;

// The developer's overlay: every option, under its category's header, an action as a
// button and a number as its value between a minus and a plus. Hidden until opened.
class DebugPanel : public engine::Component {
 public:
  void Build(SROptions& options);
  void Open();
  void Close();
  bool IsOpen() const;
  // The headers in the order the panel shows them.
  const std::vector<std::string>& Categories() const { return _categories; }
  // An action's button, or a number's plus; null for a name the panel does not list.
  engine::Button* ButtonFor(const std::string& name) const;
  engine::Button* MinusFor(const std::string& name) const;
  // The value a number shows.
  std::string ValueShown(const std::string& name) const;
  engine::Button* CloseButton() const { return _close.Get(); }

 private:
  void Refresh();
  std::vector<std::string> _categories;
  std::map<std::string, engine::Ref<engine::Button>> _buttons, _minus;
  std::map<std::string, engine::Ref<engine::Text>> _values;
  engine::Ref<engine::Button> _close;
  SROptions* _options = nullptr;
};

// The tools' own canvas over every other: the hidden trigger, an invisible square in the
// top-left corner, and the panel it opens.
DisplayDebugger* BuildDevToolsCanvas(SROptions& options);

}  // namespace Quenzo
