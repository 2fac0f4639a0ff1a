#pragma once
// Pictures named by addresses that players or operators wrote (mail banners, profile
// pictures): fetched only over https, only from the hosts the game trusts, and only up to a
// size cap, so an address in someone's profile cannot make the game reach anywhere.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Texture;
}

namespace Quenzo {

class PictureDownloads {
 public:
  static constexpr size_t cMaxBytes = 2 * 1024 * 1024;
  static constexpr float cTimeoutSeconds = 10.0f;
  // Wider or higher pictures are refused before they are unpacked.
  static constexpr int cMaxSide = 1024;

  // The hosts pictures may come from; none until the game names them.
  static void SetAllowedHosts(std::vector<std::string> hosts);
  static const std::vector<std::string>& AllowedHosts();
  // An https address whose host (without user part or port tricks) is an allowed one.
  static bool IsAllowed(const std::string& url);
  // Exactly one callback answers.
  static void Fetch(const std::string& url, const std::function<void(const std::string& bytes)>& onPicture,
                    const std::function<void(const std::string& error)>& onError);
  // The same, the bytes unpacked into a texture: a PNG picture within the size limits.
  static void FetchTexture(const std::string& url,
                           const std::function<void(std::shared_ptr<engine::Texture>)>& onTexture,
                           const std::function<void(const std::string& error)>& onError);
  // A PNG picture's bytes as a texture named `name`; null and `error` set otherwise.
  static std::shared_ptr<engine::Texture> ToTexture(const std::string& name, const std::string& bytes,
                                                    std::string& error);
};

}  // namespace Quenzo
