// Small scene behaviours: the first scene's start-up choice, a scene loader, and the relay of the
// application's focus.
#pragma once

#include <string>

#include "framework/callback_list.h"
#include "framework/singleton.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace VarnFramework {

// The start-up component of the first scene: on its first frame, loads the consent scene "GDPR"
// until a non-zero "result_gdpr" is stored, the main scene "AppodealDemo" from then on.
class loading final : public platform::Component {
  public:
    static constexpr const char* CONSENT_KEY = "result_gdpr";

  protected:
    void Start() override;
};

// Loads `sceneName` asynchronously at the end of its first frame.
class LoadScene final : public platform::Component {
  public:
    std::string sceneName;

  protected:
    void Start() override;

  private:
    platform::Routine LoadAtEndOfFrame();
};

// Raises ApplicationFocusChanged when the application gains or loses focus.
class ApplicationFocusManager final : public Singleton<ApplicationFocusManager> {
  public:
    // The focus callbacks; null once no manager can be had (while quitting).
    static CallbackList<bool>* ApplicationFocusChanged();

    CallbackList<bool> FocusChanged;

  protected:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace VarnFramework
