/*
 * Gives access to the named JSON lists of a section and converts vectors to and from JSON objects.
 */
#include "level/generation/SectionObjects.h"

namespace Quenzo::SectionObjects {

using nlohmann::ordered_json;

// Creates the list when it is missing and replaces a value of another kind. Adding a new name can
// move the stored lists, so do not hold the reference across such a call.
ordered_json& List(LevelSectionData& section, const char* name) {
  auto& lists = section.ObjectsData._lists;
  if (!lists.is_object()) lists = ordered_json::object();
  auto& list = lists[name];
  if (!list.is_array()) list = ordered_json::array();
  return list;
}

const ordered_json* FindList(const LevelSectionData& section, const char* name) {
  const auto& lists = section.ObjectsData._lists;
  if (!lists.is_object()) return nullptr;
  auto it = lists.find(name);
  return it != lists.end() && it->is_array() ? &*it : nullptr;
}

// Missing or non-numeric axes read as 0: {"x": 2} gives (2, 0, 0).
engine::Vector3 ReadVector(const ordered_json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return {};
  auto read = [&](const char* axis) {
    auto a = it->find(axis);
    return a != it->end() && a->is_number() ? a->get<float>() : 0.0f;
  };
  return {read("x"), read("y"), read("z")};
}

ordered_json WriteVector(engine::Vector3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

}  // namespace Quenzo::SectionObjects
