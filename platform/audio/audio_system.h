// The sound output on SDL2_mixer: the clips, the mixer of the two groups, and the sources that
// play clips once, after a delay, or in a loop.
//
// One AudioSystem lives as long as the game and is advanced by the frame loop: Update(dt) starts
// delayed sources, ends one-shots when their clip's length of game time has passed, moves the
// mixer's transitions and sets every channel's volume (source volume × group volume). Because
// all of this runs on game time, a headless run on the dummy driver keeps the same books as a
// run that is heard. Without a sound device the game runs silent with the same bookkeeping.
// Every start is written to the log as a debug line (clip, group, volume heard), which is how a
// headless run tells what it would have played.
// Main thread only. Sources must not outlive their system; one system at a time, reachable
// through Current() while it exists.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/audio/mixer.h"

struct Mix_Chunk;

namespace platform {

class AudioSource;

struct AudioClip {
    std::string name;
    double seconds = 0;
    Mix_Chunk* chunk = nullptr;  // none when the system is silent or the clip failed to load
    std::vector<uint8_t> pcm;    // the chunk's samples, in the device's format
};

// Dummy: the driver that plays to nowhere, for headless runs and tests.
enum class AudioDriver { Device, Dummy };

class AudioSystem {
  public:
    // Channels of the music group; the effects group has the rest.
    static constexpr int MUSIC_CHANNELS = 4;
    static constexpr int CHANNELS = 32;

    explicit AudioSystem(AudioDriver driver);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system that exists now; null when there is none.
    static AudioSystem* Current();

    // Whether a driver takes the sound (a device or the dummy); false when running silent.
    bool IsOpen() const { return open_; }

    // Adds a mono clip under a new name, converted once to the device's format. A taken name, no
    // samples or a sample rate below 1 are refused with an error and null.
    const AudioClip* AddClip(std::string name, std::span<const int16_t> samples, int sampleRate);
    // Samples in [-1, 1], rounded to 16 bits first.
    const AudioClip* AddClip(std::string name, std::span<const float> samples, int sampleRate);
    // Adds the game's clips (clip_bank.h).
    void AddGameClips();
    // The clip of that name; null, with an error, when there is none.
    const AudioClip* FindClip(std::string_view name) const;

    Mixer& GetMixer() { return mixer_; }
    void Update(double dt);

  private:
    friend class AudioSource;
    void Attach(AudioSource& source) { sources_.push_back(&source); }
    void Detach(AudioSource& source);
    // A channel of the group for `source`; the longest-playing sound gives way when all are busy.
    int ClaimChannel(AudioSource& source);
    void ReleaseChannel(int channel) { owners_[static_cast<size_t>(channel)] = nullptr; }
    int ChannelVolume(const AudioSource& source) const;

    bool ownsOutput_ = false;  // false for a refused second system
    bool open_ = false;
    Mixer mixer_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::vector<AudioSource*> sources_;
    std::array<AudioSource*, CHANNELS> owners_{};
    uint64_t starts_ = 0;  // orders sources by when they started
};

// Plays one clip at a time through one group. Unity-like: set the clip, volume, loop and group,
// then Play() or PlayDelayed(). A one-shot (not looping) stops by itself when its clip has played;
// a looping source plays until Stop(). Starting again restarts from the beginning.
class AudioSource {
  public:
    enum class State { Stopped, Waiting, Playing };

    explicit AudioSource(AudioSystem& system, AudioGroup group = AudioGroup::Effects);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops the source.
    void SetClip(const AudioClip* clip);
    const AudioClip* Clip() const { return clip_; }
    // 0 to 1; the sound follows at once.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Both take effect at the next start; the sound playing now keeps how it was started.
    void SetLoop(bool loop) { loop_ = loop; }
    void SetGroup(AudioGroup group) { group_ = group; }

    void Play();
    // Waits `seconds` of game time, then plays; at once when `seconds` <= 0.
    void PlayDelayed(double seconds);
    void Stop();

    State GetState() const { return state_; }
    // Waiting or playing: what "is this source busy" means to the game.
    bool IsPlaying() const { return state_ != State::Stopped; }
    // The loop flag and group of the sound playing now (of the next start while stopped).
    bool Loops() const { return IsPlaying() ? playingLoop_ : loop_; }
    AudioGroup Group() const { return IsPlaying() ? playingGroup_ : group_; }
    // What the player hears of it now, 0 to 1: its volume times its group's in the mixer; 0 while
    // it is not playing.
    float HeardVolume() const;

  private:
    friend class AudioSystem;
    void Start(double alreadyPlayed);
    void Advance(double dt);
    // Gives the channel back; `halt` silences it at once, otherwise its last samples play out.
    void LetGo(bool halt);

    AudioSystem* system_;  // null once the system is gone
    AudioGroup group_;
    AudioGroup playingGroup_;  // group_ and loop_ as they were at the start
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loop_ = false;
    bool playingLoop_ = false;
    State state_ = State::Stopped;
    double delay_ = 0;
    double played_ = 0;
    int channel_ = -1;
    int appliedVolume_ = -1;
    uint64_t startedAs_ = 0;
};

}  // namespace platform
