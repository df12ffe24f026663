// Commands: short-lived objects that a signal runs after its listeners. Each dispatch makes a
// fresh command of every class bound to the signal, injects it (the signal's values fill its
// fields of their types) and calls `Execute()`; the command is discarded when `Execute()`
// returns, unless it called `Retain()` to stay alive for later work, in which case it lives until
// it calls `Release()`.
#pragma once

#include <memory>

#include "framework/injection_container.h"

namespace VarnFramework::Context {

class SignalCommandMap;

class VarnCommand : public Injectable {
  public:
    virtual void Execute() = 0;

    void Retain() { retained = true; }
    // Ends the life of a retained command: nothing of it may be touched after this call.
    void Release();
    bool IsRetained() const { return retained; }

  private:
    friend class SignalCommandMap;
    SignalCommandMap* commandMap = nullptr;
    std::shared_ptr<void> payload;  // the dispatched values its fields point into
    bool retained = false;
    bool executing = false;
};

}  // namespace VarnFramework::Context
