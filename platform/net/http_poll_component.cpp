/*
 * Forwards each Update to the client's Poll, which runs the waiting callbacks.
 */
#include "platform/net/http_poll_component.h"

namespace platform {

void HttpPollComponent::Update() {
    client_.Poll();
}

}  // namespace platform
