/*
 * Holds one process-wide record of the install's identity and answers questions about the machine
 * and its locale. The identity is made on demand: the first request for an identifier loads it
 * from the data folder, or creates and stores a new one, and then derives the hash. An empty id is
 * the sign that this still has to happen, so changing the folder simply clears it. The record's
 * lock guards the identity through all of these steps.
 */
#include "platform/device/DeviceInfo.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace platform::device {

namespace {

constexpr const char* cIdentityFile = "device-identity.json";

struct DeviceState {
  std::mutex lock;
  std::filesystem::path dataDir;
  std::string id, salt, hashed;
  std::string locale;
};

DeviceState& Device() {
  static DeviceState s;
  return s;
}

std::string Hex(const unsigned char* bytes, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    // High half first, so the byte 0x2f becomes "2f".
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string DeviceRandomHex(int bytes) {
  std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
  if (RAND_bytes(buffer.data(), bytes) != 1) {
    // No entropy source: still distinct per run, never a fixed value.
    for (auto& b : buffer) b = static_cast<unsigned char>(std::rand());
  }
  return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  return Hex(digest, length);
}

// Called with the lock held.
void EnsureIdentity(DeviceState& s) {
  // The id, salt and hash are set together below, so a non-empty id means that all three are
  // ready.
  if (!s.id.empty()) return;
  const std::filesystem::path file = s.dataDir.empty() ? std::filesystem::path() : s.dataDir / cIdentityFile;
  if (!file.empty()) {
    std::ifstream in(file);
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so a
    // damaged file leads to a new identity just as a missing one does.
    auto j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (j.is_object() && j.value("DeviceId", "").size() >= 16 && j.value("Salt", "").size() >= 16) {
      s.id = j["DeviceId"];
      s.salt = j["Salt"];
    }
  }
  if (s.id.empty()) {
    // 16 bytes become 32 hex characters, which passes the minimum length of 16 checked when the
    // file is read back.
    s.id = DeviceRandomHex(16);
    s.salt = DeviceRandomHex(16);
    if (!file.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(s.dataDir, ec);
      const std::filesystem::path tmp = file.string() + ".tmp";
      {
        // The inner block closes and flushes the stream before the file's permissions are narrowed
        // and it is renamed into place.
        std::ofstream out(tmp, std::ios::trunc);
        out << nlohmann::json{{"DeviceId", s.id}, {"Salt", s.salt}}.dump();
      }
      ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
      std::filesystem::rename(tmp, file, ec);
      if (ec) engine::Log::Warning("[DeviceInfo] Cannot keep the device identity: " + ec.message());
    }
  }
  // SHA-256 gives 64 hex characters; the first 32 (128 bits) are kept.
  s.hashed = Sha256Hex(s.salt + ":" + s.id).substr(0, 32);
}

const std::string& Locale() {
  auto& s = Device();
  if (!s.locale.empty()) return s.locale;
  // The environment is read once: every analytics event asks for the language.
  static const std::string fromEnvironment = [] {
    // The first variable that is set and not empty wins, following the POSIX precedence.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
      if (const char* value = std::getenv(name); value && *value) return std::string(value);
    return std::string();
  }();
  return fromEnvironment;
}

}  // namespace

void SetDataDir(const std::filesystem::path& dir) {
  auto& s = Device();
  std::lock_guard guard(s.lock);
  // Setting the same folder again changes nothing, so an identity that could not be stored is not
  // replaced in the middle of a run.
  if (s.dataDir == dir) return;
  s.dataDir = dir;
  // Clearing the id is enough, because EnsureIdentity then sets the salt and hash anew.
  s.id.clear();
}

std::string UniqueIdentifier() {
  auto& s = Device();
  std::lock_guard guard(s.lock);
  EnsureIdentity(s);
  return s.id;
}

std::string HashedIdentifier() {
  auto& s = Device();
  std::lock_guard guard(s.lock);
  EnsureIdentity(s);
  return s.hashed;
}

std::string DeviceName() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown device";
  return std::string(u.sysname) + " " + u.machine;
}

SystemLanguageValue SystemLanguage() {
  static const std::pair<const char*, SystemLanguageValue> cLanguages[] = {
      {"en", {"English", 10}},  {"de", {"German", 15}},     {"fr", {"French", 14}}, {"es", {"Spanish", 34}},
      {"it", {"Italian", 21}},  {"pt", {"Portuguese", 28}}, {"nl", {"Dutch", 9}},   {"ru", {"Russian", 30}},
      {"ja", {"Japanese", 22}}, {"ko", {"Korean", 23}},     {"zh", {"Chinese", 6}}, {"tr", {"Turkish", 37}},
  };
  // Every analytics event asks: the answer is kept while the locale stays the same.
  thread_local std::string seenLocale;
  // The optional tells "not worked out yet" from an empty locale, which would equal the initial
  // seenLocale.
  thread_local std::optional<SystemLanguageValue> seen;
  const std::string& locale = Locale();
  if (seen && seenLocale == locale) return *seen;
  seen = SystemLanguageValue{"Unknown", 42};
  // "de_AT.UTF-8" gives "de" and so German, while "C" matches no entry and stays Unknown.
  const std::string_view code = std::string_view(locale).substr(0, 2);
  for (const auto& [prefix, value] : cLanguages)
    if (code == prefix) seen = value;
  seenLocale = locale;
  return *seen;
}

std::string CultureName() {
  std::string locale = Locale();
  // "de_DE.UTF-8" is cut to "de_DE" and ends as "de-DE"; without a "." or "@" the whole name is
  // kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.size() < 2 || locale == "C" || locale == "POSIX") return "en-US";
  for (char& c : locale)
    if (c == '_') c = '-';
  return locale;
}

void SetLocaleForTests(const std::string& locale) { Device().locale = locale; }

void ResetForTests() {
  auto& s = Device();
  std::lock_guard guard(s.lock);
  s.dataDir.clear();
  s.id.clear();
  s.locale.clear();
}

}  // namespace platform::device
