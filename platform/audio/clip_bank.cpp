/*
 * Keeps the game's clips as 16-bit samples in one binary file and reads them back. Float samples
 * are converted first, then the writer puts a header, a clip count and the clips one after
 * another. The reader takes the same fields in the same order and throws on the first thing that
 * does not fit, so writer and reader must change together. Loading looks for the file in several
 * places and synthesises the clips when reading it fails.
 */
#include "platform/audio/clip_bank.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/content_folder.h"
#include "core/log.h"

namespace platform {
namespace {

// There is no terminating zero, so the size has to go along wherever this is made into a string.
constexpr char MAGIC[8] = {'V', 'A', 'R', 'N', 'C', 'L', 'P', '1'};
constexpr const char* FILE_NAME = "clips.bank";
// Far above any clip of the game (the music is 1.4 million samples): a count beyond it is damage.
constexpr uint32_t MAX_SAMPLES = 1u << 26;
constexpr uint32_t MAX_NAME = 256;

// Lowest byte first on every machine: 44100, which is 0xAC44, is written as 44 AC 00 00.
void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(value >> (8 * i)));
}

// Reads the bank's bytes front to back; running out of them is a damaged file.
class Reader {
  public:
    Reader(const std::filesystem::path& file, std::string bytes)
        : file_(file), bytes_(std::move(bytes)) {}

    uint32_t U32(std::string_view what) {
        const std::string_view raw = Take(4, what);
        uint32_t value = 0;
        // Goes from the last byte to the first, undoing PutU32. The cast matters where char is
        // signed: a byte above 127 would otherwise fill the upper bits with ones.
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<uint8_t>(raw[static_cast<size_t>(i)]);
        return value;
    }
    // The returned view points into bytes_ and is good only while the reader lives; ReadClip
    // copies what it keeps.
    std::string_view Take(size_t count, std::string_view what) {
        // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + count could
        // with a large count.
        if (bytes_.size() - at_ < count)
            Fail("it ends inside " + std::string(what));
        const std::string_view taken = std::string_view(bytes_).substr(at_, count);
        at_ += count;
        return taken;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error("clip bank " + file_.string() + ": " + problem);
    }

  private:
    // Borrowed, so the path must outlive the reader.
    const std::filesystem::path& file_;
    std::string bytes_;
    size_t at_ = 0;
};

StoredClip ReadClip(Reader& in) {
    StoredClip clip;
    const uint32_t nameLength = in.U32("a clip's name length");
    if (nameLength == 0 || nameLength > MAX_NAME)
        in.Fail("a clip's name is " + std::to_string(nameLength) + " bytes long");
    clip.name = in.Take(nameLength, "a clip's name");
    clip.loops = in.Take(1, "the loop flag of '" + clip.name + "'")[0] != 0;
    const uint32_t rate = in.U32("a sample rate");
    const uint32_t count = in.U32("a sample count");
    // A count of 0 is refused here, as AddClip would refuse such a clip later.
    if (rate == 0 || rate > 192000 || count == 0 || count > MAX_SAMPLES)
        in.Fail("clip '" + clip.name + "' has " + std::to_string(count) + " samples at " +
                std::to_string(rate) + " per second");
    clip.sampleRate = static_cast<int>(rate);
    // Taken before the resize, so a count larger than the rest of the file fails before memory is
    // asked for it.
    const std::string_view raw = in.Take(size_t{count} * 2, "the samples");
    clip.samples.resize(count);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(clip.samples.data(), raw.data(), raw.size());  // the file's own order
    } else {
        for (size_t i = 0; i < count; ++i)
            clip.samples[i] = static_cast<int16_t>(static_cast<uint8_t>(raw[2 * i]) |
                                                   static_cast<uint8_t>(raw[2 * i + 1]) << 8);
    }
    return clip;
}

}  // namespace

std::vector<int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<int16_t> out(samples.size());
    // NaN is caught first because clamp lets it through and lround has no defined result for it.
    // Both ends scale by 32767, so -1 becomes -32767 and 0.5 becomes 16384.
    std::ranges::transform(samples, out.begin(), [](float sample) {
        if (std::isnan(sample))
            return int16_t{0};
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return out;
}

StoredClip ToStoredClip(const SynthesizedClip& clip) {
    return {clip.name, clip.loops, CLIP_SAMPLE_RATE, ToPcm16(clip.samples)};
}

void WriteClipBank(const std::filesystem::path& file, std::span<const StoredClip> clips) {
    std::string out(MAGIC, sizeof MAGIC);
    PutU32(out, static_cast<uint32_t>(clips.size()));
    for (const StoredClip& clip : clips) {
        PutU32(out, static_cast<uint32_t>(clip.name.size()));
        out += clip.name;
        out.push_back(clip.loops ? 1 : 0);
        PutU32(out, static_cast<uint32_t>(clip.sampleRate));
        PutU32(out, static_cast<uint32_t>(clip.samples.size()));
        for (const int16_t sample : clip.samples) {
            // Low byte first, as in PutU32: -2 is written as FE FF.
            out.push_back(static_cast<char>(sample & 0xff));
            out.push_back(static_cast<char>((sample >> 8) & 0xff));
        }
    }
    // Written aside and renamed, so a reader never sees half a bank.
    const std::filesystem::path part = file.string() + ".part";
    std::ofstream stream(part, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closed before the check, so that a failure to flush the last bytes shows in the stream's
    // state.
    stream.close();
    std::error_code error;
    // The rename runs only if the writing went well, so a failed write leaves an existing bank as
    // it was. The comma then tests the error that the rename has set.
    if (!stream || (std::filesystem::rename(part, file, error), error))
        throw std::runtime_error("clip bank " + file.string() + ": cannot be written" +
                                 (error ? " (" + error.message() + ")" : std::string()));
}

std::vector<StoredClip> ReadClipBank(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!stream || error)
        throw std::runtime_error("clip bank " + file.string() + ": cannot be opened");
    // In one read: the bank is megabytes, and start-up waits for it.
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::runtime_error("clip bank " + file.string() + ": cannot be read");
    Reader in(file, std::move(bytes));
    if (in.Take(sizeof MAGIC, "its header") != std::string_view(MAGIC, sizeof MAGIC))
        in.Fail("it is not a clip bank");
    const uint32_t count = in.U32("the clip count");
    std::vector<StoredClip> clips;
    // The count is not checked by itself: one that is too high runs out of bytes in ReadClip, and
    // one that is too low leaves bytes for the check below.
    for (uint32_t i = 0; i < count; ++i)
        clips.push_back(ReadClip(in));
    if (!in.AtEnd())
        in.Fail("it has bytes after its last clip");
    return clips;
}

std::filesystem::path ClipBankPath() {
    std::error_code error;
    // On Linux this link names the running program, so the bank is found beside it whatever the
    // working directory. Where the link cannot be read, the search goes on.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && std::filesystem::exists(executable.parent_path() / FILE_NAME, error))
        return executable.parent_path() / FILE_NAME;
    try {
        if (const auto installed = ContentFolder() / FILE_NAME;
            std::filesystem::exists(installed, error))
            return installed;
    } catch (const std::runtime_error&) {  // no content folder: the build's bank, or none
    }
    // Returned without a look whether it exists; if it does not, ReadClipBank throws and GameClips
    // falls back.
    return VARN_BUILD_CLIP_BANK;
}

std::vector<StoredClip> GameClips() {
    // The bank counts as a whole: damage in its last clip drops the ones already read, and all
    // clips are synthesised.
    try {
        return ReadClipBank(ClipBankPath());
    } catch (const std::runtime_error& e) {
        LogWarning(std::string("[Audio] ") + e.what() + "; synthesising the clips instead.");
    }
    std::vector<StoredClip> clips;
    for (const SynthesizedClip& clip : SynthesizeClips())
        clips.push_back(ToStoredClip(clip));
    return clips;
}

}  // namespace platform
