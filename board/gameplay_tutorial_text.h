// A caption the board scene may show over a tutorial level: it fades in to three quarters and out
// again. The board's code does not drive it; the scene decides when it shows.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/text.h"

class GameplayTutorialText : public platform::Component {
  public:
    platform::Text* text = nullptr;

    // Activates the caption and fades its text in to alpha 0.75 over 0.3 s.
    void Show();
    // Starts the fade to alpha 0 and deactivates the caption at once.
    void Hide();
};
