/*
 * Keeps two process-wide records for the asset loader: a stack of what is being read, used to say
 * where a bad reference stands, and a map of files that failed to load. The scopes push and pop
 * the stack as loads nest, so ReadingWhere() describes the innermost asset. KnownBroken() and
 * RememberBroken() compare a file's size and write time to decide whether it is worth reading
 * again.
 */
#include "config/ConfigAssets.h"

#include <map>
#include <system_error>
#include <tuple>
#include <typeindex>

#include "foundation/TypeName.h"

namespace Quenzo::detail {

namespace {
struct Reading {
  std::string asset;
  std::vector<std::string> fields;
};
std::vector<Reading>& Stack() {
  static std::vector<Reading> stack;
  return stack;
}

// What a file was when it failed: a file changed since is read again.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code ec;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  stamp.written = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return stamp;
}
std::map<std::pair<std::type_index, std::string>, FileStamp>& Broken() {
  static std::map<std::pair<std::type_index, std::string>, FileStamp> broken;
  return broken;
}
}  // namespace

void LogWrongKind(const std::string& name, const std::type_info& actual, const std::type_info& wanted) {
  const std::string where = ReadingWhere();
  engine::Log::Error("[ConfigAssets] " + (where.empty() ? std::string() : where + ": ") + "Asset '" + name + "' is a " +
                     TypeName::Simple(actual) + ", not a " + TypeName::Simple(wanted));
}

AssetScope::AssetScope(const std::string& name) { Stack().push_back({name, {}}); }
AssetScope::~AssetScope() { Stack().pop_back(); }

FieldScope::FieldScope(std::string_view field) {
  if (!Stack().empty()) Stack().back().fields.emplace_back(field);
}
FieldScope::~FieldScope() {
  if (!Stack().empty() && !Stack().back().fields.empty()) Stack().back().fields.pop_back();
}

std::string ReadingWhere() {
  if (Stack().empty()) return {};
  const Reading& top = Stack().back();
  std::string where = "'" + top.asset + "'";
  if (top.fields.empty()) return where;
  std::string path;
  // List indexes join without a dot: the fields "AllBallCards", "[3]" and "Icon" become
  // "AllBallCards[3].Icon".
  for (const auto& f : top.fields) path += (path.empty() || f.starts_with('[') ? "" : ".") + f;
  return where + " field '" + path + "'";
}

bool KnownBroken(const std::type_info& family, const std::filesystem::path& file) {
  auto it = Broken().find({std::type_index(family), file.string()});
  if (it == Broken().end()) return false;
  // A file that has changed, or whose stamp can no longer be taken, is forgotten here, so the
  // caller tries it afresh.
  if (StampOf(file) == it->second) return true;
  Broken().erase(it);
  return false;
}

void RememberBroken(const std::type_info& family, const std::filesystem::path& file) {
  // Without a stamp there would be nothing to compare later, so such a file is not remembered.
  if (auto stamp = StampOf(file)) Broken()[{std::type_index(family), file.string()}] = *stamp;
}

}  // namespace Quenzo::detail
