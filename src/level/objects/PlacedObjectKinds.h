#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "foundation/KindRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quenzo {

class AllSpawnablesConfig;
class ConfigFinder;
class LevelSection;
class LevelSectionObjects;
class PrefabsConfig;
class SpawnableObjectsData;
struct SpawnablePrefabEntry;

// What a placed-object kind is handed to build its records of a section: the section's
// object record, the container the objects go under, and the catalogues their templates
// come from.
struct ObjectPlacing {
  LevelSectionObjects& objects;
  const SpawnableObjectsData& data;
  LevelSection* section = nullptr;
  engine::Transform* parent = nullptr;
  ConfigFinder* finder = nullptr;
  const PrefabsConfig* prefabs = nullptr;
  const AllSpawnablesConfig* spawnables = nullptr;

  // An instance of the template under the container; a kind whose template cannot be found
  // is skipped with "[LevelSectionObjects] No template for <kind> '<id>'; the object is
  // skipped" and gives null.
  engine::GameObject* Make(const engine::TemplateRef* prefab, const std::string& kind, const std::string& id) const;
  // The fixed template of the prefabs configuration, or null without one.
  const engine::TemplateRef* Fixed(engine::TemplateRef PrefabsConfig::*member) const;
  // The template of a catalogue entry, or null without the entry.
  static const engine::TemplateRef* Of(const SpawnablePrefabEntry* entry);
  // Places the object at its recorded local position and Euler angles.
  static void Put(engine::GameObject& go, engine::Vector3 position, engine::Vector3 euler);
  // The object's component of kind T; added when its template has none.
  template <class T>
  static T& Ensure(engine::GameObject& go) {
    if (T* t = go.GetComponent<T>()) return *t;
    return *go.AddComponent<T>();
  }
};

// The one table of the kinds of placed objects a section builds from its object record,
// keyed by the record's list ("TeleportGateData"); a section builds them in registration
// order (a fireplace takes the teleport gate built before it). A new kind is its own file
// pair in objects/placed/ with its builder, plus one line in RegisterGameKinds
// (PlacedObjectKinds.cpp).
namespace PlacedObjectKinds {

using Registry = KindRegistry<void(ObjectPlacing&)>;

// The game's table, with every kind of RegisterGameKinds in it.
const Registry& Kinds();

// A kind: how it builds its records (`build`, null: it is put in place by other code), how
// the container finds its live objects again before a record is taken (`collect`), and, for a
// kind whose list is not one of the object record's own, how it records its live objects into
// the record's other lists (`record`). A name registered twice is a programming error.
void Add(const std::string& name, Registry::Factory build, void (*collect)(LevelSectionObjects&),
         void (*record)(const LevelSectionObjects&, SpawnableObjectsData&) = nullptr);

// Every kind builds its records of the placing's object record.
void BuildAll(ObjectPlacing& placing);
// Every kind finds its live objects under the container.
void CollectAll(LevelSectionObjects& objects);
// The kinds with lists of their own record their live objects.
void RecordAll(const LevelSectionObjects& objects, SpawnableObjectsData& record);

}  // namespace PlacedObjectKinds
}  // namespace Quenzo
