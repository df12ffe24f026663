// Language files: any text is read into entries; none is refused. What the import promises holds
// for every input: keys are unique and hold no quote, comma or line break, and values no quote.
#include "fuzz/fuzz_support.h"
#include "localization/language_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    VarnFramework::Localization::LanguageData language(VarnFramework::Localization::Language::EN);
    language.Parse(FuzzText(data, size));
    const auto& entries = language.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key.find_first_of("\",\n") != std::string::npos)
            FuzzFinding("a key holds a quote, a comma or a line break");
        if (entries[i].value.find('"') != std::string::npos)
            FuzzFinding("a value holds a quote");
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].key == entries[i].key)
                FuzzFinding("a key is there twice");
        }
    }
    return 0;
}
