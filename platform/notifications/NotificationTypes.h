#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "platform/engine/LocalTime.h"

namespace notifications {

enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, NotificationsBlockedForApp, RequestPending };
enum class Importance { None, Low, Default, High };
enum class LockScreenVisibility { Public, Private, Secret };

struct NotificationChannel {
  std::string id, name, description;
  Importance importance = Importance::Default;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  bool canBypassDnd = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
  std::string group;
  bool operator==(const NotificationChannel&) const = default;
};

// A wall-clock moment and the clock it is read on: the device's local time or UTC. A local
// fire time stays at its wall time when the device's offset changes.
struct FireTime {
  engine::LocalTime wall{};
  bool isUtc = false;
  bool operator==(const FireTime& other) const;
};
// "MM/dd/yyyy HH:mm:ss", and " UTC" after a UTC time.
std::string ToString(const FireTime& time);

struct Notification {
  std::string title, text;
  std::optional<std::string> smallIcon, largeIcon;
  FireTime fireTime;
  std::optional<std::chrono::seconds> repeatInterval;
  // Handed back to the app when the player opens it.
  std::string intentData;
  bool showTimestamp = false;
  bool showInForeground = true;
  bool operator==(const Notification&) const = default;
};

// A notification the system holds, or the one that opened the app.
struct HeldNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
};

}  // namespace notifications
