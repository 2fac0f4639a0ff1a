#pragma once
#include <utility>
#include <vector>

// How a level record's member table names a member written by name; the JSON glue that
// walks the tables (LevelRecordMembers.h) is for the .cpp files that write records.
namespace Quenzo::LevelRecordJson {

using Names = std::vector<std::pair<int, const char*>>;

// A member written by name: from `names` (a number when none fits; `flagSet`: the names of
// a flag set joined by ", "), or for an enumeration type from its own names. `refusal` is the
// fault a read value without a name is refused with; null keeps any number (an int member)
// or gives "names no value N" (an enumeration).
template <class M>
struct Spelled : M {
  const Names& (*names)() = nullptr;
  bool flagSet = false;
  const char* refusal = nullptr;
};

template <class M>
constexpr Spelled<M> Named(M member, const Names& (*names)(), bool flagSet = false) {
  Spelled<M> s{member};
  s.names = names;
  s.flagSet = flagSet;
  return s;
}
template <class M>
constexpr Spelled<M> Refusing(M member, const char* refusal) {
  Spelled<M> s{member};
  s.refusal = refusal;
  return s;
}

}  // namespace Quenzo::LevelRecordJson
