#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// What the engine needs to know about the game that runs on it. The game's executable fills
// one and hands it to Application::Configure before anything else runs; the engine holds
// no game's names of its own.
struct EngineSettings {
  std::string version = "0.0.0";
  // Name of the save folder under the user's data folder.
  std::string dataFolderName = "engine";
  // Content folder that Resources loads from; empty keeps the current one.
  std::filesystem::path contentDir;
  // Folder searched first for the text font (DejaVuSans.ttf); the system's fonts after it.
  std::filesystem::path fontDir;
  // Resource name of the configuration that a content folder must hold to be one.
  std::string rootAsset;
  // Physics layer names by number (at most 32). Unnamed layers are "".
  std::vector<std::string> layerNames = EngineLayerNames();

  // The layers the engine itself uses (0-5); a game's table starts with these.
  static std::vector<std::string> EngineLayerNames() {
    return {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  }
};

}  // namespace engine
