// The preference store of the running game: one SQLite file in the data folder, made the store of
// the stored values and JSON saves for the life of this object. When no file can be opened there,
// the game still runs on a memory store, after an error line saying that nothing will be kept.
#pragma once

#include <memory>

#include "platform/storage/preference_store.h"

namespace varn {

class GamePreferences {
  public:
    GamePreferences();
    ~GamePreferences();
    GamePreferences(const GamePreferences&) = delete;
    GamePreferences& operator=(const GamePreferences&) = delete;

  private:
    std::unique_ptr<platform::IPreferenceStore> store;
    platform::IPreferenceStore* previous;
};

}  // namespace varn
