#pragma once
#include <functional>
#include <string>

namespace engine {

// The system clipboard while a window is open, a clipboard of the process's own otherwise
// (headless runs and tests), so copy and paste behave the same in both.
class Clipboard {
 public:
  static std::string GetText();
  static void SetText(const std::string& text);

  using Getter = std::function<std::string()>;
  using Setter = std::function<void(const std::string&)>;
  // The window's clipboard; empty functions go back to the process's own.
  static void SetSystem(Getter get, Setter set);
};

}  // namespace engine
