/*
 * Checks the conversion to 16-bit samples and the round trip of a clip bank through a real file.
 * The fixture holds a two-clip bank and gives raw access to the file's bytes, so a test can write
 * a valid bank, damage it and read it back. Read failures are judged by the text of the exception,
 * a failed write only by its type.
 */
#include "platform/audio/clip_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "core/test_folder.h"

namespace platform {
namespace {

TEST(ToPcm16Test, SamplesAreRoundedAndClampedAndNanIsSilence) {
    const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f, 1.5f, -7.0f, std::nanf(""), 1e-5f};
    // Full scale is 32767 on both sides, so -1 gives -32767; 0.5 * 32767 = 16383.5 rounds to
    // 16384, and 1e-5 comes to about 0.33, which rounds to 0.
    const std::vector<int16_t> expected = {0, 32767, -32767, 16384, 32767, -32767, 0, 0};
    EXPECT_EQ(ToPcm16(samples), expected);
}

class ClipBankTest : public ::testing::Test {
  protected:
    std::string Bytes() const {
        std::ifstream stream(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    void Overwrite(const std::string& bytes) const {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadError() const {
        try {
            ReadClipBank(file_);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        // Contains none of the expected fragments, so a damaged bank that reads without complaint
        // fails the test.
        return "no error";
    }

    // Must stay declared before file_, whose initialiser uses it: members are initialised in
    // declaration order.
    TestFolder temp_;
    const std::filesystem::path file_ = temp_.Path() / "clips.bank";
    const std::vector<StoredClip> clips_ = {
        {"Click", false, 44100, {0, 1200, -32767, 32767, -1}},
        {"Music", true, 22050, {7, -7}},
    };
};

TEST_F(ClipBankTest, ClipsComeBackAsWritten) {
    WriteClipBank(file_, clips_);
    const std::vector<StoredClip> read = ReadClipBank(file_);
    ASSERT_EQ(read.size(), clips_.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, clips_[i].name);
        EXPECT_EQ(read[i].loops, clips_[i].loops);
        EXPECT_EQ(read[i].sampleRate, clips_[i].sampleRate);
        EXPECT_EQ(read[i].samples, clips_[i].samples);
    }
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".part"));
}

// A damaged bank names what is wrong instead of handing out garbage samples.
TEST_F(ClipBankTest, ADamagedBankIsRefusedWithTheReason) {
    WriteClipBank(file_, clips_);
    const std::string good = Bytes();
    std::string hugeCount = good;
    // The terms are magic, clip count, name length, "Click", loop flag and sample rate, then 3 to
    // reach the top byte of a little-endian u32: the count 5 becomes 0x7f000005.
    hugeCount[8 + 4 + 4 + 5 + 1 + 4 + 3] = '\x7f';  // the first clip's sample count, top byte
    const struct {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "it ends inside its header"},
        {"another kind of file", "RIFF0000WAVEfmt ", "it is not a clip bank"},
        {"cut in the samples", good.substr(0, good.size() - 3), "it ends inside the samples"},
        {"trailing bytes", good + "x", "it has bytes after its last clip"},
        {"absurd sample count", hugeCount, "clip 'Click' has"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Overwrite(c.bytes);
        const std::string error = ReadError();
        EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::filesystem::remove(file_);
    EXPECT_NE(ReadError().find("cannot be opened"), std::string::npos);
}

TEST_F(ClipBankTest, AnUnwritablePlaceIsReported) {
    EXPECT_THROW(WriteClipBank(temp_.Path() / "missing" / "clips.bank", clips_),
                 std::runtime_error);
}

}  // namespace
}  // namespace platform
