/*
 * Plays clips by name. Each request finds its clip before it touches a source, so an unknown name
 * leaves the pool and the current music as they were. An effect takes a source, starts it after
 * the delay and leaves a routine behind to give it back; music keeps its source in musicSource
 * until the next track.
 */
#include "screens/audio_player_model.h"

#include "framework/routine_runner.h"

namespace VarnFramework::Audio {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it. Both
// references are tested after the wait, since either object may have gone by then.
platform::Routine ReleaseAfter(float seconds, platform::Ref<AudioSourceFactory> factory,
                               platform::Ref<platform::AudioSourceComponent> source) {
    co_await platform::WaitSeconds(seconds);
    if (factory && source)
        factory->ReleaseInstance(source.Get());
}

}  // namespace

const platform::AudioClip* AudioPlayerModel::Find(std::string_view clip) const {
    return clip.empty() ? nullptr : audioSystem->FindClip(clip);
}

platform::AudioSourceComponent* AudioPlayerModel::PlaySfx(std::string_view clip, float volume,
                                                          float delay) {
    return PlaySfx(AudioClipData{std::string(clip), volume}, delay);
}

platform::AudioSourceComponent* AudioPlayerModel::PlaySfx(const AudioClipData& clipData,
                                                          float delay) {
    const platform::AudioClip* clip = Find(clipData.clip);
    if (!clip)
        return nullptr;
    platform::AudioSourceComponent* source = audioSourceFactory->GetSfxSource(clipData.volume);
    if (!source)
        return nullptr;
    source->source().SetClip(clip);
    source->source().PlayDelayed(delay);
    // A 1.5 s clip with a 0.5 s delay holds its source for 2 s.
    RoutineRunner::StartRoutine(
        ReleaseAfter(static_cast<float>(clip->seconds) + delay, audioSourceFactory.Get(), source));
    return source;
}

platform::AudioSourceComponent* AudioPlayerModel::PlayMusic(std::string_view clip, float volume) {
    const platform::AudioClip* found = Find(clip);
    if (!found)
        return nullptr;
    // The old source goes back before a new one is asked for, so the pool may hand out the same
    // one again.
    if (platform::AudioSourceComponent* playing = musicSource.Get())
        audioSourceFactory->ReleaseInstance(playing);
    platform::AudioSourceComponent* source = audioSourceFactory->GetMusicSource(volume);
    musicSource = source;
    if (source) {
        source->source().SetClip(found);
        source->source().Play();
    }
    return source;
}

}  // namespace VarnFramework::Audio
