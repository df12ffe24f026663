#include "core/content_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "core/test_folder.h"

namespace {

using testing::HasSubstr;

// Each case starts with neither the option nor the variable set, and leaves them so.
class ContentFolderTest : public testing::Test {
  protected:
    ContentFolderTest() { Reset(); }
    ~ContentFolderTest() override { Reset(); }
    static void Reset() {
        SetContentFolder({});
        unsetenv("VARN_CONTENT_DIR");
    }
    static std::string Refusal() {
        try {
            ContentFolder();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no refusal";
    }

    const TestFolder option, variable;
};

// This test runs from the build tree, so with nothing named it falls back to the sources.
TEST_F(ContentFolderTest, TheBuildTreeReadsTheSourceContent) {
    EXPECT_EQ(ContentFolder(), VARN_SOURCE_CONTENT_DIR);
    setenv("VARN_CONTENT_DIR", "", 1);  // set but empty counts as not set
    EXPECT_EQ(ContentFolder(), VARN_SOURCE_CONTENT_DIR);
}

TEST_F(ContentFolderTest, TheVariableOverridesAndTheOptionOverridesBoth) {
    setenv("VARN_CONTENT_DIR", variable.Path().c_str(), 1);
    EXPECT_EQ(ContentFolder(), variable.Path());
    SetContentFolder(option.Path());
    EXPECT_EQ(ContentFolder(), option.Path());
}

// A folder someone named is never silently replaced by another.
TEST_F(ContentFolderTest, ANamedFolderThatIsNotThereIsRefused) {
    setenv("VARN_CONTENT_DIR", (variable.Path() / "gone").c_str(), 1);
    EXPECT_THAT(Refusal(), HasSubstr("gone (VARN_CONTENT_DIR) is no folder"));
    SetContentFolder(option.Path() / "typo");
    EXPECT_THAT(Refusal(), HasSubstr("typo (--content) is no folder"));
}

}  // namespace
