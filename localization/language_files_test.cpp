// The shipped language files against the game: every key the code or the content shows is in
// every language, and no language has a key nothing shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/json_text.h"
#include "core/log_capture.h"
#include "localization/localization_config.h"

namespace VarnFramework::Localization {
namespace {

const std::filesystem::path CONTENT = VARN_SOURCE_CONTENT_DIR;
// Scripted play's catalogue, whose pack the scripts show.
const std::filesystem::path SCRIPT_CATALOGUE =
    CONTENT.parent_path() / "apps" / "varn" / "script" / "tests" / "levels" / "catalogue.json";
constexpr const char* KEY_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "IDS_..." literals in the game's sources (tests keep keys of their own).
std::set<std::string> KeysInCode() {
    std::set<std::string> keys;
    const std::filesystem::path root = CONTENT.parent_path();
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with(".") || name == "build")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h") || name.ends_with("_test.cpp"))
            continue;
        const std::string text = ReadAll(it->path());
        for (std::size_t at = text.find("\"IDS_"); at != std::string::npos;
             at = text.find("\"IDS_", at + 1)) {
            const std::size_t end = text.find_first_not_of(KEY_CHARACTERS, at + 1);
            // "IDS_" alone is the prefix itself, as code that tells keys apart uses it.
            if (end != std::string::npos && text[end] == '"' && end > at + 5)
                keys.insert(text.substr(at + 1, end - at - 1));
        }
    }
    return keys;
}

// The level packs' titles, which the pack screens show through the localization.
void AddPackTitles(const nlohmann::ordered_json& catalogue, std::set<std::string>& keys) {
    for (const auto& pack : catalogue.at("levelPacks"))
        keys.insert(pack.at("title").get<std::string>());
    if (catalogue.contains("starPack"))
        keys.insert(catalogue.at("starPack").at("title").get<std::string>());
}

// The reminder notifications' titles and texts, translated as they are scheduled.
void AddNotificationTexts(const nlohmann::ordered_json& asset, std::set<std::string>& keys) {
    for (const auto& notification : asset.at("notifications")) {
        keys.insert(notification.at("title").get<std::string>());
        keys.insert(notification.at("text").get<std::string>());
    }
}

std::set<std::string> KeysInContent() {
    std::set<std::string> keys;
    for (const auto& path : {CONTENT / "levels" / "catalogue.json", SCRIPT_CATALOGUE})
        AddPackTitles(ParseJsonText(ReadAll(path)), keys);
    AddNotificationTexts(
        ParseJsonText(ReadAll(CONTENT / "config" / "local_notifications_data_config.json")), keys);
    return keys;
}

TEST(LanguageFiles, EveryLanguageHasExactlyTheKeysTheGameShows) {
    LogCapture log;
    const LocalizationConfig config = LoadLanguageFiles(CONTENT / "languages");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();  // no duplicate, nothing unreadable

    std::vector<std::string> codes;
    for (const LanguageData& data : config.Languages())
        codes.push_back(data.language.ToCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ar", "es", "de", "pt-br"}));

    std::set<std::string> used = KeysInCode();
    ASSERT_TRUE(used.contains("IDS_SETTINGS"));  // the scan found the sources
    used.merge(KeysInContent());
    for (const LanguageData& data : config.Languages()) {
        SCOPED_TRACE(data.language.ToCode());
        EXPECT_FALSE(data.font.empty());
        for (const std::string& key : used)
            EXPECT_TRUE(data.HasKey(key)) << "missing " << key;
        for (const IDSData& entry : data.Entries()) {
            EXPECT_TRUE(used.contains(entry.key)) << "never shown: " << entry.key;
            EXPECT_FALSE(entry.value.empty()) << entry.key;
        }
    }
}

}  // namespace
}  // namespace VarnFramework::Localization
