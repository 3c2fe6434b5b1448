#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/DateTime.h"
#include "integration/Notifications/NotificationCalendar.h"

namespace VelmoStudio::VelmoLibs::Notifications {

// The game's local notifications over the system's: the permission to post, the list of what
// this process scheduled, their channels, and cancelling. It holds no texts or times of its own.
// No call catches anything: a failing system call ends the pass and reaches the caller.
// Main thread only.
class NotificationManager {
 public:
  using DateTime = Velmo::Client::DateTime;

  struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::optional<std::string> SmallIcon;
    std::optional<std::string> LargeIcon;
    // On the clock the caller used: local for the weekly plan, UTC for the test notification.
    DateTime FireTime;
    std::optional<std::chrono::seconds> RepeatInterval;
    std::string Data;
    bool operator==(const Notification&) const = default;
  };

  // Everything scheduled since the process started, in call order; it only grows.
  static const std::vector<Notification>& Notifications();

  // Starts the permission routine on the game's routine host and returns at once. Once allowed,
  // runs the callback, or re-issues the list when there is none. A pending request is polled once
  // per frame without keeping the loop from idling.
  static void RequestPermission(std::function<void()> callback = {});
  // The data of the notification through which the app was last opened, if any.
  static std::optional<std::string> CheckIfUserCameFromNotification();
  // Scheduled and shown alike; the list stays.
  static void CancelAllNotifications();
  // Deletes the channel of that id.
  static void ClearNotification(const std::string& id);
  static void ScheduleNotification(const std::string& channelId, const std::string& title, const std::string& text,
                                   const DateTime& fireTime, const std::optional<std::string>& smallIcon,
                                   const std::optional<std::string>& largeIcon,
                                   std::optional<std::chrono::seconds> repeatInterval, const std::string& data);
  // Cancels everything, registers each channel of the list once, then sends every record again.
  static void ScheduleAllNotifications();
  // Today (local, at midnight) or the next day that is that weekday.
  static DateTime GetNextWeekday(DayOfWeek day);

  // A fresh process: an empty list.
  static void ResetForTesting();
};

}  // namespace VelmoStudio::VelmoLibs::Notifications
