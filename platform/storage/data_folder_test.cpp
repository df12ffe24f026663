/*
 * Runs ResolveDataFolder against a table of made-up environments, covering the order of the
 * variables, empty and relative values, and the fallback. Each row becomes a test of its own with
 * a lookup over the row's map, so the real environment is neither read nor changed.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;  // relative paths are taken from the working folder
};

const FolderCase FOLDER_CASES[] = {
    {"OverrideWins",
     {{"VARN_DATA_DIR", "/tmp/varn-test"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
     "/tmp/varn-test"},
    {"RelativeOverrideIsMadeAbsolute", {{"VARN_DATA_DIR", "data"}}, "data"},
    {"EmptyOverrideIsUnset", {{"VARN_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}}, "/xdg/varn"},
    {"XdgDataHome", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/varn"},
    {"RelativeXdgIsIgnored",
     {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
     "/home/p/.local/share/varn"},
    {"Home", {{"HOME", "/home/p"}}, "/home/p/.local/share/varn"},
    {"Nothing", {}, "varn-data"},
};

// GoogleTest finds this by its name and prints the case's name in place of raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, FollowsTheEnvironment) {
    const FolderCase& c = GetParam();
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        if (found == c.environment.end())
            return std::nullopt;
        return found->second;
    };
    // Making the expected path absolute keeps the table independent of where the tests run: "data"
    // becomes the working folder plus "data".
    EXPECT_EQ(ResolveDataFolder(lookup), std::filesystem::absolute(c.expected));
}

// These names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Environments, DataFolderTest, ::testing::ValuesIn(FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
