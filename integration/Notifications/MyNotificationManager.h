#pragma once
#include <optional>
#include <string>

#include "api/client/model/DateTime.h"
#include "app/SingletonBehaviour.h"
#include "integration/Notifications/NotificationCalendar.h"

namespace Kibbo::Manager {

// The game's reminder plan: once the player has had the app for the remote number of days, a
// start of the app asks for the permission to post and schedules seven reminders for the coming
// week, one per weekday at 20:30 local time. It also holds the player's on/off switch. The plan
// is built at most once per process, however many reminder objects start.
class MyNotificationManager final : public sudoku::SingletonBehaviour<MyNotificationManager> {
 public:
  using DateTime = Velmo::Client::DateTime;
  using DayOfWeek = VelmoStudio::VelmoLibs::Notifications::DayOfWeek;

  static constexpr const char* NotificationStatusKey = "com.velmo.notificationStatus";
  static constexpr const char* FirstAppstartKey = "CurrentDayAfterFirstAppstart";
  struct NotificationChannel {
    static constexpr const char* Daily = "Daily";
    static constexpr const char* Weekly = "Weekly";
    static constexpr const char* Tournament = "Tournament";
  };

  // The switch: read from the preference once per process, then cached.
  static bool IsNotificationsAllowed();
  // Does nothing for the value it already has; otherwise stores it and applies it.
  static void SetIsNotificationsAllowed(bool allowed);
  static void SetNotificationStatus(bool allowed) { SetIsNotificationsAllowed(allowed); }
  static void ReverseNotificationStatus() { SetIsNotificationsAllowed(!IsNotificationsAllowed()); }
  // On: re-sends what this process scheduled; off: cancels everything.
  static void OnNotificationStatusUpdated();

  // The stored first start (UTC), written now when missing or unreadable. Stored as round-trip
  // UTC text; the "MM/dd/yyyy HH:mm:ss" text of earlier installs is read as well.
  static DateTime FirstAppstartDate();

  static void RequestPermissionAndScheduleNotifications();
  static void CreateNotifications();
  static std::string ConvertToDesiredDataFormat(DayOfWeek day);
  // A notification five minutes from now (UTC), for checking the device by hand.
  static void ScheduleTestNotif();
  static void DBG();

  // A fresh process: no cached switch, no plan built yet.
  static void ResetForTesting();

  void Awake() override;
  void Start() override;

 private:
  static inline std::optional<bool> isNotificationsAllowed_;
  static inline bool startStepRan_ = false;
};

}  // namespace Kibbo::Manager
