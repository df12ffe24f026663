// Views: scene components that the context serves. A view announces itself when it is created,
// so the context injects it and gives it its mediators (held until the context has started), and
// when it is destroyed, so its mediators go with it. A subclass that overrides Awake or OnDestroy
// calls these.
#pragma once

#include "framework/varn_context.h"
#include "platform/scene/component.h"

namespace VarnFramework {

class VarnView : public platform::Component, public Context::IView {
  protected:
    void Awake() override { Context::VarnContextBase::ViewCreated(*this); }
    void OnDestroy() override { Context::VarnContextBase::ViewDestroyed(*this); }
};

}  // namespace VarnFramework
