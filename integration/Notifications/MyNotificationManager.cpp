/*
 * Decides whether the week's reminders are due and hands them to NotificationManager, which keeps
 * and sends them. Awake applies the stored switch; Start then compares the days since the first
 * start with the remote threshold and, if the switch is on, asks for permission. Once that is
 * granted the callback builds the seven reminders and sends the list afresh. The switch and the
 * start flag are static, so all instances in the process share them.
 */
#include "integration/Notifications/MyNotificationManager.h"

#include <array>
#include <charconv>

#include "integration/Notifications/NotificationManager.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Kibbo::Manager {
namespace {

using VelmoStudio::VelmoLibs::Notifications::NotificationManager;
namespace Calendar = VelmoStudio::VelmoLibs::Notifications::NotificationCalendar;
using DayOfWeek = MyNotificationManager::DayOfWeek;

struct Reminder {
  DayOfWeek day;
  const char* text;
};
// Each weekday appears once. The date is worked out from the day, so the order of the rows does
// not matter.
constexpr std::array<Reminder, 7> kWeek{{
    {DayOfWeek::Monday, "🧠Come and challenge your brain!🧠"},
    {DayOfWeek::Tuesday, "Thousands of Sudoku are waiting for you, don’t you come?"},
    {DayOfWeek::Wednesday, "Are you ready to challenge your mind?"},
    {DayOfWeek::Thursday, "🧠Come and challenge your brain!🧠"},
    {DayOfWeek::Friday, "Can you finish this Sudoku in less than 5 minutes!😎"},
    {DayOfWeek::Saturday, "Thousands of Sudoku are waiting for you, don’t you come?"},
    {DayOfWeek::Sunday, "According to researches, 30 min of Sudoku a day prevents Alzheimer.🧠"},
}};

// Gives the shortest text that reads back as the same number: 2.5 becomes "2.5", where
// std::to_string would give "2.500000".
std::string DoubleText(double value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

}  // namespace

bool MyNotificationManager::IsNotificationsAllowed() {
  if (!isNotificationsAllowed_) isNotificationsAllowed_ = engine::Prefs().GetInt(NotificationStatusKey, 1) == 1;
  return *isNotificationsAllowed_;
}

void MyNotificationManager::SetIsNotificationsAllowed(bool allowed) {
  // Also loads the cache, so the comparison is with the stored value even on the first call.
  if (allowed == IsNotificationsAllowed()) return;
  // Must be set before the status update below, which reads the switch through this cache.
  isNotificationsAllowed_ = allowed;
  engine::Prefs().SetInt(NotificationStatusKey, allowed ? 1 : 0);
  OnNotificationStatusUpdated();
}

// Sending covers only what this process has put in the list. In a new process the list is still
// empty, so the call from Awake just cancels what the system holds.
void MyNotificationManager::OnNotificationStatusUpdated() {
  if (IsNotificationsAllowed())
    NotificationManager::ScheduleAllNotifications();
  else
    NotificationManager::CancelAllNotifications();
  engine::EngineLog::Info(std::string("Notification status updated!: ") + (IsNotificationsAllowed() ? "True" : "False"));
}

MyNotificationManager::DateTime MyNotificationManager::FirstAppstartDate() {
  auto& prefs = engine::Prefs();
  if (prefs.HasKey(FirstAppstartKey)) {
    auto text = prefs.GetString(FirstAppstartKey);
    auto stored = DateTime::Parse(text);
    // Text that parses but is not UTC is not returned here; it gets a second chance as the older
    // form, which is read as UTC.
    if (stored && stored->Kind() == Velmo::Client::DateTimeKind::Utc) return *stored;
    if (auto legacy = Calendar::ParseGeneralUtc(text)) return *legacy;
  }
  // Reached when nothing usable is stored. The new moment replaces the old text, so the count of
  // days begins again from now.
  auto now = Calendar::UtcNow();
  prefs.SetString(FirstAppstartKey, now.ToRoundTrip());
  return now;
}

void MyNotificationManager::RequestPermissionAndScheduleNotifications() {
  engine::EngineLog::Warning("===> Requesting notification consent");
  NotificationManager::RequestPermission([] {
    // The answer may come many frames after the request, and the player can turn the switch off in
    // between, so it is read again.
    if (!IsNotificationsAllowed()) return;
    CreateNotifications();
    NotificationManager::ScheduleAllNotifications();
  });
}

void MyNotificationManager::CreateNotifications() {
  // 20:30 as 73,800 seconds after midnight, in ticks. Added to a local midnight it gives 20:30 on
  // the wall clock.
  constexpr std::int64_t kEvening = (20 * 3600LL + 30 * 60) * DateTime::kTicksPerSecond;
  for (const auto& reminder : kWeek) {
    auto fireTime = Calendar::AddTicks(NotificationManager::GetNextWeekday(reminder.day), kEvening);
    NotificationManager::ScheduleNotification(NotificationChannel::Daily, "Sudoku", reminder.text, fireTime, std::nullopt,
                                              "icon_0", std::nullopt, ConvertToDesiredDataFormat(reminder.day));
  }
}

// Numbers the week from Monday "1" to Sunday "7"; the enum has Sunday as 0, so only that day needs
// changing.
std::string MyNotificationManager::ConvertToDesiredDataFormat(DayOfWeek day) {
  return day == DayOfWeek::Sunday ? "7" : std::to_string(static_cast<int>(day));
}

void MyNotificationManager::ScheduleTestNotif() {
  auto fireTime = Calendar::AddTicks(Calendar::UtcNow(), 5 * 60 * DateTime::kTicksPerSecond);
  NotificationManager::ScheduleNotification(NotificationChannel::Daily, "SudokuTest", "Testing Notification, Try to tap",
                                            fireTime, std::nullopt, "icon_0", std::nullopt, "testNotif");
}

void MyNotificationManager::DBG() { engine::EngineLog::Warning(engine::Prefs().GetString(FirstAppstartKey)); }

void MyNotificationManager::ResetForTesting() {
  isNotificationsAllowed_.reset();
  startStepRan_ = false;
}

void MyNotificationManager::Awake() {
  SingletonBehaviour::Awake();
  OnNotificationStatusUpdated();
}

void MyNotificationManager::Start() {
  // Once per process: a second reminder object would otherwise add a second week to the list.
  if (startStepRan_) return;
  // Set before the checks below, so a process that starts too early does not try again; the next
  // one does.
  startStepRan_ = true;
  auto first = FirstAppstartDate();
  auto now = Calendar::UtcNow();
  double days = Calendar::DaysBetween(first, now);
  int threshold = sudoku::FirebaseController::CachedOrStored(sudoku::FirebaseController::Keys::LocalNotificationAfterDays);
  engine::EngineLog::Warning("FirstAppstartDate: " + first.ToGeneralText() + " - DateTime.UtcNow: " + now.ToGeneralText() +
                             " - dayCountSinceFirstAppstart: " + DoubleText(days) +
                             " - FirebaseController.instance.GetRcLocalNotificationAfterDays(): " +
                             std::to_string(threshold));
  // The days carry fractions: with a threshold of 3, 2.9 days is too early and exactly 3 is
  // enough.
  if (days < threshold) return;
  if (!IsNotificationsAllowed()) return;
  RequestPermissionAndScheduleNotifications();
}

}  // namespace Kibbo::Manager
