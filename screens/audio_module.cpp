/*
 * Wires sound into the context in two passes. MapBindings finds or makes the audio objects, binds
 * them and ties the signals to their commands; Initialize relies on those bindings to set the
 * mixer and connect the board. The board reaches the player through a function handed to VarnApi,
 * which the destructor takes back.
 */
#include "screens/audio_module.h"

#include "economy/ad_signals.h"
#include "screens/ad_audio_commands.h"

#include <stdexcept>

#include "board/varn_api.h"
#include "core/log.h"
#include "framework/config_loader.h"
#include "platform/engine/engine.h"
#include "screens/audio_player_model.h"
#include "screens/audio_settings_model.h"
#include "screens/audio_source_factory.h"
#include "screens/button_click_sounds.h"
#include "screens/interface_sound_commands.h"

namespace VarnFramework::Audio {

AudioModule::~AudioModule() {
    // The board's function holds a raw pointer to this context's player, so an empty set replaces
    // it before it can be called without one.
    VarnApi::InitAudio({});
}

void AudioModule::MapBindings() {
    platform::AudioSystem* system = platform::AudioSystem::Current();
    if (!system)
        throw std::logic_error(
            "[Audio] There is no audio system; the game makes one before its context starts.");
    injectionBinder->BindValue(*system);
    audioManager = std::make_unique<AudioManager>(system->GetMixer());
    injectionBinder->BindValue(*audioManager);

    platform::SceneManager& scenes = platform::Engine::Current().scenes();
    // Looking first keeps one pool and one updater, since MakeAudioObject would add another of
    // each.
    auto* factory = scenes.FindObjectOfType<AudioSourceFactory>();
    if (!factory)
        factory = MakeAudioObject(scenes, *system).GetComponent<AudioSourceFactory>();
    injectionBinder->BindValue(*factory);

    injectionBinder->Bind<AudioSettingsModel>();
    injectionBinder->Bind<AudioPlayerModel>();
    injectionBinder->Bind<IButtonSounds, ButtonClickSounds>();
    injectionBinder->Bind<TabSoundState>();
    BindSignalToCommand<Windows::WindowShownSignal, PlayWindowSfxCommand>();
    BindSignalToCommand<Windows::WindowHiddenSignal, PlayWindowSfxCommand>();
    BindSignalToCommand<Tabs::TabShowingSignal, PlayTabChangeSfxCommand>();
    BindSignalToCommand<Ads::AdShownSignal, MuteMusicCommand>();
    BindSignalToCommand<Ads::AdCompleteSignal, RestoreMusicCommand>();
    GetInstance<Config::ConfigLoader>().Register<AudioClipsConfig>();
}

void AudioModule::Initialize() {
    // Whoever injects the clips configuration still gets an object: its clip names are empty, so
    // nothing plays, and the one error line says why.
    if (!injectionBinder->HasBinding<AudioClipsConfig>()) {
        LogError(
            "[Audio] There is no AudioClipsConfig asset; buttons, tabs and windows are silent.");
        missingClipsConfig = std::make_unique<AudioClipsConfig>();
        injectionBinder->BindValue(*missingClipsConfig);
    }
    GetInstance<AudioSettingsModel>().Init();
    // Init has just started a 0.1 s transition to the stored switches; this ends it at its target,
    // so it has to come second.
    audioManager->FinishTransition();
    AudioPlayerModel* player = &GetInstance<AudioPlayerModel>();
    VarnApi::InitAudio({.playSfx =
                            [player](std::string_view clip, float volume, float delay) {
                                const platform::AudioSourceComponent* source =
                                    player->PlaySfx(clip, volume, delay);
                                // The board gets the clip's length without the delay: 1.5 for a
                                // 1.5 s clip, 0 when nothing plays.
                                return source ? static_cast<float>(source->source().Clip()->seconds)
                                              : 0.0f;
                            },
                        .sfxGroup = audioManager->SfxGroup()});
}

}  // namespace VarnFramework::Audio
