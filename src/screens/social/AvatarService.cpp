/*
 * Supplies player avatars by id, from a cache or by fetching the profile picture and falling back
 * to a generated portrait. GetAvatarForPlayer is the way in, ForceRenderOfAvatar runs the two
 * attempts, and Finish stores the result and tells the listeners. The set of ids in progress keeps
 * requests made through GetAvatarForPlayer from starting the same work twice. Portraits asked for
 * before a generator exists wait in a list that RegisterGenerator empties.
 */
#include "screens/social/AvatarService.h"

#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/Service.h"
#include "screens/social/AvatarGenerator.h"
#include "social/PictureDownloads.h"

namespace Quenzo {

using namespace engine;

void AvatarService::Awake() { Service<AvatarService>::Register(this, true); }

void AvatarService::OnDestroy() { Service<AvatarService>::Unregister(this, true); }

void AvatarService::RegisterGenerator(AvatarGenerator* avatarGenerator) {
  _avatarGenerator = avatarGenerator;
  if (!avatarGenerator) return;
  // Stays set after the generator is gone, which lets a later request tell "not here yet" from "no
  // longer here".
  _generatorRegistered = true;
  // The list is moved out first, so the loop runs over its own copy while the member is already
  // empty for new entries.
  auto waiting = std::move(_waitingForGenerator);
  _waitingForGenerator.clear();
  for (auto& [profile, onReady] : waiting) RenderAvatarForType(AvatarType::Generated, profile, onReady);
}

// Returns true only for a cached answer, and onReady has then already run. False does not promise
// a later call: an empty id, for one, is answered before the return.
bool AvatarService::GetAvatarForPlayer(const std::string& id, const TextureCallback& onReady) {
  // Tested before the cache, so a request made during a new render waits for the new picture
  // instead of getting the old one.
  if (_avatarsProcessing.contains(id)) {
    StartRoutine(WaitForProcessing(id, onReady));
    return false;
  }
  // A stored null is a hit as well: it stands for a player without a picture and is not rendered
  // again.
  if (auto it = _avatarCache.find(id); it != _avatarCache.end()) {
    if (onReady) onReady(it->second);
    return true;
  }
  ForceRenderOfAvatar(id, onReady);
  return false;
}

// The parameters are taken by value because the routine outlives the caller's references.
Routine AvatarService::WaitForProcessing(std::string id, TextureCallback onReady) {
  while (_avatarsProcessing.contains(id)) co_await NextFrame{};
  // Asks again rather than reading the cache, since a failed attempt stores nothing. The first
  // waiter to resume then starts a new attempt, and others waiting on that id keep waiting while
  // it runs.
  GetAvatarForPlayer(id, onReady);
}

void AvatarService::ForceRenderOfAvatar(const std::string& id, const TextureCallback& onReady) {
  // The mark must be cleared on failure and in Finish alike, or requests for this id would wait
  // on.
  _avatarsProcessing.insert(id);
  auto* profiles = Service<ProfileService>::Get();
  auto* cache = profiles ? profiles->ProfileCache() : nullptr;
  Ref<AvatarService> self(this);
  // Hands out the default avatar without caching it, so the next request tries again.
  auto fail = [self, id, onReady](const ErrorCodes::QuenzoError&) {
    Log::Warning("Error getting player from the cache so returning default avatar");
    if (!self) return;
    self->_avatarsProcessing.erase(id);
    if (onReady) onReady(self->_defaultAvatar);
  };
  if (!cache || id.empty()) {
    fail(ErrorCodes::QuenzoError());
    return;
  }
  cache->GetPlayerFromCache(
      id,
      [self, id, onReady](const std::shared_ptr<QuenzoProfile>& profile) {
        if (!self) return;
        // The profile picture comes first; when it is not ok, its texture is ignored and the
        // generator is asked. That second result is stored whatever it is, null included.
        self->RenderAvatarForType(AvatarType::FBProfilePic, profile,
                                  [self, id, onReady, profile](bool ok, const std::shared_ptr<Texture>& picture) {
                                    if (!self) return;
                                    if (ok) {
                                      self->Finish(id, picture, onReady);
                                      return;
                                    }
                                    self->RenderAvatarForType(
                                        AvatarType::Generated, profile,
                                        [self, id, onReady](bool, const std::shared_ptr<Texture>& g) {
                                          if (self) self->Finish(id, g, onReady);
                                        });
                                  });
      },
      fail);
}

void AvatarService::Finish(const std::string& id, const std::shared_ptr<Texture>& texture,
                           const TextureCallback& onReady) {
  // The mark and the cache are settled before any callback, so a listener that asks for the same
  // id gets the new texture at once.
  _avatarsProcessing.erase(id);
  const bool again = _avatarCache.contains(id);
  _avatarCache[id] = texture;
  // Only a replaced entry raises the event: the first avatar of an id goes to its requester alone,
  // a second one also to every subscriber.
  if (again) OnAvatarUpdated(id, texture);
  if (onReady) onReady(texture);
}

void AvatarService::RenderAvatarForType(AvatarType type, const std::shared_ptr<QuenzoProfile>& profile,
                                        const RenderCallback& onReady) {
  switch (type) {
    case AvatarType::FBProfilePic: {
      const std::string url = profile ? profile->AvatarURL() : "";
      // A url of 3 characters or fewer counts as no picture and fails without a download, which
      // sends ForceRenderOfAvatar on to the portrait.
      if (url.size() <= 3) {
        onReady(false, _defaultAvatar);
        return;
      }
      Log::Info("[AvatarService] Fetching the profile picture " + url);
      Ref<AvatarService> self(this);
      PictureDownloads::FetchTexture(
          url, [onReady](std::shared_ptr<Texture> picture) { onReady(true, std::move(picture)); },
          [self, onReady](const std::string& error) {
            Log::Warning("[AvatarService] No profile picture: " + error);
            // The download may end after the service is gone; the callback still runs, then with
            // null.
            onReady(false, self ? self->_defaultAvatar : nullptr);
          });
      return;
    }
    case AvatarType::Generated:
      if (auto* generator = _avatarGenerator.Get()) {
        generator->AddToRenderQueue(
            profile, [onReady](std::shared_ptr<Texture> portrait) { onReady(true, std::move(portrait)); });
      } else if (_generatorRegistered) {
        // The rig went with its scene: the initial stands in.
        onReady(true, nullptr);
      } else {
        // Kept with its callback until RegisterGenerator sends it through this function again.
        _waitingForGenerator.emplace_back(profile, onReady);
      }
      return;
    case AvatarType::None:
      onReady(true, _defaultAvatar);
      return;
  }
  // Every case above returns, so only a value outside the enum's cases gets here.
  Log::Error("Unknown avatar type '" + std::to_string(static_cast<int>(type)) + "'");
  onReady(false, _defaultAvatar);
}

}  // namespace Quenzo
