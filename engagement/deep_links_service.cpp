/*
 * Turns links and a store's referrer text into origins and passes them to the listeners on
 * DeeplinkCallback. Both services dispatch from inside Initialize, so a listener has to be added
 * before that call or it misses those origins.
 */
#include "engagement/deep_links_service.h"

#include <fstream>
#include <iterator>

#include "core/log.h"
#include "engagement/deep_link_origin.h"
#include "framework/url_utils.h"

namespace VarnFramework::DeepLinks {

void PlatformDeepLinksService::Initialize() {
    for (const std::string& link : links)
        Receive(link);
}

void PlatformDeepLinksService::Receive(const std::string& link) {
    CallbackExtensions::Dispatch(DeeplinkCallback, LinkOrigin(link));
}

void InstallReferrerDeepLinksService::Initialize() {
    std::error_code error;
    if (!firstStart || !std::filesystem::is_regular_file(file, error))
        return;
    // When the size cannot be told, file_size returns the largest uintmax_t, so such a file is
    // refused here as well.
    if (std::filesystem::file_size(file, error) > MAX_REFERRER_SIZE) {
        LogError("[InstallReferrer] " + file.string() + " is larger than " +
                 std::to_string(MAX_REFERRER_SIZE) + " bytes; it is not read.");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string referrer{std::istreambuf_iterator<char>(in), {}};
    if (referrer.find("origin") == std::string::npos) {
        Log("[InstallReferrer] The install referrer names no origin.");
        return;
    }
    CallbackExtensions::Dispatch(DeeplinkCallback,
                                 Utils::URLUtils::GetQueryValue(referrer, "origin"));
}

}  // namespace VarnFramework::DeepLinks
