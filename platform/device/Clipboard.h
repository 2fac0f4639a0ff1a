#pragma once
#include <string>

namespace platform::device {

// The system clipboard. With a window open the text goes to the desktop's clipboard; a
// headless run has none, so the text is kept for the run instead (a later paste reads it).
// True when the system clipboard took it.
bool SetClipboardText(const std::string& text);
// The desktop's clipboard with a window open, otherwise the text kept for the run.
std::string ClipboardText();

}  // namespace platform::device
