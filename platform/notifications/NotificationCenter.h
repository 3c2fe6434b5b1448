#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/notifications/NotificationTypes.h"

namespace notifications {

// An asked permission: pending until the player answers.
class PermissionRequest {
 public:
  // Each read is recorded (Kind::RequestStatus).
  PermissionStatus Status() const;
  struct State;

 private:
  friend class NotificationCenter;
  std::shared_ptr<State> state_;
};

// Our stand-in for the system's local notifications: the permission to post (status, request),
// channels, sending with a fire time, cancelling everything, and the notification that opened
// the app. It holds what was sent until cancelled. Tests set the permission, choose what a
// request ends with (or keep it pending and answer later), set the opening notification and can
// make any call, or one chosen call, throw NotificationException; every call is recorded, each
// status read of a permission request included. Main thread only.
class NotificationCenter {
 public:
  enum class Kind {
    UserPermissionToPost,
    RequestPermission,
    RequestStatus,
    RegisterNotificationChannel,
    DeleteNotificationChannel,
    SendNotification,
    CancelAllNotifications,
    GetLastNotificationIntent
  };
  struct Call {
    Kind kind = Kind::UserPermissionToPost;
    std::string channelId;
    NotificationChannel channel;
    Notification notification;
  };

  static PermissionStatus UserPermissionToPost();
  static PermissionRequest RequestPermission();
  static void RegisterNotificationChannel(const NotificationChannel& channel);
  static void DeleteNotificationChannel(const std::string& id);
  // Returns the system's id of the notification.
  static int SendNotification(const Notification& notification, const std::string& channelId);
  // Scheduled and shown alike.
  static void CancelAllNotifications();
  static std::optional<HeldNotification> GetLastNotificationIntent();

  // Scripting and inspection.
  static void SetPermission(PermissionStatus status);
  // What the next requests end with; RequestPending keeps them pending until AnswerPendingRequests.
  // With a wait, each request stays pending that long (virtual time) and then gets the answer.
  static void SetRequestAnswer(PermissionStatus answer, engine::Duration pendingFor = engine::Duration::zero());
  static void AnswerPendingRequests(PermissionStatus answer);
  static void SetOpenedFrom(std::optional<HeldNotification> notification);
  static void SetFailure(Kind kind, std::optional<std::string> message);
  // Only the nth call of that kind from now on throws (1: the next one).
  static void SetFailureOnce(Kind kind, int nth, std::string message);
  static std::vector<Call> Calls();
  static std::vector<Call> Calls(Kind kind);
  static std::vector<HeldNotification> Held();
  static std::vector<NotificationChannel> Channels();
  static void ResetForTesting();
};

}  // namespace notifications
