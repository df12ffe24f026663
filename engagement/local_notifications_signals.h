// What the game says when the player opens it from one of its reminder notifications: the
// notification's configured id and its day offset. Analytics logs it.
#pragma once

#include "framework/varn_signal.h"

namespace VarnFramework::LocalNotifications {

class NotificationClickedData {
  public:
    NotificationClickedData(int id, int time) : id_(id), time_(time) {}
    int id() const { return id_; }
    int time() const { return time_; }  // the day offset

    bool operator==(const NotificationClickedData&) const = default;

  private:
    int id_;
    int time_;
};

class NotificationClickedSignal final : public Context::VarnSignal<NotificationClickedData> {};

}  // namespace VarnFramework::LocalNotifications
