// A plain window that tells the player something: a title, a text and a close button. A touch on
// the fade around it or the back key closes it too. What it says comes from its constructor.
#pragma once

#include <string>

#include "framework/window.h"
#include "framework/window_factory.h"
#include "platform/ui/text.h"

namespace VarnFramework::Windows {

class MessageWindow : public Window {
  public:
    MessageWindow() { hideOnFadeClick = true; }

    platform::Text* title = nullptr;  // set in the template
    platform::Text* body = nullptr;   // set in the template
};

class MessageWindowConstructor final : public IWindowConstructor<MessageWindow> {
  public:
    MessageWindowConstructor(std::string title, std::string body)
        : titleText(std::move(title)), bodyText(std::move(body)) {}

    void Construct(MessageWindow& window) override {
        if (window.title)
            window.title->text = titleText;
        if (window.body)
            window.body->text = bodyText;
    }

  private:
    std::string titleText;
    std::string bodyText;
};

}  // namespace VarnFramework::Windows
