// The play script language: a text is read into commands or refused with a ScriptError naming
// the line.
#include <sstream>

#include "apps/varn/script/script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream text{std::string(FuzzText(data, size))};
    try {
        varn::ParseScript(text, "fuzz.script");
    } catch (const varn::ScriptError&) {
    }
    return 0;
}
