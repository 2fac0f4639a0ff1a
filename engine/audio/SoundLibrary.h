#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
  std::string name;
  float length = 1.0f;  // seconds at pitch 1
};

// A named sound the game asks for; each play picks one of its clips (a variation).
struct SoundGroup {
  std::string name;
  std::string bus;  // empty: no bus
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  int maxVoices = 8;  // plays beyond this many at once fail
  std::vector<SoundClip> clips;
};

struct SoundBus {
  std::string name;
  float volume = 1.0f;
};

// Songs (group names) played one after another.
struct Playlist {
  std::string name;
  std::vector<std::string> songs;
  bool loop = true;
};

// The authored sound data, e.g. Resources::Load<SoundLibrary>("Sounds"):
// {"buses":[{"name":"UI"}], "groups":[{"name":"GenericClose","bus":"UI",
//  "clips":[{"name":"close","length":0.3}]}], "playlists":[{"name":"Overworld","songs":[...]}]}
struct SoundLibrary {
  std::vector<SoundBus> buses;
  std::vector<SoundGroup> groups;
  std::vector<Playlist> playlists;

  static SoundLibrary FromJson(const nlohmann::json& j);
};

}  // namespace engine
