// Relays a pointer going down on its object's 2D collider (through the engine's pointer events on
// colliders) to `PointerDown`, when one is set. The board's input listens this way.
#pragma once

#include <functional>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace VarnFramework::UI {

class Collider2DCallbacksHandler : public platform::Component,
                                   public platform::IPointerDownHandler {
  public:
    std::function<void(const platform::PointerEventData&)> PointerDown;

    void OnPointerDown(const platform::PointerEventData& eventData) override {
        if (PointerDown)
            PointerDown(eventData);
    }
};

}  // namespace VarnFramework::UI
