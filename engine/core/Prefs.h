#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The key-value preferences store: typed values kept in one JSON file in the user's data
// folder. Changes are held in memory until Save (and saved on quit by the main loop).
class PlayerPrefs {
 public:
  // Loads the store from `file`. A file that cannot be parsed is moved aside as
  // "<file>.corrupt" with an error line, and the store starts empty.
  static void Open(const std::filesystem::path& file);
  // Forgets everything and detaches from any file (tests).
  static void ResetInMemory();
  static const std::filesystem::path& FilePath();

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);

  // Writes the store atomically. False (with an error line) when it could not be written.
  static bool Save();
  // Test seam: runs between the temporary write and the rename; false simulates a crash.
  static void SetBeforeRenameHook(std::function<bool()> hook);
};

// The user's data folder: $XDG_DATA_HOME/quenzo, else ~/.local/share/quenzo.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
