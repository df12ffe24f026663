/*
 * Hands out pooled sources and takes them back. Both getters go through GetSource, which sets
 * loop, volume and group on every request, because ReleaseInstance resets none of them and a
 * reused copy may have served the other kind of sound. MakeAudioObject puts the pool and the
 * component that advances the audio system on one kept object.
 */
#include "screens/audio_source_factory.h"

#include "platform/audio/audio_update_component.h"

namespace VarnFramework::Audio {

AudioSourceFactory::AudioSourceFactory(platform::AudioSystem& system) {
    // The lambda holds the system by reference and runs whenever the pool makes a copy, which can
    // be long after this constructor has returned.
    objectTemplate = {"AudioSource", [&system](platform::GameObject& copy) {
                          copy.AddComponent<platform::AudioSourceComponent>(system);
                      }};
    pooled = true;
    prewarmCount = PREWARM_COUNT;
}

platform::AudioSourceComponent* AudioSourceFactory::GetSfxSource(float volume) {
    return GetSource(volume, false, audioManager->SfxGroup());
}

platform::AudioSourceComponent* AudioSourceFactory::GetMusicSource(float volume) {
    return GetSource(volume, true, audioManager->MusicGroup());
}

platform::AudioSourceComponent* AudioSourceFactory::GetSource(float volume, bool loop,
                                                              platform::AudioGroup group) {
    platform::AudioSourceComponent* made = GetInstance();
    // Without an instance there is nothing to set up, and the null goes on to the caller, which
    // checks for it.
    if (made) {
        made->source().SetLoop(loop);
        made->source().SetVolume(volume);
        made->source().SetGroup(group);
    }
    return made;
}

void AudioSourceFactory::ReleaseInstance(platform::AudioSourceComponent* source) {
    // The source is stopped and emptied before the base class takes it, so a waiting copy neither
    // sounds nor keeps a pointer to a clip.
    source->source().Stop();
    source->source().SetClip(nullptr);
    VarnFactory::ReleaseInstance(source);
}

platform::GameObject& MakeAudioObject(platform::SceneManager& scenes,
                                      platform::AudioSystem& system) {
    platform::GameObject& object = scenes.CreateGameObject("Audio");
    scenes.DontDestroyOnLoad(object);
    object.AddComponent<platform::AudioUpdateComponent>(system);
    object.AddComponent<AudioSourceFactory>(system);
    return object;
}

}  // namespace VarnFramework::Audio
