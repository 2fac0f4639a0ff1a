#pragma once
#include <optional>
#include <string>

namespace Quenzo {

// What a new display name must be before it is sent: 3 to 11 UTF-16 units, letters and
// digits only (of any script), not the current name.
class DisplayNameRules {
 public:
  static constexpr int cMinLength = 3;
  static constexpr int cMaxLength = 11;

  // Length in UTF-16 units of a UTF-8 name; invalid bytes count one unit each.
  static int Utf16Length(const std::string& utf8);
  // Every character a letter or a digit by its Unicode category.
  static bool IsAlphaNumeric(const std::string& utf8);
  // Whether the confirm button may be pressed while typing.
  static bool CanConfirm(const std::string& utf8);
  // The first failing check's term, in the order the popup checks them; none when the name passes.
  static std::optional<std::string> Validate(const std::string& name, const std::string& currentName);
};

}  // namespace Quenzo
