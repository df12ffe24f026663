#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "core/log.h"

namespace platform {
namespace {

AudioSystem* current = nullptr;

// 512 frames at 44.1 kHz are 12 ms of sound a buffer.
constexpr int DEVICE_BUFFER_FRAMES = 512;

// Closing the device waits for SDL's sound thread to finish its buffer and then to let the sound
// drain for two more (about 35 ms in all); a game that quits should not wait for that. So the
// close runs on a thread of its own, and the next system to open waits for it and ends the audio
// subsystem the close left running (SDL's subsystem counts belong to the main thread).
std::atomic<bool> closing{false};
bool subsystemLeftOpen = false;

void CloseDeviceAside() {
    closing = true;
    subsystemLeftOpen = true;
    std::thread([] {
        Mix_CloseAudio();
        closing = false;
        closing.notify_all();
    }).detach();
}

void FinishEarlierClose() {
    closing.wait(true);
    if (subsystemLeftOpen)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemLeftOpen = false;
}

bool OpenDevice(AudioDriver driver) {
    FinishEarlierClose();
    // The hint outlives the system: a device wanted after a dummy run must not stay on the dummy.
    if (driver == AudioDriver::Dummy)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("[Audio] No sound driver (") + SDL_GetError() +
                   "); the game runs silent.");
        return false;
    }
    // Mono, as every clip is: the clips are kept in the device's format, and a stereo copy of
    // them would hold each sample twice. A stereo speaker gets the mix on both sides, as before;
    // a device that takes only stereo gets it through the conversion in LoadChunk.
    if (Mix_OpenAudio(CLIP_SAMPLE_RATE, AUDIO_S16SYS, 1, DEVICE_BUFFER_FRAMES) != 0) {
        LogWarning(std::string("[Audio] Cannot open the sound device (") + Mix_GetError() +
                   "); the game runs silent.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(AudioSystem::CHANNELS);
    return true;
}

// The clip's samples converted to the format the device was opened with, loaded without a copy
// (the chunk borrows `pcm`). Null, with SDL's reason in the error, when the conversion fails.
Mix_Chunk* LoadChunk(std::span<const int16_t> samples, int sampleRate, std::vector<uint8_t>& pcm) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sampleRate, format,
                          static_cast<Uint8>(channels), frequency) < 0)
        return nullptr;
    const size_t bytes = samples.size_bytes();
    pcm.resize(bytes * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(pcm.data(), samples.data(), bytes);
    convert.buf = pcm.data();
    convert.len = static_cast<int>(bytes);
    convert.len_cvt = convert.len;
    if (convert.needed && SDL_ConvertAudio(&convert) < 0)
        return nullptr;
    pcm.resize(static_cast<size_t>(convert.len_cvt));
    pcm.shrink_to_fit();
    return Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()));
}

const char* GroupName(AudioGroup group) {
    return group == AudioGroup::Music ? "music" : "effects";
}

std::string Fixed2(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

AudioSystem::AudioSystem(AudioDriver driver) {
    if (current != nullptr) {
        LogError("[Audio] A second audio system was made while one exists; this one is silent.");
        return;
    }
    current = this;
    ownsOutput_ = true;
    open_ = OpenDevice(driver);
}

AudioSystem* AudioSystem::Current() {
    return current;
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : sources_)
        source->system_ = nullptr;
    if (!sources_.empty())
        LogError("[Audio] " + std::to_string(sources_.size()) +
                 " audio sources outlived their audio system; they are silent now.");
    if (ownsOutput_)
        current = nullptr;
    if (!open_)
        return;
    // Once halted, no channel reads a clip's samples again.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        Mix_FreeChunk(clip->chunk);
    CloseDeviceAside();
}

const AudioClip* AudioSystem::AddClip(std::string name, std::span<const float> samples,
                                      int sampleRate) {
    return AddClip(std::move(name), ToPcm16(samples), sampleRate);
}

const AudioClip* AudioSystem::AddClip(std::string name, std::span<const int16_t> samples,
                                      int sampleRate) {
    if (samples.empty() || sampleRate <= 0) {
        LogError("[Audio] Clip '" + name + "' was refused: it has " +
                 std::to_string(samples.size()) + " samples at " + std::to_string(sampleRate) +
                 " per second.");
        return nullptr;
    }
    if (clips_.contains(name)) {
        LogError("[Audio] A clip named '" + name + "' exists already; the new one was refused.");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    clip->seconds = static_cast<double>(samples.size()) / sampleRate;
    if (open_) {
        clip->chunk = LoadChunk(samples, sampleRate, clip->pcm);
        if (clip->chunk == nullptr)
            LogError("[Audio] Clip '" + name + "' could not be loaded: " + SDL_GetError() +
                     "; it stays silent.");
    }
    return clips_.emplace(std::move(name), std::move(clip)).first->second.get();
}

void AudioSystem::AddGameClips() {
    for (const StoredClip& clip : GameClips())
        AddClip(clip.name, std::span<const int16_t>(clip.samples), clip.sampleRate);
}

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found != clips_.end())
        return found->second.get();
    LogError("[Audio] There is no clip named '" + std::string(name) + "'; nothing plays.");
    return nullptr;
}

void AudioSystem::Update(double dt) {
    mixer_.Update(dt);
    for (size_t i = 0; i < sources_.size(); ++i)  // by index: nothing is added or removed here
        sources_[i]->Advance(dt);
    for (AudioSource* source : sources_) {
        if (source->channel_ < 0)
            continue;
        const int volume = ChannelVolume(*source);
        if (open_ && volume != source->appliedVolume_)
            Mix_Volume(source->channel_, volume);
        source->appliedVolume_ = volume;
    }
}

void AudioSystem::Detach(AudioSource& source) {
    std::erase(sources_, &source);
}

int AudioSystem::ClaimChannel(AudioSource& source) {
    const bool music = source.playingGroup_ == AudioGroup::Music;
    const int first = music ? 0 : MUSIC_CHANNELS;
    const int last = music ? MUSIC_CHANNELS : CHANNELS;
    const auto free = [&](int channel) { return owners_[static_cast<size_t>(channel)] == nullptr; };
    // Prefer a quiet channel, then one whose last samples are still playing out.
    int chosen = -1;
    for (int channel = first; channel < last && chosen < 0; ++channel)
        if (free(channel) && !(open_ && Mix_Playing(channel)))
            chosen = channel;
    for (int channel = first; channel < last && chosen < 0; ++channel)
        if (free(channel))
            chosen = channel;
    if (chosen < 0) {
        chosen = first;
        for (int channel = first; channel < last; ++channel)
            if (owners_[static_cast<size_t>(channel)]->startedAs_ <
                owners_[static_cast<size_t>(chosen)]->startedAs_)
                chosen = channel;
        AudioSource& oldest = *owners_[static_cast<size_t>(chosen)];
        LogWarning(std::string("[Audio] All ") + std::to_string(last - first) + " " +
                   (music ? "music" : "effects") + " channels are busy; the oldest sound ('" +
                   oldest.clip_->name + "') was stopped for '" + source.clip_->name + "'.");
        oldest.LetGo(true);
    }
    owners_[static_cast<size_t>(chosen)] = &source;
    source.startedAs_ = ++starts_;
    return chosen;
}

int AudioSystem::ChannelVolume(const AudioSource& source) const {
    return static_cast<int>(std::lround(source.HeardVolume() * MIX_MAX_VOLUME));
}

AudioSource::AudioSource(AudioSystem& system, AudioGroup group)
    : system_(&system), group_(group), playingGroup_(group) {
    system.Attach(*this);
}

AudioSource::~AudioSource() {
    Stop();
    if (system_ != nullptr)
        system_->Detach(*this);
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip != clip_)
        Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (system_ != nullptr && channel_ >= 0 && system_->open_) {
        appliedVolume_ = system_->ChannelVolume(*this);
        Mix_Volume(channel_, appliedVolume_);
    }
}

float AudioSource::HeardVolume() const {
    if (system_ == nullptr || state_ != State::Playing)
        return 0;
    return volume_ * system_->mixer_.Volume(playingGroup_);
}

void AudioSource::Play() {
    Stop();
    Start(0);
}

void AudioSource::PlayDelayed(double seconds) {
    if (!(seconds > 0)) {
        Play();
        return;
    }
    Stop();
    state_ = State::Waiting;
    delay_ = seconds;
}

void AudioSource::Stop() {
    LetGo(true);
}

void AudioSource::Start(double alreadyPlayed) {
    if (system_ == nullptr)
        return;
    if (clip_ == nullptr) {
        LogWarning("[Audio] A source was asked to play without a clip.");
        state_ = State::Stopped;
        return;
    }
    playingGroup_ = group_;
    playingLoop_ = loop_;
    channel_ = system_->ClaimChannel(*this);
    state_ = State::Playing;
    played_ = alreadyPlayed;
    appliedVolume_ = system_->ChannelVolume(*this);
    LogDebug("[Audio] Playing '" + clip_->name + "'" + (playingLoop_ ? " in a loop" : "") +
             " on the " + GroupName(playingGroup_) + " group, heard at " + Fixed2(HeardVolume()) +
             (system_->open_ ? "." : " (silent: no device)."));
    if (system_->open_ && clip_->chunk != nullptr) {
        Mix_Volume(channel_, appliedVolume_);  // before the first sample, so nothing blares
        Mix_PlayChannel(channel_, clip_->chunk, playingLoop_ ? -1 : 0);
    }
}

void AudioSource::Advance(double dt) {
    if (state_ == State::Waiting) {
        delay_ -= dt;
        if (delay_ > TIME_SLACK)
            return;
        Start(std::max(-delay_, 0.0));
    } else if (state_ == State::Playing) {
        played_ += dt;
    }
    if (state_ == State::Playing && !playingLoop_ && played_ + TIME_SLACK >= clip_->seconds)
        LetGo(false);
}

void AudioSource::LetGo(bool halt) {
    if (channel_ >= 0 && system_ != nullptr) {
        if (halt && system_->open_)
            Mix_HaltChannel(channel_);
        system_->ReleaseChannel(channel_);
    }
    channel_ = -1;
    state_ = State::Stopped;
}

}  // namespace platform
