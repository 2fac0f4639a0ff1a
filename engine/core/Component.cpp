/*
 * Answers a component's questions from its game object and passes enable changes and routines on
 * to the current World. transform(), name(), CompareTag and StartRoutine use the game object
 * without a null check, so they need an attached component, while SetEnabled and
 * isActiveAndEnabled also work before that.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is already stored by now, so a component that is unattached, inactive or not yet
  // awake keeps the new value without the World being told here.
  if (!_gameObject || !_gameObject->activeInHierarchy() || _destroyed || !_awoken) return;
  if (enabled)
    World::Current().EnableComponent(*this);
  else
    World::Current().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_gameObject->activeInHierarchy() || _destroyed) {
    Log::Warning("Routine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  World::Current().StopRoutine(handle);
  handle.Reset();
}

void Component::StopAllRoutines() {
  if (_routineCount > 0) World::Current().StopAllRoutines(*this);
}

}  // namespace engine
