// The picture cache of the promotion pictures: one ImageCache per picture address, kept in a
// registry for the whole run, so an address is fetched at most once a run. A picture downloaded
// once is kept as a file in the data folder's "imageCache/" and, in later runs, read from there:
// the preference stored under the address holds the file's path.
//
// ImageCache::Load(url, onSuccess, onError):
//   - a known address: the callbacks join it; a loaded picture calls onSuccess at once;
//   - an empty address: the error "[Utils] Image url cannot be empty.", and no callback ever;
//   - otherwise a cached address is read from its file ("[Utils] Loading texture from path:
//     'file://…'."), any other downloaded ("[Utils] Downloading texture for url: '…'."), in a
//     routine on the shared routine runner. A download that fails, is cut off at its size or time
//     limit or is no PNG or JPEG logs "[Utils] Error downloading image from: '…'. Error: ….",
//     calls the error callbacks and is not tried again this run. A downloaded picture is saved
//     ("[Utils] Saving downloaded texture to cache for url: '…' at path: '…'.").
// Callbacks are called once and then forgotten. A cached file that is gone or unreadable is
// downloaded again rather than leaving the picture missing for good.
//
// File names (engagement/image_cache_file_name.h) come from the address's last segment, made safe:
// whatever the address, the file lands inside the cache folder.
//
// The registry lives in an ImageCacheSession: the game makes one at start-up with its renderer,
// on which the pictures become textures; tests make their own. Without a session Load logs an
// error and calls nothing. Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engagement/image_cache_file_name.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace VarnFramework::Utils {

class ImageCache {
  public:
    using SuccessCallback = std::function<void(const platform::Sprite&)>;
    using ErrorCallback = std::function<void()>;

    static void Load(const std::string& url, SuccessCallback onSuccess = {},
                     ErrorCallback onError = {});

    explicit ImageCache(std::string url) : url(std::move(url)) {}

    const std::string url;
    std::string localURL;  // "file://" and the path
    std::filesystem::path path;
    std::vector<SuccessCallback> OnSuccess;
    std::vector<ErrorCallback> OnError;
    platform::Sprite sprite;  // texture 0 until loaded
    bool loaded = false;
};

class ImageCacheSession {
  public:
    struct Limits {
        size_t maxBytes = 2 * 1024 * 1024;
        std::chrono::milliseconds timeout = std::chrono::seconds(15);
    };

    // The cache folder is `dataFolder` / "imageCache"; the renderer must outlive the session.
    ImageCacheSession(platform::Renderer& renderer, std::filesystem::path dataFolder,
                      Limits limits);
    ImageCacheSession(platform::Renderer& renderer, std::filesystem::path dataFolder)
        : ImageCacheSession(renderer, std::move(dataFolder), Limits{}) {}
    // Stops the fetches, frees the textures and empties the registry.
    ~ImageCacheSession();
    ImageCacheSession(const ImageCacheSession&) = delete;
    ImageCacheSession& operator=(const ImageCacheSession&) = delete;

    const std::filesystem::path& CacheFolder() const;

    // The registry, the client and the fetches; only image_cache.cpp knows it.
    struct State;

  private:
    std::unique_ptr<State> state;
};

}  // namespace VarnFramework::Utils
