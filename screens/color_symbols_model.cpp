#include "screens/color_symbols_model.h"

#include "board/varn_api.h"

namespace VarnFramework::Settings {

void ColorSymbolsModel::Init() {
    VarnApi::SetColorSymbols(Enabled());
}

void ColorSymbolsModel::SetEnabled(bool enabled) {
    stored.SetValue(enabled);
    // The player has chosen: from now on the stored switch decides.
    onForThisRun = false;
    VarnApi::SetColorSymbols(enabled);
    CallbackExtensions::Dispatch(OnRefresh);
}

}  // namespace VarnFramework::Settings
