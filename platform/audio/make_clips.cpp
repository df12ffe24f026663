// varn-make-clips FILE: synthesises the game's clips and writes them as a clip bank (clip_bank.h).
// Run by the build; exit status 1, with the reason on stderr, when the file cannot be written.
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/audio/clip_bank.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varn-make-clips FILE\n");
        return 2;
    }
    try {
        std::vector<platform::StoredClip> clips;
        for (const platform::SynthesizedClip& clip : platform::SynthesizeClips())
            clips.push_back(platform::ToStoredClip(clip));
        platform::WriteClipBank(argv[1], clips);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varn-make-clips: %s\n", e.what());
        return 1;
    }
}
