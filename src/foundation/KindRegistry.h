#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quenzo {

// One table from a kind's name, as data spells it ("LaserBrick", "Fireplace", "PauseScreen"),
// to what makes it. Every family that data names (bricks, placed objects, enemies, behaviour-
// graph actions, screens) keeps one of these, filled by a single registration function of
// that family with one line per kind, and its loading path asks nothing else. Registration is
// explicit, never a static initialiser: the game is linked from static libraries, and the
// linker drops a translation unit that nothing refers to.
//
// A kind with record fields of its own reads and writes them through its own member table
// (foundation/MemberTable.h) inside its factory and its writer; the table holds only names.
//
//   KindRegistry<Brick*(engine::GameObject&)> bricks("BrickKinds");
//   bricks.Add("LaserBrick", [](engine::GameObject& o) { return o.AddComponent<LaserBrick>(); });
//   if (auto* make = bricks.Find(name)) (*make)(object);
template <class Signature>
class KindRegistry;

template <class Result, class... Args>
class KindRegistry<Result(Args...)> {
 public:
  using Factory = std::function<Result(Args...)>;

  // `family` names the registry in its programming-error messages.
  explicit KindRegistry(std::string family) : _family(std::move(family)) {}

  // A second kind of one name, an empty name or an empty factory is a programming error.
  void Add(std::string name, Factory factory) {
    if (name.empty()) throw std::logic_error("[" + _family + "] A kind needs a name");
    if (!factory) throw std::logic_error("[" + _family + "] Kind '" + name + "' has no factory");
    if (Find(name)) throw std::logic_error("[" + _family + "] Kind '" + name + "' is registered twice");
    _entries.emplace_back(std::move(name), std::move(factory));
  }

  // The kind's factory, or null when no kind has that name.
  const Factory* Find(std::string_view name) const {
    for (const auto& [kind, factory] : _entries)
      if (kind == name) return &factory;
    return nullptr;
  }
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  // Every name, in registration order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) names.push_back(entry.first);
    return names;
  }
  std::size_t Size() const { return _entries.size(); }
  const std::string& Family() const { return _family; }

 private:
  std::string _family;
  std::vector<std::pair<std::string, Factory>> _entries;
};

}  // namespace Quenzo
