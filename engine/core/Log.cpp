/*
 * Routes each log line to one place: the innermost live LogCapture if there is one, otherwise the
 * console unless it is disabled. Captures form a stack through a global pointer, each remembering
 * the one it replaced. The pointer and the console flag are plain globals without locking, so
 * logging and capturing belong on one thread.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* gCapture = nullptr;
bool gConsole = true;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARN";
    case LogLevel::Error:
      return "ERROR";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  // Tested before the console flag, so silencing the console does not affect captures.
  if (gCapture) {
    gCapture->_lines.push_back({level, std::string(message)});
    return;
  }
  if (!gConsole) return;
  // Flushed by line: into a pipe, info lines would otherwise arrive at exit, after the
  // warnings that followed them.
  std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stream, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  std::fflush(stream);
}

void Log::SetConsoleEnabled(bool enabled) { gConsole = enabled; }

LogCapture::LogCapture() : _outer(gCapture) { gCapture = this; }
// Restores the outer capture, which is right only if captures are destroyed in reverse order of
// creation, as nested scopes do.
LogCapture::~LogCapture() { gCapture = _outer; }

bool LogCapture::Has(LogLevel level, std::string_view exactText) const {
  for (const auto& l : _lines)
    if (l.level == level && l.text == exactText) return true;
  return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : _lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& l : _lines) n += l.level == level ? 1 : 0;
  return n;
}

std::string LogCapture::Dump() const {
  std::string out;
  for (const auto& l : _lines) {
    out += LevelName(l.level);
    out += ": ";
    out += l.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine
