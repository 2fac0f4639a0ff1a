/*
 * Judges a display name given as UTF-8 by decoding it to code points, which the length count and
 * the letter-or-digit test both read. Validate is the full check and returns a term for the first
 * failure, while CanConfirm looks at the length alone, so a name that can be confirmed may still
 * be refused. The character test uses its own locale object, so the locale the process has set
 * plays no part in it.
 */
#include "progression/DisplayNameRules.h"

#include <locale.h>
#include <wctype.h>

#include <vector>

namespace Quenzo {

namespace {

// Code points of a UTF-8 text; an invalid byte stands for itself.
std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the number of bytes that follow, or -1 when it cannot start a
    // character. For C3 A9 the lead gives 1, the mask 0x3F >> 1 leaves 3, and (3 << 6) | 0x29
    // makes U+00E9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text is caught here, before the loop below reads its
    // following bytes.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(b);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Moves on by one byte, not by the whole sequence, so a good character starting right after a
    // bad lead byte is still decoded.
    if (!valid) {
      out.push_back(b);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Unicode character classes, whatever the program's own locale.
locale_t UnicodeCType() {
  // Made on first use and kept for the life of the process. If "C.UTF-8" cannot be had, the "C"
  // locale takes its place and letters beyond ASCII no longer pass.
  static locale_t locale = [] {
    locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return made ? made : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return locale;
}

}  // namespace

int DisplayNameRules::Utf16Length(const std::string& utf8) {
  int units = 0;
  // Code points above U+FFFF take a surrogate pair, so six of them make 12 units and exceed the
  // limit of 11.
  for (char32_t cp : Decode(utf8)) units += cp > 0xFFFF ? 2 : 1;
  return units;
}

bool DisplayNameRules::IsAlphaNumeric(const std::string& utf8) {
  // An empty name passes this loop, so a caller has to test for emptiness itself, as Validate
  // does.
  for (char32_t cp : Decode(utf8))
    if (!iswalnum_l(static_cast<wint_t>(cp), UnicodeCType())) return false;
  return true;
}

bool DisplayNameRules::CanConfirm(const std::string& utf8) {
  const int length = Utf16Length(utf8);
  return !utf8.empty() && length >= cMinLength && length <= cMaxLength;
}

std::optional<std::string> DisplayNameRules::Validate(const std::string& name, const std::string& currentName) {
  const int length = Utf16Length(name);
  // Comes before the length test, since an empty name has length 0 and would otherwise be reported
  // as too short.
  if (name.empty()) return "name-change-error-no-name";
  if (length < cMinLength) return "name-change-error-too-short";
  if (length > cMaxLength) return "name-change-error-too-long";
  if (name == currentName) return "name-change-error-same-name";
  if (!IsAlphaNumeric(name)) return "name-change-error-alpha-numeric";
  return std::nullopt;
}

}  // namespace Quenzo
