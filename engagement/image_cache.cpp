/*
 * Loads pictures by web address, from a cached file or the network, and hands them to callbacks as
 * sprites. Load finds or makes the address's registry entry and starts one routine for a new one;
 * ReadLocal falls back to Download, and both end in Succeed or Fail, which empty the callback
 * lists. The running session's State is reached through `current`, so a session must exist before
 * Load is called. Preferences tie an address to its file between runs.
 */
#include "engagement/image_cache.h"

#include "engagement/image_cache_file_name.h"

#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include "core/log.h"
#include "framework/preferences.h"
#include "framework/routine_runner.h"
#include "platform/net/http_client.h"
#include "platform/render/picture_decoding.h"

namespace VarnFramework::Utils {

namespace fs = std::filesystem;

namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

void LogDownloadError(const std::string& url, const std::string& error) {
    LogError("[Utils] Error downloading image from: '" + url + "'. Error: " + error + ".");
}

// Gives nullopt when the size cannot be told, exceeds the limit or cannot be read in full. The
// size is checked first, so an oversized file never gets a buffer.
std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then, on a full disk for example,
    // still shows in the stream state returned below.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

struct ImageCacheSession::State {
    State(platform::Renderer& renderer, fs::path folder, Limits limits)
        : renderer(renderer), folder(std::move(folder)), limits(limits) {}

    void Start(ImageCache& cache);
    fs::path FilePath(const std::string& url);
    platform::Routine ReadLocal(ImageCache& cache);
    platform::Routine Download(ImageCache& cache);
    // Makes the picture from the bytes; false, with the reason in `fault`, when it cannot.
    bool MakePicture(ImageCache& cache, const std::string& bytes, std::string& fault);
    void SaveToCache(ImageCache& cache, const std::string& bytes);
    void Succeed(ImageCache& cache);
    void Fail(ImageCache& cache, const std::string& error);

    platform::Renderer& renderer;
    const fs::path folder;
    const Limits limits;
    platform::HttpClient http;
    // Entries stay until the session ends and are held by pointer, so the ImageCache references in
    // waiting routines remain valid as the map grows.
    std::map<std::string, std::unique_ptr<ImageCache>> registry;
    std::vector<platform::RoutineHandle> routines;
    std::mt19937 names{std::random_device{}()};
};

namespace {

// Set by the session's constructor and cleared by its destructor; it does not own the state.
ImageCacheSession::State* current = nullptr;

// An empty string counts as not cached, which lets ReadLocal forget a bad file by storing "".
bool IsCached(const std::string& url) {
    return !Storage::Preferences().GetString(url, "").empty();
}

}  // namespace

void ImageCache::Load(const std::string& url, SuccessCallback onSuccess, ErrorCallback onError) {
    ImageCacheSession::State* state = current;
    if (!state) {
        LogError("[Utils] No picture cache is running; '" + url + "' is not loaded.");
        return;
    }
    if (const auto known = state->registry.find(url); known != state->registry.end()) {
        ImageCache& cache = *known->second;
        cache.OnSuccess.push_back(std::move(onSuccess));
        cache.OnError.push_back(std::move(onError));
        // While the first fetch is still running the callbacks just wait in the lists, and its
        // routine calls them.
        if (cache.loaded)
            state->Succeed(cache);
        return;
    }
    // Registered before the address is checked, so an empty or refused address becomes known too
    // and its error is logged once per session.
    ImageCache& cache =
        *state->registry.emplace(url, std::make_unique<ImageCache>(url)).first->second;
    if (url.empty()) {
        LogError("[Utils] Image url cannot be empty.");
        return;
    }
    cache.OnSuccess.push_back(std::move(onSuccess));
    cache.OnError.push_back(std::move(onError));
    if (!IsWebAddress(url)) {
        // Also keeps the address, a preference key, clear of the game's own keys.
        state->Fail(cache, "only http and https addresses are loaded");
        return;
    }
    // The path has to be set before Start, whose routines read from it or save to it.
    cache.path = state->FilePath(url);
    cache.localURL = "file://" + cache.path.string();
    state->Start(cache);
}

void ImageCacheSession::State::Start(ImageCache& cache) {
    // Drops the handles of finished routines, so the list holds only what the destructor may have
    // to stop.
    std::erase_if(routines, [](platform::RoutineHandle h) { return !RoutineRunner::IsRunning(h); });
    if (IsCached(cache.url)) {
        Log("[Utils] Loading texture from path: '" + cache.localURL + "'.");
        routines.push_back(RoutineRunner::StartRoutine(ReadLocal(cache)));
    } else {
        Log("[Utils] Downloading texture for url: '" + cache.url + "'.");
        routines.push_back(RoutineRunner::StartRoutine(Download(cache)));
    }
}

// A cached address keeps its stored path; any other gets a new name with a random number. If the
// folder cannot be made, the path is still returned: the picture can be downloaded and shown, and
// only saving it fails.
fs::path ImageCacheSession::State::FilePath(const std::string& url) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        LogError("[Utils] The picture cache folder '" + folder.string() +
                 "' cannot be made: " + error.message() + ".");
    if (IsCached(url))
        return Storage::Preferences().GetString(url, "");
    std::uniform_int_distribution<unsigned> number(0, 2147483646u);
    return folder / ImageCacheFileName(url, number(names));
}

// Waits a frame first, so even a cached picture reaches its callbacks after Load has returned.
platform::Routine ImageCacheSession::State::ReadLocal(ImageCache& cache) {
    co_await platform::NextFrame();
    // Stands when ReadFile gives nothing; MakePicture replaces it when the bytes are no usable
    // picture.
    std::string fault = "the file cannot be read";
    const std::optional<std::string> bytes = ReadFile(cache.path, limits.maxBytes);
    if (bytes && MakePicture(cache, *bytes, fault)) {
        Succeed(cache);
        co_return;
    }
    LogWarning("[Utils] Cached picture '" + cache.path.string() + "' for '" + cache.url +
               "' is unusable (" + fault + "); it is downloaded again.");
    // Must come before FilePath, which would otherwise return the bad path again, and before
    // Download, which saves only when the address is not cached.
    Storage::Preferences().SetString(cache.url, "");
    cache.path = FilePath(cache.url);
    cache.localURL = "file://" + cache.path.string();
    Log("[Utils] Downloading texture for url: '" + cache.url + "'.");
    co_await Download(cache);
}

platform::Routine ImageCacheSession::State::Download(ImageCache& cache) {
    std::optional<platform::HttpResponse> answer;
    // `answer` lives in the coroutine's frame, so the reference stays good across the waits below.
    http.Get({.url = cache.url, .timeout = limits.timeout, .maxBytes = limits.maxBytes},
             [&answer](platform::HttpResponse response) { answer = std::move(response); });
    // The client is shared by all downloads, so each one waits for its own answer, not just for a
    // Poll.
    while (!answer) {
        co_await platform::NextFrame();
        http.Poll();
    }
    std::string fault;
    if (!answer->Ok()) {
        Fail(cache, answer->message);
        co_return;
    }
    if (!MakePicture(cache, answer->body, fault)) {
        Fail(cache, fault);
        co_return;
    }
    // The callbacks come before the save, so a failed write costs only another download in a later
    // run.
    Succeed(cache);
    if (!IsCached(cache.url))
        SaveToCache(cache, answer->body);
}

// Runtime errors from decoding or from making the texture become `fault`. `loaded` is set last, so
// a failed entry never passes for loaded and the session's destructor frees no texture for it.
bool ImageCacheSession::State::MakePicture(ImageCache& cache, const std::string& bytes,
                                           std::string& fault) {
    try {
        const platform::Bitmap bitmap = platform::DecodePicture(bytes);
        cache.sprite.texture = renderer.CreateTexture(bitmap);
        cache.sprite.size = {bitmap.Width(), bitmap.Height()};
        cache.sprite.pivot = {0.5f, 0.5f};
        cache.loaded = true;
        return true;
    } catch (const std::runtime_error& error) {
        fault = error.what();
        return false;
    }
}

void ImageCacheSession::State::SaveToCache(ImageCache& cache, const std::string& bytes) {
    Log("[Utils] Saving downloaded texture to cache for url: '" + cache.url + "' at path: '" +
        cache.path.string() + "'.");
    if (!WriteFile(cache.path, bytes)) {
        LogError("[Utils] The picture for '" + cache.url + "' cannot be written to '" +
                 cache.path.string() + "'; it is downloaded again next time.");
        return;
    }
    // Stored only after the write succeeded, so a failed one leaves the address uncached.
    Storage::Preferences().SetString(cache.url, cache.path.string());
}

void ImageCacheSession::State::Succeed(ImageCache& cache) {
    // The list is moved out first: a callback may call Load for the same address, which changes
    // OnSuccess while this loop runs.
    const std::vector<ImageCache::SuccessCallback> callbacks = std::exchange(cache.OnSuccess, {});
    cache.OnError.clear();
    for (const ImageCache::SuccessCallback& callback : callbacks)
        if (callback)
            callback(cache.sprite);
}

void ImageCacheSession::State::Fail(ImageCache& cache, const std::string& error) {
    LogDownloadError(cache.url, error);
    const std::vector<ImageCache::ErrorCallback> callbacks = std::exchange(cache.OnError, {});
    cache.OnSuccess.clear();
    for (const ImageCache::ErrorCallback& callback : callbacks)
        if (callback)
            callback();
}

// A second session throws before `current` is touched. Its destructor does not run then, so the
// first session stays in place.
ImageCacheSession::ImageCacheSession(platform::Renderer& renderer, fs::path dataFolder,
                                     Limits limits)
    : state(std::make_unique<State>(renderer, std::move(dataFolder) / "imageCache", limits)) {
    if (current)
        throw std::logic_error("[Utils] A picture cache is running already.");
    current = state.get();
}

// The routines are stopped first because they hold references to the state and its entries.
// Textures go next, while the renderer is still there, and only loaded entries have one.
ImageCacheSession::~ImageCacheSession() {
    for (platform::RoutineHandle handle : state->routines)
        RoutineRunner::StopRoutine(handle);
    for (const auto& [url, cache] : state->registry)
        if (cache->loaded)
            state->renderer.DestroyTexture(cache->sprite.texture);
    current = nullptr;
}

const fs::path& ImageCacheSession::CacheFolder() const {
    return state->folder;
}

}  // namespace VarnFramework::Utils
