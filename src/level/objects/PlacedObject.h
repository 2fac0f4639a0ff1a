#pragma once
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Quenzo {

class LevelSection;

// A level object that keeps the record it was set up from. Its own behaviour changes the
// state fields of `_data`; placement is always read from the transform when it is recorded.
// `Base` is the component kind it is (an action volume, say).
template <class Data, class Base = engine::Component>
class PlacedObject : public Base {
 public:
  using Record = Data;
  Data _data = MakeDefault();

  virtual void Init(const Data& data) { _data = data; }
  // The section is kept as the object's parent chain finds it, so this header needs no
  // section type.
  virtual void Init(LevelSection* section, const Data& data) {
    _section = section;
    Init(data);
  }
  const Data& GetData() const { return _data; }
  LevelSection* Section() const { return _section; }

 private:
  LevelSection* _section = nullptr;
  static Data MakeDefault() {
    if constexpr (requires { Data::Defaults(); })
      return Data::Defaults();
    else
      return Data();
  }
};

// Euler angles as records keep them: degrees in 0..360, and an angle a rotation round trip
// moved off a whole degree by float noise snapped back, so a record written twice reads the same.
engine::Vector3 RecordedEuler(engine::Vector3 euler);
inline engine::Vector3 LocalEuler(const engine::Transform& t) { return RecordedEuler(t.localEulerAngles()); }
inline engine::Vector3 WorldEuler(const engine::Transform& t) { return RecordedEuler(t.eulerAngles()); }

}  // namespace Quenzo
