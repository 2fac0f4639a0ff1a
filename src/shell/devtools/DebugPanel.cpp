/*
 * Builds the developer overlay in code from the option list and keeps its numbers in step with the
 * options. Build lays out the rows once and files the widgets by option name, which is how Refresh
 * and the lookups find them again, so names have to be unique. Pressing a plus or minus writes to
 * the option and then rereads the shown values. BuildDevToolsCanvas assembles the canvas, the
 * trigger, the panel and the timer, and connects the trigger's click to the component that opens
 * the panel.
 */
#include "shell/devtools/DebugPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/devtools/DebugComponents.h"
#include "shell/devtools/DevTools.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

// A file of its own, never batched with the game's: a release game links none of the panel.
using namespace UiKit;

namespace {

constexpr float cRow = 68;
constexpr float cWidth = 960;
const engine::Color cHeader{0.95f, 0.8f, 0.3f, 1};
const engine::Color cAction{0.2f, 0.45f, 0.85f, 1};

// A value of 3 shows as "3", and 0.1 shows as "0.10".
std::string PanelShown(float value) {
  // Whole numbers without their decimals, the rest to two places.
  if (value == static_cast<float>(static_cast<int>(value))) return std::to_string(static_cast<int>(value));
  return fmt::format("{:.2f}", value);
}

}  // namespace

// Meant to run once per panel, since it adds widgets and categories without removing earlier ones.
// The options must outlive the panel, which keeps a pointer to them.
void DebugPanel::Build(SROptions& options) {
  _options = &options;
  engine::Transform& root = transform();
  Panel(root, "Backdrop", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, {0.05f, 0.05f, 0.08f, 0.94f});
  auto* title = Rect(root, "Title", {0.5f, 1}, {0, -70}, {cWidth, 90});
  Label(title->transform(), "Debug", 56);
  _close = MakeButton(root, "Close", "X", {1, 1}, {-80, -70}, {110, 110}, {0.7f, 0.2f, 0.2f, 1});
  _close->onClick.Subscribe(*this, [this] { Close(); });

  // Categories are gathered in the order they first appear, which is the order of the headers.
  const std::vector<SROptions::Entry> entries = options.Entries();
  for (const auto& entry : entries)
    if (std::find(_categories.begin(), _categories.end(), entry.category) == _categories.end())
      _categories.push_back(entry.category);
  // Offsets count down from the top edge, one row height at a time: the first header sits at -170
  // and its first entry at -238.
  float y = -170;
  for (const std::string& category : _categories) {
    auto* header = Rect(root, "Header " + category, {0.5f, 1}, {0, y}, {cWidth, cRow});
    Label(header->transform(), category, 40, engine::TextAnchor::MiddleLeft, cHeader);
    y -= cRow;
    // The whole list is walked again for each header, so entries of one category come together
    // even when others stand between them, as with Days and SkipDays.
    for (const auto& entry : entries) {
      if (entry.category != category) continue;
      if (!entry.IsNumber()) {
        auto* button = MakeButton(root, entry.name, entry.name, {0.5f, 1}, {0, y}, {cWidth, cRow - 8}, cAction);
        button->onClick.Subscribe(*this, entry.action);
        _buttons[entry.name] = button;
      } else {
        auto* label = Rect(root, entry.name, {0.5f, 1}, {-200, y}, {cWidth - 400, cRow});
        Label(label->transform(), entry.name, 34, engine::TextAnchor::MiddleLeft);
        auto* value = Rect(root, entry.name + " Value", {0.5f, 1}, {250, y}, {160, cRow});
        _values[entry.name] = Label(value->transform(), "", 34);
        // The entry is captured by copy because the list is local to Build, while the buttons call
        // this long afterwards. The result is clamped: a value of 10 with a maximum of 10 stays 10
        // after a plus.
        auto step = [this, entry](float by) {
          entry.set(std::clamp(entry.get() + by, entry.minimum, entry.maximum));
          Refresh();
        };
        auto* minus = MakeButton(root, entry.name + " -", "-", {0.5f, 1}, {120, y}, {90, cRow - 8}, cAction);
        minus->onClick.Subscribe(*this, [step, entry] { step(-entry.step); });
        auto* plus = MakeButton(root, entry.name + " +", "+", {0.5f, 1}, {390, y}, {90, cRow - 8}, cAction);
        plus->onClick.Subscribe(*this, [step, entry] { step(entry.step); });
        _minus[entry.name] = minus;
        // A number's plus shares the map with the action buttons; its minus has a map of its own.
        _buttons[entry.name] = plus;
      }
      y -= cRow;
    }
  }
  // The value labels were created empty and get their first text here, before the panel is hidden.
  Refresh();
  gameObject().SetActive(false);
}

// Entries without a value label, which are the actions, are passed over. Before Build there are no
// options and nothing happens.
void DebugPanel::Refresh() {
  if (!_options) return;
  for (const auto& entry : _options->Entries())
    if (auto it = _values.find(entry.name); it != _values.end() && it->second)
      it->second->text = PanelShown(entry.get());
}

// Options can change while the panel is closed, so the values are read again before it shows.
void DebugPanel::Open() {
  Refresh();
  gameObject().SetActive(true);
}

void DebugPanel::Close() { gameObject().SetActive(false); }

bool DebugPanel::IsOpen() const { return gameObject().activeSelf(); }

engine::Button* DebugPanel::ButtonFor(const std::string& name) const {
  auto it = _buttons.find(name);
  return it == _buttons.end() ? nullptr : it->second.Get();
}

engine::Button* DebugPanel::MinusFor(const std::string& name) const {
  auto it = _minus.find(name);
  return it == _minus.end() ? nullptr : it->second.Get();
}

// Empty for an action, an unknown name or a label that is gone.
std::string DebugPanel::ValueShown(const std::string& name) const {
  auto it = _values.find(name);
  return it == _values.end() || !it->second ? std::string() : it->second->text;
}

DisplayDebugger* BuildDevToolsCanvas(SROptions& options) {
  auto* canvasObject = engine::GameObject::Create("DevToolsCanvas");
  // Keeps the canvas across scene loads; InstallDevTools looks for it by name before building
  // another.
  engine::SceneManager::DontDestroyOnLoad(canvasObject);
  canvasObject->AddComponent<engine::RectTransform>();
  // Over the main canvas and its transitions.
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 100;
  // Seen by nobody: the trigger is found by those who know where it is.
  engine::Button* trigger =
      MakeButton(canvasObject->transform(), "DisplayDebugger", "", {0, 1}, {70, -70}, {140, 140}, {0, 0, 0, 0});
  auto* debugger = trigger->gameObject().AddComponent<DisplayDebugger>();
  trigger->onClick.Subscribe(*debugger, [debugger] { debugger->OnClick(); });
  auto* panelRect = Fill(canvasObject->transform(), "DebugPanel");
  auto* panel = panelRect->gameObject().AddComponent<DebugPanel>();
  panel->Build(options);
  // Until this is set, a click on the trigger has no panel to open.
  debugger->_panel = panel;
  // Along the top edge, above the screens' headers.
  auto* timer = Rect(canvasObject->transform(), "DebugTimer", {0.5f, 1}, {0, -16}, {200, 32});
  Label(timer->transform(), "", 26)->gameObject().AddComponent<DebugTimerUI>();
  return debugger;
}

}  // namespace Quenzo
