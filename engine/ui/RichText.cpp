/*
 * Splits marked-up text into runs that each have one colour and one size. ParseRichText scans the
 * string once and keeps a stack of colours and a stack of sizes, whose tops style the characters
 * gathered in `pending`. The parsers above it decide whether a tag's value is well formed. A tag
 * they refuse stays in the text as plain characters.
 */
#include <charconv>
#include <string>

#include "engine/ui/UiDraw.h"

namespace engine {

namespace {
bool ParseHexColor(std::string_view v, Color& out) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  unsigned bytes[4] = {0, 0, 0, 255};
  // "#FF8000" has 7 characters, so i runs 0 to 2 and alpha keeps its preset 255; 9 characters fill
  // all four.
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    auto [p, ec] = std::from_chars(v.data() + 1 + i * 2, v.data() + 3 + i * 2, bytes[i], 16);
    // from_chars stops without an error at the first non-hex character, so the end check is what
    // refuses a pair such as "1G".
    if (ec != std::errc() || p != v.data() + 3 + i * 2) return false;
  }
  out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  return true;
}

// The handful of colour names authored texts use beside hex values.
bool ParseColor(std::string_view v, Color& out) {
  if (ParseHexColor(v, out)) return true;
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named cNames[] = {{"white", {1, 1, 1, 1}},
                                     {"black", {0, 0, 0, 1}},
                                     {"red", {1, 0, 0, 1}},
                                     {"green", {0, 128 / 255.0f, 0, 1}},
                                     {"blue", {0, 0, 1, 1}},
                                     {"yellow", {1, 235 / 255.0f, 4 / 255.0f, 1}},
                                     {"orange", {1, 128 / 255.0f, 0, 1}},
                                     {"purple", {160 / 255.0f, 32 / 255.0f, 240 / 255.0f, 1}}};
  for (const Named& n : cNames)
    if (v == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

bool ParseSize(std::string_view v, float& out) {
  if (v.empty()) return false;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole value must be a number above zero: "12px" and "-3" are refused.
  return ec == std::errc() && p == v.data() + v.size() && out > 0;
}
}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize) {
  // The base style stays at the bottom of each stack: closing tags pop only while more than one
  // entry is left, so back() is always valid.
  std::vector<Color> colors{baseColor};
  std::vector<float> sizes{baseSize};
  std::vector<TextRun> runs;
  std::string pending;
  // Must run before either stack changes, because it styles `pending` with the current tops. Text
  // whose style equals the last run's is joined to it, so "a<color=red></color>b" gives one run,
  // "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().color == colors.back() && runs.back().size == sizes.back())
      runs.back().text += pending;
    else
      runs.push_back({pending, colors.back(), sizes.back()});
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
    if (close != std::string::npos) {
      std::string_view tag(text.data() + i + 1, close - i - 1);
      Color c;
      float s = 0;
      bool known = true;
      if (tag.starts_with("color=") && ParseColor(tag.substr(6), c)) {
        flush();
        // Only the base alpha fades a tag's colour, not that of an enclosing tag: alpha 1 over a
        // base of 0.5 gives 0.5.
        colors.push_back({c.r, c.g, c.b, c.a * baseColor.a});
      } else if (tag == "/color" && colors.size() > 1) {
        flush();
        colors.pop_back();
      } else if (tag.starts_with("size=") && ParseSize(tag.substr(5), s)) {
        flush();
        sizes.push_back(s);
      } else if (tag == "/size" && sizes.size() > 1) {
        flush();
        sizes.pop_back();
      } else {
        known = false;
      }
      if (known) {
        i = close + 1;
        continue;
      }
    }
    // Only the "<" of an unknown tag is taken as text, so the scan resumes right after it and
    // "<<size=20>" still finds the size tag.
    pending += text[i++];
  }
  flush();
  return runs;
}

}  // namespace engine
