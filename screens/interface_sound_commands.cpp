#include "screens/interface_sound_commands.h"

namespace VarnFramework::Audio {

// The loading overlay's class name, as the window names itself.
constexpr const char* ASYNC_LOADER_WINDOW = "AsyncLoaderWindow";

void PlayWindowSfxCommand::Execute() {
    const Windows::Window* shown = *window;
    if (shown && shown->ClassName() == ASYNC_LOADER_WINDOW)
        return;
    audioPlayerModel->PlaySfx(audioClipsConfig->window, 0);
}

void PlayTabChangeSfxCommand::Execute() {
    if (!state->firstTabShown) {
        state->firstTabShown = true;
        return;
    }
    audioPlayerModel->PlaySfx(audioClipsConfig->tabChange, 0);
}

}  // namespace VarnFramework::Audio
