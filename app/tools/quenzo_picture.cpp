// Says whether a PNG the game wrote shows something: how many colours it holds and how much
// of it the commonest colour covers. A frame drawn before the board or after a failed draw
// is one or two flat colours; a battle is hundreds of shades of bricks, floor and text.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "app/tools/ToolMain.h"

namespace {

int Run(int argc, char** argv) {
  CLI::App app{"Checks that a picture has content: many colours, none of them covering nearly all of it"};
  std::string file;
  int minColours = 64;
  double maxShare = 0.9;
  app.add_option("file", file, "The PNG to check")->required();
  app.add_option("--min-colours", minColours, "Fewest distinct colours a picture with content holds")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-share", maxShare, "Largest share (0..1) of the picture one colour may cover")
      ->check(CLI::Range(0.0, 1.0));
  CLI11_PARSE(app, argc, argv);

  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    std::fprintf(stderr, "quenzo_picture: cannot read '%s': %s\n", file.c_str(), IMG_GetError());
    return 1;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    std::fprintf(stderr, "quenzo_picture: cannot convert '%s': %s\n", file.c_str(), SDL_GetError());
    return 1;
  }
  std::unordered_map<std::uint32_t, std::int64_t> counts;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) ++counts[row[x]];
  }
  const std::int64_t pixels = static_cast<std::int64_t>(rgba->w) * rgba->h;
  const int w = rgba->w, h = rgba->h;
  SDL_FreeSurface(rgba);
  std::int64_t commonest = 0;
  for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
  const double share = pixels > 0 ? static_cast<double>(commonest) / static_cast<double>(pixels) : 1.0;
  const auto colours = static_cast<long long>(counts.size());
  std::printf("%s: %d x %d, %lld colours, the commonest covers %.0f %%\n", file.c_str(), w, h, colours, share * 100);
  if (colours < minColours || share > maxShare) {
    std::fprintf(stderr, "quenzo_picture: '%s' looks blank (want at least %d colours and none over %.0f %%)\n",
                 file.c_str(), minColours, maxShare * 100);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Quenzo::RunTool("quenzo_picture: ", Run, argc, argv); }
