// The scene component that owns the application context: it makes the context when it is created
// and starts it on its first frame, when `autoStartContext` is set (it is unless the scene says
// otherwise); nothing else starts it. The context lives as long as this component.
#pragma once

#include <memory>

#include "framework/varn_context.h"
#include "platform/scene/component.h"

namespace VarnFramework {

template <class Context>
class VarnContextView : public platform::Component {
  public:
    bool autoStartContext = true;

    Context* GetContext() const { return context.get(); }

  protected:
    void Awake() override { context = std::make_unique<Context>(); }
    void Start() override {
        if (autoStartContext)
            context->Start();
    }
    void OnDestroy() override { context.reset(); }

  private:
    std::unique_ptr<Context> context;
};

}  // namespace VarnFramework
