// The settings window's colour-symbols switch and its mediator: a click flips the stored switch
// through ColorSymbolsModel (the board shows or hides the symbols at once), and every refresh of
// the model shows its state on the switch. The mediator listens to the model from registration to
// removal.
#pragma once

#include "core/scoped_connection.h"
#include "framework/varn_button_mediator.h"
#include "screens/audio_toggle.h"
#include "screens/color_symbols_model.h"

namespace VarnFramework::Settings {

// The same sliding switch as the sound switches.
class ColorSymbolsToggle final : public AudioToggle {};

class ColorSymbolsToggleMediator final : public VarnButtonMediator<ColorSymbolsToggle> {
  public:
    void OnRegister() override {
        refresh = model->OnRefresh.Connect<&ColorSymbolsToggleMediator::Refresh>(this);
        VarnButtonMediator::OnRegister();
        Refresh();
    }
    void OnRemove() override {
        refresh.Disconnect();
        VarnButtonMediator::OnRemove();
    }

  protected:
    void OnClick() override { model->Toggle(); }

  private:
    void Refresh() { view->SetActive(model->Enabled()); }

    Context::Inject<ColorSymbolsModel> model{this};
    ScopedConnection refresh;
};

}  // namespace VarnFramework::Settings
