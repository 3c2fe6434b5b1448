/*
 * Keeps a list of every notification scheduled in this process and passes them to the system's
 * notification center. ScheduleNotification records one and sends it at once;
 * ScheduleAllNotifications cancels everything and sends the whole list again, which is how the
 * plan is restored after the player's switch was off. Cancelling leaves the list untouched for
 * that reason. Permission is handled by a coroutine that runs its callback only when posting is
 * allowed.
 */
#include "integration/Notifications/NotificationManager.h"

#include <algorithm>

#include "app/CoroutineManagerExtensions.h"
#include "platform/engine/EngineLog.h"
#include "platform/notifications/NotificationCenter.h"

namespace VelmoStudio::VelmoLibs::Notifications {
namespace {

using notifications::NotificationCenter;
using notifications::PermissionStatus;

// Made on first use, so it is ready whenever it is first called. Entries are not merged:
// scheduling the same thing twice keeps two records.
std::vector<NotificationManager::Notification>& List() {
  static std::vector<NotificationManager::Notification> list;
  return list;
}

void RegisterChannel(const std::string& id) {
  notifications::NotificationChannel channel;
  channel.id = channel.name = channel.description = id;
  channel.importance = notifications::Importance::High;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.canBypassDnd = false;
  channel.lockScreenVisibility = notifications::LockScreenVisibility::Private;
  NotificationCenter::RegisterNotificationChannel(channel);
}

// Builds the system's notification from a record. The repeat interval is passed on only when asked
// for, which the resending of the whole list does and the first send does not.
void Send(const NotificationManager::Notification& record, bool withRepeat) {
  notifications::Notification notification;
  notification.title = record.Title;
  notification.text = record.Text;
  notification.smallIcon = record.SmallIcon;
  notification.largeIcon = record.LargeIcon;
  notification.fireTime = NotificationCalendar::ToFireTime(record.FireTime);
  if (withRepeat) notification.repeatInterval = record.RepeatInterval;
  notification.intentData = record.Data;
  notification.showTimestamp = true;
  notification.showInForeground = false;
  NotificationCenter::SendNotification(notification, record.ChannelId);
}

// These states end the routine without a new request; an answer already given or still pending is
// not asked for again.
bool AskedBefore(PermissionStatus status) {
  return status == PermissionStatus::Denied || status == PermissionStatus::DeniedDontAskAgain ||
         status == PermissionStatus::NotificationsBlockedForApp || status == PermissionStatus::RequestPending;
}

// Goes straight to the callback when posting is already allowed. Otherwise it makes one request
// and looks at its status each frame until it is settled. A refusal ends the routine without a
// callback, so callers get no word of it. With no callback given, the whole list is sent. The
// callback is taken by value so that it lives in the coroutine across the waits.
engine::Routine PermissionRoutine(std::function<void()> callback) {
  if (NotificationCenter::UserPermissionToPost() != PermissionStatus::Allowed) {
    if (AskedBefore(NotificationCenter::UserPermissionToPost())) co_return;
    auto request = NotificationCenter::RequestPermission();
    while (request.Status() == PermissionStatus::RequestPending) co_yield nullptr;
    if (request.Status() != PermissionStatus::Allowed) co_return;
  }
  if (callback)
    callback();
  else
    NotificationManager::ScheduleAllNotifications();
}

std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

const std::vector<NotificationManager::Notification>& NotificationManager::Notifications() { return List(); }

void NotificationManager::RequestPermission(std::function<void()> callback) {
  // Polling a pending answer every frame is waiting, not work: it does not keep the loop busy.
  sudoku::CoroutineManagerExtensions::StartCoroutine(PermissionRoutine(std::move(callback)), {},
                                                     engine::Activity::Background);
}

// None when the app was not opened from a notification; otherwise the data text given when it was
// scheduled, such as the weekday number of a reminder.
std::optional<std::string> NotificationManager::CheckIfUserCameFromNotification() {
  auto intent = NotificationCenter::GetLastNotificationIntent();
  if (!intent) return std::nullopt;
  return intent->notification.intentData;
}

void NotificationManager::CancelAllNotifications() { NotificationCenter::CancelAllNotifications(); }

// The id is that of a channel, not of a single notification.
void NotificationManager::ClearNotification(const std::string& id) { NotificationCenter::DeleteNotificationChannel(id); }

void NotificationManager::ScheduleNotification(const std::string& channelId, const std::string& title,
                                               const std::string& text, const DateTime& fireTime,
                                               const std::optional<std::string>& smallIcon,
                                               const std::optional<std::string>& largeIcon,
                                               std::optional<std::chrono::seconds> repeatInterval,
                                               const std::string& data) {
  std::string message = "==> Scheduling Sudoku Notification:\n";
  message += "- channel: " + channelId + "\n";
  message += "- title: " + title + "\n";
  message += "- text: " + text + "\n";
  message += "- fireTime: " + fireTime.ToGeneralText() + "\n";
  message += "- smallIcon: " + OrEmpty(smallIcon) + "\n";
  message += "- largeIcon: " + OrEmpty(largeIcon) + "\n";
  message += "- repeatInterval: " + (repeatInterval ? NotificationCalendar::DurationText(*repeatInterval) : "") + "\n";
  message += "- data: " + data + "\n";
  engine::EngineLog::Info(message);

  Notification record{channelId, title, text, smallIcon, largeIcon, fireTime, repeatInterval, data};
  // The record keeps its repeat interval, although the send below leaves it out, so that
  // ScheduleAllNotifications can pass it on.
  List().push_back(record);
  // The channel comes before the send because Android 8 and later do not show a notification whose
  // channel does not exist.
  RegisterChannel(channelId);
  Send(record, false);
}

void NotificationManager::ScheduleAllNotifications() {
  // Without this, notifications still waiting in the system would be there twice after the loop
  // below.
  CancelAllNotifications();
  std::vector<std::string> channels;
  // Registers each channel once, however many records use it, and all of them before the first
  // send.
  for (const auto& record : List())
    if (std::find(channels.begin(), channels.end(), record.ChannelId) == channels.end()) {
      channels.push_back(record.ChannelId);
      RegisterChannel(record.ChannelId);
    }
  for (const auto& record : List()) Send(record, true);
}

// Gives local midnight of the next such day, with today counting as 0 days ahead.
NotificationManager::DateTime NotificationManager::GetNextWeekday(DayOfWeek day) {
  auto now = NotificationCalendar::LocalNow();
  // The ticks are wall time, so taking off the remainder of a day leaves midnight on the device's
  // clock, not midnight UTC.
  auto today = DateTime::FromTicks(now.Ticks() - now.Ticks() % NotificationCalendar::kTicksPerDay, now.Kind(),
                                   now.OffsetMinutes());
  // From Wednesday to Monday: (1 - 3 + 7) % 7 = 5 days. Adding 7 keeps the left side of the
  // remainder from being negative.
  int ahead = (static_cast<int>(day) - static_cast<int>(NotificationCalendar::DayOfWeekOf(today)) + 7) % 7;
  return NotificationCalendar::AddTicks(today, ahead * NotificationCalendar::kTicksPerDay);
}

void NotificationManager::ResetForTesting() { List().clear(); }

}  // namespace VelmoStudio::VelmoLibs::Notifications
