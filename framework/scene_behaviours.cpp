/*
 * Components that load a scene when they start, and a singleton that passes focus changes on to
 * its callbacks.
 */
#include "framework/scene_behaviours.h"

#include "framework/preferences.h"
#include "platform/scene/scene_manager.h"

namespace VarnFramework {

void loading::Start() {
    // A missing key reads as 0 and so counts as no consent, while any other number, even -1,
    // counts as consent.
    const bool consented = Storage::Preferences().GetInt(CONSENT_KEY, 0) != 0;
    scenes().LoadScene(consented ? "AppodealDemo" : "GDPR");
}

void LoadScene::Start() {
    StartRoutine(LoadAtEndOfFrame());
}

platform::Routine LoadScene::LoadAtEndOfFrame() {
    co_await platform::EndOfFrame();
    scenes().LoadSceneAsync(sceneName);
}

CallbackList<bool>* ApplicationFocusManager::ApplicationFocusChanged() {
    ApplicationFocusManager* manager = Instance();
    return manager ? &manager->FocusChanged : nullptr;
}

void ApplicationFocusManager::OnApplicationFocus(bool hasFocus) {
    CallbackExtensions::Dispatch(FocusChanged, hasFocus);
}

}  // namespace VarnFramework
