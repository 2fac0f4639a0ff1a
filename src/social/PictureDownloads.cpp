/*
 * Checks picture addresses against a list of allowed hosts, downloads the ones that pass and turns
 * PNG bytes into textures. FetchTexture builds on Fetch, which calls IsAllowed before any request
 * and checks the size of what arrives. The host list is shared by the whole program and starts
 * empty, so until SetAllowedHosts is called no address passes.
 */
#include "social/PictureDownloads.h"

#include <algorithm>
#include <cctype>

#include "engine/backend/ImageFile.h"
#include "engine/render/Texture.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

namespace {
std::vector<std::string>& Hosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

void PictureDownloads::SetAllowedHosts(std::vector<std::string> hosts) {
  // Hosts are stored in lower case because IsAllowed lowers the address's host and then compares
  // exactly. The new list replaces the old one.
  for (auto& host : hosts) host = Lower(host);
  Hosts() = std::move(hosts);
}

const std::vector<std::string>& PictureDownloads::AllowedHosts() { return Hosts(); }

bool PictureDownloads::IsAllowed(const std::string& url) {
  static constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || Lower(url.substr(0, scheme.size())) != scheme) return false;
  const std::string rest = url.substr(scheme.size());
  // The host part ends at the first of these characters, or at the end of the text if there is
  // none: "HOST/a?b" gives "HOST", later compared as "host".
  const size_t end = rest.find_first_of("/?#");
  const std::string authority = rest.substr(0, end);
  // A user part ("trusted.host@elsewhere") or a port would let the address lead elsewhere.
  if (authority.empty() || authority.find_first_of("@:\\ ") != std::string::npos) return false;
  // The whole address is tested, path included, for spaces, control characters and DEL. As
  // unsigned values, bytes from 0x80 up pass this test.
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7F) return false;
  const std::string host = Lower(authority);
  const auto& hosts = Hosts();
  // Only a full match counts; a subdomain of a listed host needs its own entry.
  return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

void PictureDownloads::Fetch(const std::string& url, const std::function<void(const std::string& bytes)>& onPicture,
                             const std::function<void(const std::string& error)>& onError) {
  if (!IsAllowed(url)) {
    if (onError) onError("the address is not an https address of an allowed host");
    return;
  }
  platform::backend::BackendClient::Download(
      url,
      [onPicture, onError](const std::string& bytes) {
        // The limit itself is still accepted: 2097152 bytes pass, one more is refused.
        if (bytes.size() > cMaxBytes) {
          if (onError) onError("the picture is larger than " + std::to_string(cMaxBytes) + " bytes");
          return;
        }
        if (onPicture) onPicture(bytes);
      },
      [onError](const platform::backend::BackendError& e) {
        if (onError) onError(e.GenerateErrorReport());
      });
}

std::shared_ptr<engine::Texture> PictureDownloads::ToTexture(const std::string& name, const std::string& bytes,
                                                             std::string& error) {
  engine::Bitmap picture = engine::DecodePng(bytes, cMaxSide, error);
  // An empty pixel buffer is the sign of failure here; the reason is expected in error.
  if (picture.pixels.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = picture.width;
  texture->height = picture.height;
  texture->pixels = std::move(picture.pixels);
  return texture;
}

void PictureDownloads::FetchTexture(const std::string& url,
                                    const std::function<void(std::shared_ptr<engine::Texture>)>& onTexture,
                                    const std::function<void(const std::string& error)>& onError) {
  Fetch(
      url,
      [url, onTexture, onError](const std::string& bytes) {
        std::string error;
        // The address doubles as the texture's name. Decoding failures go to the same onError that
        // Fetch gets for a refused address, a failed download or an oversized picture.
        auto texture = ToTexture(url, bytes, error);
        if (!texture) {
          if (onError) onError("the picture cannot be shown: " + error);
          return;
        }
        if (onTexture) onTexture(std::move(texture));
      },
      onError);
}

}  // namespace Quenzo
