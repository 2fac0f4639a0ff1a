/*
 * Builds a SoundLibrary from parsed JSON, section by section. A missing section gives an empty
 * list and missing optional fields take defaults, but an entry without a name makes at() throw.
 * Bus and song names are not checked against the other sections.
 */
#include "engine/audio/SoundLibrary.h"

#include <nlohmann/json.hpp>

namespace engine {

SoundLibrary SoundLibrary::FromJson(const nlohmann::json& j) {
  SoundLibrary lib;
  for (const auto& b : j.value("buses", nlohmann::json::array()))
    lib.buses.push_back({b.at("name").get<std::string>(), b.value("volume", 1.0f)});
  for (const auto& g : j.value("groups", nlohmann::json::array())) {
    SoundGroup group;
    group.name = g.at("name").get<std::string>();
    group.bus = g.value("bus", std::string());
    group.volume = g.value("volume", 1.0f);
    group.pitch = g.value("pitch", 1.0f);
    group.loop = g.value("loop", false);
    // The key is "voices", unlike the field it fills.
    group.maxVoices = g.value("voices", 8);
    for (const auto& c : g.value("clips", nlohmann::json::array()))
      group.clips.push_back({c.at("name").get<std::string>(), c.value("length", 1.0f)});
    lib.groups.push_back(std::move(group));
  }
  for (const auto& p : j.value("playlists", nlohmann::json::array())) {
    Playlist list;
    list.name = p.at("name").get<std::string>();
    list.songs = p.value("songs", std::vector<std::string>());
    // Playlists repeat unless told otherwise, whereas groups default to playing once.
    list.loop = p.value("loop", true);
    lib.playlists.push_back(std::move(list));
  }
  return lib;
}

}  // namespace engine
