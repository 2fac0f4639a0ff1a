#pragma once
#include <cstdio>
#include <exception>

namespace Quenzo {

// A tool's main: an exception that escapes `run` is printed after `failure` and the tool
// exits 70 (internal software error), never with an uncaught-exception abort.
inline int RunTool(const char* failure, int (*run)(int, char**), int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fputs(failure, stderr);
    std::fputs(e.what(), stderr);
    std::fputs("\n", stderr);
    return 70;
  }
}

}  // namespace Quenzo
