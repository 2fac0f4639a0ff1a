#pragma once
// Pictures named by addresses that players or operators wrote (mail banners, profile
// pictures): fetched only over https, only from the hosts the game trusts, and only up to a
// size cap, so an address in someone's profile cannot make the game reach anywhere.
#include <functional>
#include <string>
#include <vector>

namespace Quenzo {

class PictureDownloads {
 public:
  static constexpr size_t cMaxBytes = 2 * 1024 * 1024;
  static constexpr float cTimeoutSeconds = 10.0f;

  // The hosts pictures may come from; none until the game names them.
  static void SetAllowedHosts(std::vector<std::string> hosts);
  static const std::vector<std::string>& AllowedHosts();
  // An https address whose host (without user part or port tricks) is an allowed one.
  static bool IsAllowed(const std::string& url);
  // Exactly one callback answers.
  static void Fetch(const std::string& url, const std::function<void(const std::string& bytes)>& onPicture,
                    const std::function<void(const std::string& error)>& onError);
};

}  // namespace Quenzo
