#pragma once
#include <filesystem>
#include <string>

namespace platform::device {

// The facts of the device the game runs on, as a phone platform reports them.
struct SystemLanguageValue {
  std::string Name;  // "English", "German", ... "Unknown"
  int Number = 0;
};

// Where the install's device identity is kept (the data folder); before this, or with an
// empty folder, an identity lives for the run only.
void SetDataDir(const std::filesystem::path& dir);
// The device's unique identifier: random, made on the first start, kept in the data folder.
std::string UniqueIdentifier();
// A salted hash of the identifier (hex), for anything that leaves the machine: the salt is
// the install's own and never leaves it.
std::string HashedIdentifier();
// The device's model ("Linux x86_64"): never the owner's name for the machine.
std::string DeviceName();
// From the environment's locale (LANG); "Unknown" when it names none.
SystemLanguageValue SystemLanguage();
// The current culture's name ("en-US"); "en-US" when the locale names none.
std::string CultureName();

// Test seams: a fixed locale ("" back to the environment's) and forgetting the identity.
void SetLocaleForTests(const std::string& locale);
void ResetForTests();

}  // namespace platform::device
