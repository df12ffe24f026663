// VarnApi: the static bridge between the board scene and the app framework, the only place the two
// halves meet. The framework writes the level to play, the skin, the safe area and the
// colour-symbols switch into it and raises its hint callbacks; the board reads those and reports
// its stars and its win back through it. Before Init the reports go nowhere (a board scene run on
// its own still plays).
//
// Process-wide state on the main thread. The framework hands its side over once with Init, and
// its sound with InitAudio (the audio module does that); the hooks it gives must stay callable
// until they are handed over again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/callback.h"
#include "core/tuple.h"
#include "platform/audio/mixer.h"
#include "platform/render/geometry.h"
#include "progression/level_pack_data.h"

struct ColorConfigContainer;

struct VarnApiHooks {
    // The level-lifecycle model's StarsChanged and GameplayWon.
    std::function<void(int stars, int totalStars)> starsChanged;
    std::function<void(int stars, int totalStars)> gameplayWon;
};

struct VarnApiAudio {
    // Plays a sound effect through the effects group after `delay` seconds; returns the clip's
    // length in seconds, 0 when nothing plays.
    std::function<float(std::string_view clip, float volume, float delay)> playSfx;
    platform::AudioGroup sfxGroup = platform::AudioGroup::Effects;
};

class VarnApi {
  public:
    using Level = VarnFramework::Utils::Structures::Tuple<int, int>;

    // The level being played as (pack id, level id); (-1, -1) when none is set.
    static inline Level currentLevel{-1, -1};
    // Name of the colour scheme the board uses; empty when none is chosen.
    static inline std::string currentSkin;
    // The board shows or hides its hint on these.
    static inline Callback<> HintsActivated;
    static inline Callback<> HintsDeactivated;

    // The level catalogue the framework plays from (its configuration asset, remote values
    // applied); null while none is handed over, and the board then reads its own.
    static inline const LevelPackCatalogue* levelPacksConfig = nullptr;
    // The colour schemes the framework plays with (its configuration asset, remote values
    // applied); null while none is handed over, and the board then reads its own.
    static inline const ColorConfigContainer* colorConfigContainer = nullptr;
    // The daily puzzle as (seed, set) while it is played: the board plays it whenever no
    // catalogue level is current.
    static inline std::optional<BakedLevelConfig> dailyLevel;
    // The level number of the generated level played when neither a catalogue level nor the
    // daily is: the board draws one when none is set and keeps it here, so that a restart plays
    // the same board; the framework clears it for a fresh one.
    static inline std::optional<int32_t> generatedLevelNumber;

    // Whether each path colour carries its symbol on the board (off until the framework says
    // otherwise). A change raises ColorSymbolsChanged, and the board shows or hides the symbols
    // at once; setting the value it already has raises nothing.
    static bool ColorSymbols() { return colorSymbols_; }
    static void SetColorSymbols(bool on);
    static inline Callback<> ColorSymbolsChanged;

    static void Init(VarnApiHooks hooks);
    static bool IsInitialized() { return initialized_; }
    // An empty `audio` takes the sound away again (the framework's audio is going).
    static void InitAudio(VarnApiAudio audio) { audio_ = std::move(audio); }

    // Forwarded to the framework once Init has run; ignored before.
    static void StarsChanged(int stars, int totalStars);
    static void StarsChanged() { StarsChanged(0, 0); }
    static void GameplayWon(int stars, int totalStars);
    static void GameplayWon() { GameplayWon(0, 0); }
    // Raised by every GameplayWon, with or without Init: for watchers of the board's results that
    // are not the framework (scripted play reports whether the win went out).
    static inline Callback<int, int> GameplayWonRaised;
    // The clip's length in seconds, 0 when nothing plays (no sound handed over, or no such clip).
    static float PlaySfx(std::string_view clip, float volume = 1, float delay = 0);
    // The mixer group the board's effects play through.
    static platform::AudioGroup SFXGroup() { return audio_.sfxGroup; }

    // The part of the screen the board may draw on, in pixels from the bottom-left corner: the
    // stored rectangle, or the whole screen while none is stored.
    static platform::RectF SafeArea();
    static void SetSafeArea(platform::RectF area) { safeArea_ = area; }

  private:
    static inline VarnApiHooks hooks_;
    static inline VarnApiAudio audio_;
    static inline bool initialized_ = false;
    static inline platform::RectF safeArea_;
    static inline bool colorSymbols_ = false;
};
