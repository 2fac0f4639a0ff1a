#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture;

// The game's sprites: SVG files ("<name>.svg") in one folder, drawn to textures at the
// size they are shown and kept per size, so a widget costs nothing once drawn. A name with
// no file (or one that does not parse) gets a placeholder that is plain to see, and the
// log names it once.
class SpriteCache {
 public:
  // The folder the sprites are read from; "sprites" under the content folder by default.
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path Folder();
  // The sprite at least `pixels` wide and high (rounded up to a few fixed sizes, so a
  // widget growing in a tween does not draw it anew every frame); never null.
  static std::shared_ptr<Texture> Get(const std::string& name, int pixels);
  struct Request {
    std::string name;
    int pixels = 0;
  };
  // Every request's sprite, in order, as Get gives it. Those not drawn yet are drawn in one
  // go, their files spread over a few threads: the UI pass asks this way for the sprites a
  // frame shows, so a screen opening with a page of new icons waits for the batch, not the sum.
  static std::vector<std::shared_ptr<Texture>> GetMany(const std::vector<Request>& requests);
  // Only a sprite already drawn at the size `pixels` asks for (placeholders included); null
  // otherwise.
  static std::shared_ptr<Texture> Find(const std::string& name, int pixels);
  // The file a name is read from, when there is one.
  static bool Exists(const std::string& name);
  // The fixed size a request of `pixels` is drawn at.
  static int SizeFor(int pixels);
  // Forgets every drawn sprite and every name already reported.
  static void Clear();
  // What has been drawn so far, for tests and the bench.
  static int Rendered();
};

}  // namespace engine
