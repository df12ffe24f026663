// ScopedConnection: the registration of one listener, which removes that listener when the
// connection is destroyed or disconnected (entt's scoped_connection). An object that listens keeps
// its connections as members instead of a list of removals kept by hand beside its additions.
//
// Made by Connect on a Callback (core/callback.h), a CallbackList or a VarnSignal. Move-only; a
// moved-from or disconnected connection does nothing. The callback must outlive the connection
// (or the connection be disconnected first): components that listen to other scene objects
// disconnect in their destroy hook, while everything they listen to still exists.
#pragma once

#include <functional>
#include <utility>

class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::function<void()> disconnect)
        : disconnect_(std::move(disconnect)) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    // Removes the listener now; later calls do nothing.
    void Disconnect() {
        if (auto disconnect = std::exchange(disconnect_, nullptr))
            disconnect();
    }
    bool IsConnected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};
