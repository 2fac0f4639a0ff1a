/*
 * Finds and opens the UI font through SDL_ttf and measures text with it. TextFont keeps one entry
 * per pixel size in a static table and asks TextFontPath for the file only when a size is new.
 * PreferredTextWidth takes each run's font from that table, so it measures with the same fonts
 * that drawing gets.
 */
#include "engine/ui/TextMetrics.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {
// The fonts opened, by pixel size: kept while the process measures and draws text (every
// frame) and given back at exit. Its own TTF_Init reference keeps the library up for them.
struct MeasuringFonts {
  std::map<int, TTF_Font*> bySize;
  bool initialised = false;
  // Fonts must be closed before TTF_Quit, and TTF_Quit may only answer a TTF_Init that succeeded.
  ~MeasuringFonts() {
    for (auto& [size, font] : bySize)
      if (font) TTF_CloseFont(font);
    if (initialised) TTF_Quit();
  }
};

}  // namespace

TTF_Font* TextFont(int size) {
  size = std::max(1, size);
  static MeasuringFonts fonts;
  static bool warned = false;
  // A null entry counts as found too, so a size that failed to open is not tried again on every
  // frame.
  if (auto it = fonts.bySize.find(size); it != fonts.bySize.end()) return it->second;
  if (!fonts.initialised) fonts.initialised = TTF_Init() == 0;
  TTF_Font* font = nullptr;
  if (fonts.initialised) {
    const std::string path = TextFontPath();
    if (!path.empty()) font = TTF_OpenFont(path.c_str(), size);
  }
  if (!font && !warned) {
    warned = true;
    Log::Error("[TextMetrics] The DejaVu font cannot be opened; text measures 0 wide and is not drawn");
  }
  fonts.bySize[size] = font;
  return font;
}

std::string TextFontPath() {
  std::vector<std::filesystem::path> candidates;
  if (const auto& dir = Application::settings().fontDir; !dir.empty()) candidates.push_back(dir / "DejaVuSans.ttf");
  candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // The configured folder comes first, so its font wins over the system's.
  for (const auto& p : candidates)
    if (std::filesystem::exists(p)) return p.string();
  return {};
}

float PreferredTextWidth(const std::string& text, float fontSize, bool richText) {
  // Written as a negation so that NaN is refused as well.
  if (text.empty() || !(fontSize > 0)) return 0;
  std::vector<TextRun> runs =
      richText ? ParseRichText(text, Color::white, fontSize) : std::vector<TextRun>{{text, Color::white, fontSize}};
  int widest = 0, line = 0;
  for (const TextRun& run : runs) {
    TTF_Font* font = TextFont(static_cast<int>(std::lround(run.size)));
    if (!font) return 0;
    size_t from = 0;
    // `line` carries over from run to run, since a style change does not break a line: in
    // "ab<size=20>cd\nef" the widths of "ab" and "cd" add up before "ef" starts at 0.
    while (from <= run.text.size()) {
      const size_t end = std::min(run.text.find('\n', from), run.text.size());
      if (end > from) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, run.text.substr(from, end - from).c_str(), &w, &h);
        line += w;
      }
      if (end == run.text.size()) break;
      widest = std::max(widest, line);
      line = 0;
      from = end + 1;
    }
  }
  // No "\n" follows the last line, so it is compared only here.
  return static_cast<float>(std::max(widest, line));
}

}  // namespace engine
