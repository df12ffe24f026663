// For the audio and settings tests: a content folder (named by VARN_CONTENT_DIR while it lives)
// whose interface sounds are test tones of a known length added to the given audio system:
// "Tick" for buttons (volume 0.8), "Swish" for tabs (0.7), "Whoosh" for windows (0.6) and two
// result stars. Test code only.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/test_folder.h"
#include "platform/audio/audio_system.h"

namespace VarnFramework::Audio {

inline std::vector<float> TestTone(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * platform::CLIP_SAMPLE_RATE), 0.1f);
}

struct TestAudioContent {
    explicit TestAudioContent(platform::AudioSystem& audio) {
        const std::filesystem::path& content = folder.Path();
        std::filesystem::create_directories(content / "config");
        std::ofstream(content / "config" / "manifest.json") << R"(["audio_clips.json"])";
        std::ofstream(content / "config" / "app_settings.json") << R"({"remoteConfigUrl":""})";
        std::ofstream(content / "config" / "audio_clips.json") << R"({
            "class": "AudioClipsConfig",
            "buttonClick": {"clip": "Tick", "volume": 0.8},
            "tabChange": {"clip": "Swish", "volume": 0.7},
            "window": {"clip": "Whoosh", "volume": 0.6},
            "resultStars": [{"clip": "Star0"}, {"clip": "Star1", "volume": 0.5}]})";
        setenv("VARN_CONTENT_DIR", content.c_str(), 1);
        for (const char* name : {"Tick", "Swish", "Whoosh", "Star0", "Star1"})
            audio.AddClip(name, TestTone(0.25), platform::CLIP_SAMPLE_RATE);
    }
    ~TestAudioContent() { unsetenv("VARN_CONTENT_DIR"); }
    TestAudioContent(const TestAudioContent&) = delete;
    TestAudioContent& operator=(const TestAudioContent&) = delete;

    TestFolder folder;
};

}  // namespace VarnFramework::Audio
