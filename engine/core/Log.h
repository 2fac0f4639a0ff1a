#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game writes "[ClassName] message"; the log adds only the level on the console.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  // Console output can be silenced (benchmarks); captures still see every line.
  static void SetConsoleEnabled(bool enabled);
};

// While alive, every log line is recorded here (and not printed), so a test can
// assert an exact message. Captures nest; the innermost one receives the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  bool Has(LogLevel level, std::string_view exactText) const;
  bool Contains(std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear() { _lines.clear(); }
  // All lines joined, for failure messages.
  std::string Dump() const;

 private:
  friend class Log;
  std::vector<LogLine> _lines;
  LogCapture* _outer = nullptr;
};

}  // namespace engine
