// Back navigation. A BackHandler answers the back key (Escape on desktop, the Android back key)
// while it is enabled: it registers with the BackManager when enabled and leaves when disabled.
// Once a frame, when the back key was released in that frame, the manager calls Back() on the
// one registered handler whose interface element is drawn on top (the last drawn), and on no
// other. The default Back() clicks the VarnButton on the handler's object when it is interactable,
// so the button's action and its sound run as for a touch.
//
// The manager's list is process-wide; the polling routine runs on the shared routine runner from
// the first registration for the rest of the engine's run.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace VarnFramework::Tabs {

class BackHandler : public platform::Component {
  public:
    virtual void Back();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BackManager {
  public:
    // Registering a handler already in the list does not add it again.
    static void RegisterHandler(BackHandler& handler);
    static void RemoveHandler(BackHandler& handler);
    static const std::vector<BackHandler*>& Handlers() { return handlers; }
    // The registered handler drawn on top, or null; handlers with nothing drawn come last.
    static BackHandler* TopHandler();

  private:
    static platform::Routine Poll();
    static void EnsurePolling();

    static inline std::vector<BackHandler*> handlers;
};

}  // namespace VarnFramework::Tabs
