#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The key-value preferences store: typed values kept in one JSON file in the user's data
// folder. Changes are held in memory until Save (and saved on quit by the main loop).
class PlayerPrefs {
 public:
  // Loads the store from `file`. A file that cannot be parsed (or nests too deep) is moved
  // aside as "<file>.corrupt" (then ".corrupt.1", ...; a backup is never replaced) with an
  // error line, and the store starts empty. When the move fails the file is left as it is
  // and the store is read-only for the session. False, with an error line, when `file` is
  // not a regular file or cannot be read: the store is then unusable (read-only).
  static bool Open(const std::filesystem::path& file);
  // Forgets everything and detaches from any file (tests).
  static void ResetInMemory();
  static const std::filesystem::path& FilePath();
  static bool IsReadOnly();

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Known keys holding the wrong type or an out-of-range number give the default with a
  // warning naming the key. Keys and texts that are not UTF-8 are refused with an error.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  // A key that holds something other than a text: that value as JSON text (so it can be
  // kept aside); none when the key is missing or holds a text.
  static std::optional<std::string> GetNonText(const std::string& key);

  // Writes the store atomically when it changed since it was read or last saved.
  // False (with an error line) when it could not be written or the store is read-only.
  static bool Save();
  // Test seam: runs between the temporary write and the rename; false simulates a crash.
  static void SetBeforeRenameHook(std::function<bool()> hook);
};

// The user's data folder: $XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName>.
// Relative values are ignored. None, with `error` set, when neither names an absolute folder.
std::optional<std::filesystem::path> DefaultDataDirectory(const std::string& folderName, std::string& error);

}  // namespace engine
