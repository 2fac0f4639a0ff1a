#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/JsonRead.h"

namespace engine {

class JsonTreeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

// Reads JSON text straight into a tree, as the library's parser would build it (same
// number kinds, duplicate keys keep their first place and the last value, broken UTF-8
// refused), in about half its time: the store file and every
// save part of a cold load are read through here.
// Nesting past the outside-JSON limit is refused, since the writer recurses.
template <class J>
class JsonTreeReader {
 public:
  JsonTreeReader(std::string_view text, int maxDepth)
      : _p(text.data()), _end(text.data() + text.size()), _begin(_p), _maxDepth(maxDepth) {}

  J Read() {
    J root;
    if (_end - _p >= 3 && std::string_view(_p, 3) == "\xEF\xBB\xBF") _p += 3;  // a byte-order mark
    SkipSpace();
    ReadValue(root, 0);
    SkipSpace();
    if (_p != _end) Fail("unexpected text after the value");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw JsonTreeError("parse error at byte " + std::to_string(_p - _begin) + ": " + what);
  }

  void SkipSpace() {
    while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
  }

  void Expect(std::string_view word) {
    if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
      Fail("invalid literal");
    _p += word.size();
  }

  void ReadValue(J& out, int depth) {
    if (_p == _end) Fail("unexpected end of input");
    switch (*_p) {
      case '{':
        ReadObject(out, depth + 1);
        return;
      case '[':
        ReadArray(out, depth + 1);
        return;
      case '"': {
        std::string s;
        ReadString(s);
        out = std::move(s);
        return;
      }
      case 't':
        Expect("true");
        out = true;
        return;
      case 'f':
        Expect("false");
        out = false;
        return;
      case 'n':
        Expect("null");
        out = nullptr;
        return;
      default:
        ReadNumber(out);
        return;
    }
  }

  void CheckDepth(int depth) const {
    if (depth > _maxDepth) Fail("nested deeper than " + std::to_string(_maxDepth));
  }

  // Steps into an object or array at its opening bracket; false when it closes at once.
  bool Open(char close, int depth) {
    CheckDepth(depth);
    ++_p;
    SkipSpace();
    if (_p != _end && *_p == close) {
      ++_p;
      return false;
    }
    return true;
  }

  // After a member of an object or array: true when another follows, false at `close`.
  bool Next(char close) {
    SkipSpace();
    if (_p == _end) Fail("unexpected end of input");
    if (*_p == ',') {
      ++_p;
      SkipSpace();
      return true;
    }
    if (*_p == close) {
      ++_p;
      return false;
    }
    Fail(std::string("expected ',' or '") + close + "'");
  }

  void ReadObject(J& out, int depth) {
    out = J::object();
    auto& object = out.template get_ref<typename J::object_t&>();
    if (!Open('}', depth)) return;
    if constexpr (requires { object.reserve(1); }) {
      // An ordered object is a vector of pairs with constant keys: growing it copies every
      // member, whole subtrees included. Members are gathered first and placed once.
      std::vector<std::pair<std::string, J>> members;
      do {
        members.emplace_back();
        ReadKey(members.back().first);
        ReadValue(members.back().second, depth);
      } while (Next('}'));
      object.reserve(members.size());
      for (auto& [key, value] : members) object[std::move(key)] = std::move(value);
    } else {
      std::string key;
      do {
        ReadKey(key);
        ReadValue(object[key], depth);
      } while (Next('}'));
    }
  }

  // A member's key and its colon.
  void ReadKey(std::string& key) {
    if (_p == _end || *_p != '"') Fail("expected a key");
    key.clear();
    ReadString(key);
    SkipSpace();
    if (_p == _end || *_p != ':') Fail("expected ':'");
    ++_p;
    SkipSpace();
  }

  void ReadArray(J& out, int depth) {
    out = J::array();
    auto& array = out.template get_ref<typename J::array_t&>();
    if (!Open(']', depth)) return;
    do {
      array.emplace_back();
      ReadValue(array.back(), depth);
    } while (Next(']'));
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  unsigned ReadHex4() {
    if (_end - _p < 4) Fail("incomplete \\u escape");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = Hex(_p[i]);
      if (h < 0) Fail("invalid \\u escape");
      v = v * 16 + static_cast<unsigned>(h);
    }
    _p += 4;
    return v;
  }

  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // One UTF-8 sequence of a string, checked as the library checks it.
  void CopyUtf8(std::string& out) {
    const auto b = static_cast<unsigned char>(*_p);
    int extra = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      Fail("invalid UTF-8 in a string");
    }
    if (_end - _p <= extra) Fail("invalid UTF-8 in a string");
    for (int i = 1; i <= extra; ++i) {
      const auto c = static_cast<unsigned char>(_p[i]);
      if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) Fail("invalid UTF-8 in a string");
    }
    out.append(_p, static_cast<size_t>(extra) + 1);
    _p += extra + 1;
  }

  void ReadString(std::string& out) {
    ++_p;
    for (;;) {
      // Runs of plain characters are copied at once.
      const char* run = _p;
      while (_p != _end && static_cast<unsigned char>(*_p) >= 0x20 && static_cast<unsigned char>(*_p) < 0x80 &&
             *_p != '"' && *_p != '\\')
        ++_p;
      out.append(run, static_cast<size_t>(_p - run));
      if (_p == _end) Fail("unterminated string");
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') {
        ++_p;
        return;
      }
      if (c < 0x20) Fail("control character in a string");
      if (c >= 0x80) {
        CopyUtf8(out);
        continue;
      }
      ++_p;  // the backslash
      if (_p == _end) Fail("unterminated string");
      const char e = *_p++;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = ReadHex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') Fail("lone surrogate in a \\u escape");
            _p += 2;
            const unsigned low = ReadHex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("lone surrogate in a \\u escape");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Fail("lone surrogate in a \\u escape");
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          Fail("invalid escape in a string");
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  void ReadNumber(J& out) {
    const char* start = _p;
    bool negative = false;
    bool integral = true;
    if (*_p == '-') {
      negative = true;
      ++_p;
    }
    if (_p == _end || !Digit(*_p)) Fail("invalid number");
    if (*_p == '0') {
      ++_p;
    } else {
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (_p != _end && *_p == '.') {
      integral = false;
      ++_p;
      if (_p == _end || !Digit(*_p)) Fail("invalid number");
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (_p != _end && (*_p == 'e' || *_p == 'E')) {
      integral = false;
      ++_p;
      if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
      if (_p == _end || !Digit(*_p)) Fail("invalid number");
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (integral) {
      if (negative) {
        std::int64_t v = 0;
        if (auto r = std::from_chars(start, _p, v); r.ec == std::errc() && r.ptr == _p) {
          out = v;
          return;
        }
      } else {
        std::uint64_t v = 0;
        if (auto r = std::from_chars(start, _p, v); r.ec == std::errc() && r.ptr == _p) {
          out = v;
          return;
        }
      }
    }
    // Fractions, exponents and integers past 64 bits are doubles, as the library reads them.
    const std::string number(start, _p);
    char* stop = nullptr;
    const double d = std::strtod(number.c_str(), &stop);
    if (!std::isfinite(d)) Fail("number out of range");
    out = d;
  }

  const char* _p;
  const char* _end;
  const char* _begin;
  int _maxDepth;
};

}  // namespace detail

// Parses text into a tree of type J (nlohmann::json or nlohmann::ordered_json); throws
// JsonTreeError ("parse error at byte N: ...") for malformed text, broken UTF-8, numbers
// out of range and nesting past `maxDepth`.
template <class J>
J ReadJsonTree(std::string_view text, int maxDepth = cMaxJsonDepth) {
  return detail::JsonTreeReader<J>(text, maxDepth).Read();
}

}  // namespace engine
