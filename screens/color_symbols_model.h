// The colour-symbols setting: whether every path colour carries its own symbol on the board, for
// players who cannot tell the colours apart. Stored as "Accessibility.ColorSymbols", off for a new
// player; a run started with `varn --color-symbols` has the symbols on whatever is stored, and
// stores nothing until the player switches. Every change reaches the board through the bridge at
// once (the level is not restarted), then OnRefresh tells the settings switch to show it.
//
// A single instance of the context. Main thread only.
#pragma once

#include "framework/callback_list.h"
#include "framework/custom_pp.h"
#include "framework/injection_container.h"

namespace VarnFramework::Settings {

class ColorSymbolsModel : public Context::Injectable {
  public:
    // Set by the executable from its command line before the context starts.
    static inline bool onForThisRun = false;

    // Hands the state to the board.
    void Init();

    bool Enabled() const { return onForThisRun || stored.Value(); }
    // Stores the opposite of what the board shows, and shows it.
    void Toggle() { SetEnabled(!Enabled()); }
    void SetEnabled(bool enabled);

    CallbackList<> OnRefresh;

  private:
    Storage::BoolPP stored{"Accessibility.ColorSymbols", false};
};

}  // namespace VarnFramework::Settings
