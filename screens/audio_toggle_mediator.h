// The mediators of the sound switches: a click flips the stored switch (effects or music) through
// the settings model, and every refresh of the model shows the stored state on the switch, so
// the window always shows what is stored. They listen to the model from registration to removal.
#pragma once

#include "framework/varn_button_mediator.h"
#include "screens/audio_settings_model.h"
#include "screens/audio_toggle.h"

namespace VarnFramework::Settings {

template <class ToggleView>
class AudioToggleMediator : public VarnButtonMediator<ToggleView> {
  public:
    void OnRegister() override {
        settingsModel->OnRefresh.template Add<&AudioToggleMediator::Refresh>(this);
        VarnButtonMediator<ToggleView>::OnRegister();
        Refresh();
    }
    void OnRemove() override {
        settingsModel->OnRefresh.template Remove<&AudioToggleMediator::Refresh>(this);
        VarnButtonMediator<ToggleView>::OnRemove();
    }

  protected:
    // The stored switch this toggle shows, and how a click changes it.
    virtual bool Stored() const = 0;
    virtual void Toggle() = 0;

    void OnClick() override { Toggle(); }

    Context::Inject<Audio::AudioSettingsModel> settingsModel{this};

  private:
    void Refresh() { this->view->SetActive(Stored()); }
};

class SfxToggleMediator final : public AudioToggleMediator<SfxToggle> {
  protected:
    bool Stored() const override { return settingsModel->SfxEnabled(); }
    void Toggle() override { settingsModel->ToggleSfx(); }
};

class MusicToggleMediator final : public AudioToggleMediator<MusicToggle> {
  protected:
    bool Stored() const override { return settingsModel->MusicEnabled(); }
    void Toggle() override { settingsModel->ToggleMusic(); }
};

}  // namespace VarnFramework::Settings
