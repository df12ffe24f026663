// Hands HTTP answers back through the frame loop: put it on an object kept across scene loads
// and every frame's Update runs the callbacks of the requests that finished since the last frame.
//
// The client must outlive the component.
#pragma once

#include "platform/net/http_client.h"
#include "platform/scene/component.h"

namespace platform {

class HttpPollComponent final : public Component {
  public:
    explicit HttpPollComponent(HttpClient& client) : client_(client) {}

  protected:
    void Update() override;

  private:
    HttpClient& client_;
};

}  // namespace platform
