/*
 * Simulates local notifications with one process-wide state behind one mutex. Calls made by the
 * app pass through Record first, which either throws a scripted failure or logs the call, and only
 * then read or change the state. The scripting setters and the inspection methods skip Record, so
 * they leave no trace in the log and cannot be made to fail. A PermissionRequest shares its State
 * with whatever will answer it later, so the object the caller holds sees the answer arrive.
 */
#include "platform/notifications/NotificationCenter.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <tuple>

#include "platform/notifications/NotificationException.h"
#include "platform/scripted/CallbackDelivery.h"
#include "platform/scripted/CallsOfKind.h"
#include "platform/scripted/ScriptedFailures.h"

namespace notifications {

// Held by shared_ptr: copies of a request see the same status, and an answer may still be written
// after the caller has dropped the request.
struct PermissionRequest::State {
  PermissionStatus status = PermissionStatus::RequestPending;
};

namespace {

struct Shared {
  std::mutex mutex;
  std::vector<NotificationCenter::Call> calls;
  scripted::ScriptedFailures<NotificationCenter::Kind, NotificationException> failures;
  PermissionStatus permission = PermissionStatus::NotRequested;
  PermissionStatus requestAnswer = PermissionStatus::Allowed;
  engine::Duration pendingFor{0};
  // Requests waiting for AnswerPendingRequests. Those waiting for a delay are not listed here;
  // their callback holds the State instead.
  std::vector<std::shared_ptr<PermissionRequest::State>> pending;
  std::vector<NotificationChannel> channels;
  std::vector<HeldNotification> held;
  std::optional<HeldNotification> openedFrom;
  int nextId = 1;
};
// Built at first use. The reference is handed out unlocked, so callers take its mutex before they
// touch other members.
Shared& Center() {
  static Shared state;
  return state;
}

// Records the call, or throws when it was told to fail. The caller holds the lock.
void Record(NotificationCenter::Call call) {
  // Throwing comes first, so a call told to fail is not logged, and callers that record before
  // acting leave the state as it was.
  Center().failures.ThrowIfSet(call.kind);
  Center().calls.push_back(std::move(call));
}
NotificationCenter::Call Plain(NotificationCenter::Kind kind) {
  NotificationCenter::Call call;
  call.kind = kind;
  return call;
}

}  // namespace

// Compares the written time, not the instant: 08:00 local and 08:00 UTC differ even where the
// local offset is zero.
bool FireTime::operator==(const FireTime& other) const {
  auto key = [](const FireTime& t) {
    const auto& w = t.wall;
    return std::tuple(w.year, w.month, w.day, w.hour, w.minute, w.second, w.millisecond, t.isUtc);
  };
  return key(*this) == key(other);
}

std::string ToString(const FireTime& time) {
  char text[40];
  const auto& w = time.wall;
  // Milliseconds are not printed, so two unequal times can give the same text. 5 March 2024,
  // 07:08:09 gives "03/05/2024 07:08:09".
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", w.month, w.day, w.year, w.hour, w.minute, w.second);
  return std::string(text) + (time.isUtc ? " UTC" : "");
}

PermissionStatus PermissionRequest::Status() const {
  std::lock_guard lock(Center().mutex);
  Record(Plain(NotificationCenter::Kind::RequestStatus));
  // A default-constructed request has no State and reads as NotRequested; the read is logged all
  // the same.
  return state_ ? state_->status : PermissionStatus::NotRequested;
}

PermissionStatus NotificationCenter::UserPermissionToPost() {
  std::lock_guard lock(Center().mutex);
  Record(Plain(Kind::UserPermissionToPost));
  return Center().permission;
}

PermissionRequest NotificationCenter::RequestPermission() {
  std::lock_guard lock(Center().mutex);
  Record(Plain(Kind::RequestPermission));
  PermissionRequest request;
  request.state_ = std::make_shared<PermissionRequest::State>();
  auto answer = Center().requestAnswer;
  // The delay counts only for a final answer. With RequestPending as the answer it is ignored, and
  // the request goes to the pending list below.
  if (Center().pendingFor > engine::Duration::zero() && answer != PermissionStatus::RequestPending) {
    request.state_->status = Center().permission = PermissionStatus::RequestPending;
    scripted::CallbackDelivery::After(Center().pendingFor, scripted::CallbackThread::MainLoop,
                                      [state = request.state_, answer] {
                                        // Runs after RequestPermission has returned and released
                                        // the mutex; run inside that call, this lock would
                                        // deadlock. The answer was captured at the request, so a
                                        // later SetRequestAnswer does not change it.
                                        std::lock_guard lock(Center().mutex);
                                        state->status = Center().permission = answer;
                                      });
    return request;
  }
  request.state_->status = answer;
  if (answer == PermissionStatus::RequestPending)
    Center().pending.push_back(request.state_);
  Center().permission = answer;
  return request;
}

void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
  std::lock_guard lock(Center().mutex);
  auto call = Plain(Kind::RegisterNotificationChannel);
  call.channelId = channel.id;
  call.channel = channel;
  Record(std::move(call));
  auto& channels = Center().channels;
  // Registering a known id replaces that channel in place, so ids stay unique and the order is
  // kept.
  auto same = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same == channels.end())
    channels.push_back(channel);
  else
    *same = channel;
}

void NotificationCenter::DeleteNotificationChannel(const std::string& id) {
  std::lock_guard lock(Center().mutex);
  auto call = Plain(Kind::DeleteNotificationChannel);
  call.channelId = id;
  Record(std::move(call));
  std::erase_if(Center().channels, [&](const auto& c) { return c.id == id; });
  // Notifications sent to the channel go with it. An unknown channel id with nothing held changes
  // nothing but the log.
  std::erase_if(Center().held, [&](const auto& n) { return n.channelId == id; });
}

int NotificationCenter::SendNotification(const Notification& notification, const std::string& channelId) {
  std::lock_guard lock(Center().mutex);
  auto call = Plain(Kind::SendNotification);
  call.channelId = channelId;
  call.notification = notification;
  Record(std::move(call));
  // Taken after Record, so a failed send uses up no id: after ids 1 and 2 and one failure, the
  // next send gets 3.
  int id = Center().nextId++;
  Center().held.push_back({id, channelId, notification});
  return id;
}

void NotificationCenter::CancelAllNotifications() {
  std::lock_guard lock(Center().mutex);
  Record(Plain(Kind::CancelAllNotifications));
  // Ids go on counting, so a notification sent later never shares an id with a cancelled one until
  // ResetForTesting.
  Center().held.clear();
}

std::optional<HeldNotification> NotificationCenter::GetLastNotificationIntent() {
  std::lock_guard lock(Center().mutex);
  Record(Plain(Kind::GetLastNotificationIntent));
  // Reading does not consume it: repeated calls give the same notification until SetOpenedFrom or
  // a reset.
  return Center().openedFrom;
}

void NotificationCenter::SetPermission(PermissionStatus status) {
  std::lock_guard lock(Center().mutex);
  // Changes the current permission only; requests already handed out keep their own status.
  Center().permission = status;
}

void NotificationCenter::SetRequestAnswer(PermissionStatus answer, engine::Duration pendingFor) {
  std::lock_guard lock(Center().mutex);
  Center().requestAnswer = answer;
  Center().pendingFor = pendingFor;
}

void NotificationCenter::AnswerPendingRequests(PermissionStatus answer) {
  std::lock_guard lock(Center().mutex);
  // Writes through the shared State, so callers see the answer at their next Status call. The
  // permission is set even when no request was waiting.
  for (auto& request : Center().pending) request->status = answer;
  Center().pending.clear();
  Center().permission = answer;
}

void NotificationCenter::SetOpenedFrom(std::optional<HeldNotification> notification) {
  std::lock_guard lock(Center().mutex);
  Center().openedFrom = std::move(notification);
}

void NotificationCenter::SetFailure(Kind kind, std::optional<std::string> message) {
  std::lock_guard lock(Center().mutex);
  Center().failures.Set(kind, std::move(message));
}

void NotificationCenter::SetFailureOnce(Kind kind, int nth, std::string message) {
  std::lock_guard lock(Center().mutex);
  Center().failures.SetOnce(kind, nth, std::move(message));
}

std::vector<NotificationCenter::Call> NotificationCenter::Calls() {
  std::lock_guard lock(Center().mutex);
  return Center().calls;
}

std::vector<NotificationCenter::Call> NotificationCenter::Calls(Kind kind) {
  std::lock_guard lock(Center().mutex);
  return scripted::CallsOfKind(Center().calls, kind);
}

std::vector<HeldNotification> NotificationCenter::Held() {
  std::lock_guard lock(Center().mutex);
  return Center().held;
}

std::vector<NotificationChannel> NotificationCenter::Channels() {
  std::lock_guard lock(Center().mutex);
  return Center().channels;
}

// Returns to the initial values, with ids starting at 1 again. Requests still held by callers keep
// their last status, and AnswerPendingRequests no longer reaches those dropped from the list.
void NotificationCenter::ResetForTesting() {
  std::lock_guard lock(Center().mutex);
  auto& state = Center();
  state.calls.clear();
  state.failures.Clear();
  state.permission = PermissionStatus::NotRequested;
  state.requestAnswer = PermissionStatus::Allowed;
  state.pendingFor = engine::Duration::zero();
  state.pending.clear();
  state.channels.clear();
  state.held.clear();
  state.openedFrom.reset();
  state.nextId = 1;
}

}  // namespace notifications
