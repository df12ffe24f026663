// Deep links from outside: any text as the link the game was opened with (or an install
// referrer). Reading its origin and its destination never fails, and the origin as cleaned is
// what may be stored and sent for good: at most MAX_ORIGIN_LENGTH bytes, no control character,
// nothing left to clean.
#include "engagement/deep_link_destination.h"
#include "engagement/deep_link_origin.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace VarnFramework::DeepLinks;
    const std::string_view link = FuzzText(data, size);
    for (const std::string& origin : {LinkOrigin(link), CleanOrigin(link)}) {
        const std::string clean = CleanOrigin(origin);
        if (clean.size() > MAX_ORIGIN_LENGTH)
            FuzzFinding("a cleaned origin is longer than its cap");
        for (const unsigned char c : clean) {
            if (c < 0x20 || c == 0x7f)
                FuzzFinding("a cleaned origin holds a control character");
        }
        if (CleanOrigin(clean) != clean)
            FuzzFinding("cleaning a cleaned origin changed it");
    }
    const DeepLinkDestination destination = GetDeepLinkDestination(link);
    if (destination.tab && !destination.known)
        FuzzFinding("an unknown link names a screen");
    return 0;
}
