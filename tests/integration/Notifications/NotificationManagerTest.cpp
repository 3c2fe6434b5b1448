/*
 * Checks the layer that turns reminder records into calls on the notification center: asking for
 * permission, scheduling, the full pass over the record list and weekday dates. Scheduling appends
 * a record to a static list and sends it at once without its repeat; a full pass cancels
 * everything, registers the channels and sends the whole list again, now with repeats. Several
 * tests compare the center's ordered call log, some from a mark taken after the setup. The clock
 * is set so that the device's date differs from the UTC date, which exposes a mix-up of the two.
 */
#include "integration/Notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/NotificationException.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono;
using namespace std::chrono_literals;
using notifications::NotificationCenter;
using notifications::PermissionStatus;
using testing_support::EngineFixture;
using VelmoStudio::VelmoLibs::Notifications::DayOfWeek;
using VelmoStudio::VelmoLibs::Notifications::NotificationManager;
using Kind = NotificationCenter::Kind;
using DateTime = Velmo::Client::DateTime;

namespace {

class NotificationManagerTest : public EngineFixture {
 protected:
  NotificationManagerTest() {
    NotificationCenter::ResetForTesting();
    NotificationManager::ResetForTesting();
    // Tuesday 29 December 2026, 22:30 UTC: already Wednesday 01:30 on the device (UTC+3).
    Clock().SetUtc(sys_days{2026y / 12 / 29} + 22h + 30min);
    Clock().SetLocalOffset(3h);
  }
  ~NotificationManagerTest() override {
    NotificationCenter::ResetForTesting();
    NotificationManager::ResetForTesting();
  }
  // The last argument, 180 minutes, has to agree with the three hours set on the clock, or the
  // expected dates would describe another device.
  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, 0, Velmo::Client::DateTimeKind::Local, 180);
  }
  static void Schedule(const std::string& channel, const std::string& text, DateTime at,
                       std::optional<seconds> repeat = std::nullopt) {
    NotificationManager::ScheduleNotification(channel, "Sudoku", text, at, std::nullopt, "icon_0", repeat,
                                              "data " + text);
  }
  // Permission look-ups are left out, so an exact comparison does not depend on how often the code
  // checks the permission.
  static std::vector<Kind> CallKinds() {
    std::vector<Kind> kinds;
    for (const auto& call : NotificationCenter::Calls())
      if (call.kind != Kind::UserPermissionToPost) kinds.push_back(call.kind);
    return kinds;
  }
};

TEST_F(NotificationManagerTest, ThePermissionRoutineAsksOnlyPlayersNotAskedBefore) {
  // Here asks says whether the player gets a request, and callback whether the work goes on. A
  // request is made from NotRequested alone: Denied stays final even where the prepared answer
  // would be Allowed, and in the first row an allowed player is not asked although the answer
  // would be Denied.
  struct Case {
    PermissionStatus status;
    PermissionStatus answer;
    bool asks;
    bool callback;
  } cases[] = {
      {PermissionStatus::Allowed, PermissionStatus::Denied, false, true},
      {PermissionStatus::NotRequested, PermissionStatus::Allowed, true, true},
      {PermissionStatus::NotRequested, PermissionStatus::Denied, true, false},
      {PermissionStatus::NotRequested, PermissionStatus::DeniedDontAskAgain, true, false},
      {PermissionStatus::Denied, PermissionStatus::Allowed, false, false},
      {PermissionStatus::DeniedDontAskAgain, PermissionStatus::Allowed, false, false},
      {PermissionStatus::NotificationsBlockedForApp, PermissionStatus::Allowed, false, false},
      {PermissionStatus::RequestPending, PermissionStatus::Allowed, false, false},
  };
  for (const auto& c : cases) {
    // Puts both values into one number: status 2 with answer 1 is traced as 21.
    SCOPED_TRACE(static_cast<int>(c.status) * 10 + static_cast<int>(c.answer));
    NotificationCenter::ResetForTesting();
    NotificationCenter::SetPermission(c.status);
    NotificationCenter::SetRequestAnswer(c.answer);
    int called = 0;
    NotificationManager::RequestPermission([&] { ++called; });
    // Allowed or answered at once: the callback runs within the first step.
    EXPECT_EQ(called, c.callback ? 1 : 0);
    // Draining the loop and counting again shows that the callback does not run a second time or
    // turn up late.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(called, c.callback ? 1 : 0);
    EXPECT_EQ(NotificationCenter::Calls(Kind::RequestPermission).size(), c.asks ? 1u : 0u);
    // A callback replaces the full pass, which would start with a cancel; without a callback the
    // routine runs that pass.
    EXPECT_TRUE(NotificationCenter::Calls(Kind::CancelAllNotifications).empty());
  }
}

TEST_F(NotificationManagerTest, APendingRequestIsPolledEveryFrameUntilThePlayerAnswers) {
  for (auto answer : {PermissionStatus::Allowed, PermissionStatus::Denied}) {
    SCOPED_TRACE(static_cast<int>(answer));
    NotificationCenter::ResetForTesting();
    // The request itself comes back as pending, so the routine has to wait for the player across
    // frames.
    NotificationCenter::SetRequestAnswer(PermissionStatus::RequestPending);
    int called = 0;
    NotificationManager::RequestPermission([&] { ++called; });
    // Waiting for the player does not keep the loop busy.
    ASSERT_TRUE(RunUntilIdle());
    // Starting and draining may already have looked at the request, so the count is taken as a
    // base and the next 30 frames are measured against it.
    const auto reads = NotificationCenter::Calls(Kind::RequestStatus).size();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(NotificationCenter::Calls(Kind::RequestStatus).size(), reads + 30) << "one look per frame";
    EXPECT_EQ(NotificationCenter::Calls(Kind::RequestPermission).size(), 1u);
    NotificationCenter::AnswerPendingRequests(answer);
    Frame();
    EXPECT_EQ(called, answer == PermissionStatus::Allowed ? 1 : 0);
    const auto answered = NotificationCenter::Calls(Kind::RequestStatus).size();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(called, answer == PermissionStatus::Allowed ? 1 : 0);
    EXPECT_EQ(NotificationCenter::Calls(Kind::RequestStatus).size(), answered) << "the routine ended with the answer";
  }
}

TEST_F(NotificationManagerTest, WithoutACallbackAnAllowedPermissionReissuesTheList) {
  Schedule("Daily", "one", Local(2026, 12, 30, 20, 30));
  NotificationCenter::SetPermission(PermissionStatus::Allowed);
  NotificationManager::RequestPermission();
  // The first two calls come from Schedule, the other three from the pass: cancel, channel, send.
  // The cancel is what keeps the record from being held twice.
  EXPECT_EQ(CallKinds(), (std::vector<Kind>{Kind::RegisterNotificationChannel, Kind::SendNotification,
                                            Kind::CancelAllNotifications, Kind::RegisterNotificationChannel,
                                            Kind::SendNotification}));
}

TEST_F(NotificationManagerTest, SchedulingLogsOneBlockAndSendsAtOnce) {
  // The two calls cover both ends: all optional values given, then none, which leaves blanks after
  // the labels. Seven days, passed as 168 hours, print as 7.00:00:00, with the days before the
  // dot.
  NotificationManager::ScheduleNotification("Weekly", "Sudoku", "Play!", Local(2027, 1, 2, 20, 30), "small", "icon_0",
                                            hours(24 * 7), "6");
  NotificationManager::ScheduleNotification("Daily", "SudokuTest", "Try", Local(2026, 12, 30, 9, 5), std::nullopt,
                                            std::nullopt, std::nullopt, "");
  auto infos = log_.Texts(engine::LogType::Info);
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0],
            "==> Scheduling Sudoku Notification:\n"
            "- channel: Weekly\n"
            "- title: Sudoku\n"
            "- text: Play!\n"
            "- fireTime: 01/02/2027 20:30:00\n"
            "- smallIcon: small\n"
            "- largeIcon: icon_0\n"
            "- repeatInterval: 7.00:00:00\n"
            "- data: 6\n");
  EXPECT_EQ(infos[1],
            "==> Scheduling Sudoku Notification:\n"
            "- channel: Daily\n"
            "- title: SudokuTest\n"
            "- text: Try\n"
            "- fireTime: 12/30/2026 09:05:00\n"
            "- smallIcon: \n"
            "- largeIcon: \n"
            "- repeatInterval: \n"
            "- data: \n");

  auto sent = NotificationCenter::Calls(Kind::SendNotification);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].channelId, "Weekly");
  const auto& first = sent[0].notification;
  EXPECT_EQ(first.title, "Sudoku");
  EXPECT_EQ(first.smallIcon, "small");
  EXPECT_EQ(first.largeIcon, "icon_0");
  EXPECT_EQ(notifications::ToString(first.fireTime), "01/02/2027 20:30:00");
  EXPECT_EQ(first.intentData, "6");
  EXPECT_TRUE(first.showTimestamp);
  EXPECT_FALSE(first.showInForeground);
  // The first send leaves the repeat to the full pass.
  EXPECT_FALSE(first.repeatInterval);

  auto channels = NotificationCenter::Calls(Kind::RegisterNotificationChannel);
  ASSERT_EQ(channels.size(), 2u);
  // The channel's first three strings all come from the channel argument.
  notifications::NotificationChannel expected{"Weekly", "Weekly", "Weekly", notifications::Importance::High, false,
                                              false, false, false, notifications::LockScreenVisibility::Private, ""};
  EXPECT_EQ(channels[0].channel, expected);
  ASSERT_EQ(NotificationManager::Notifications().size(), 2u);
  // The record keeps the repeat that the first send left out, so that a full pass can hand it
  // over.
  EXPECT_EQ(NotificationManager::Notifications()[0].RepeatInterval, hours(24 * 7));
}

TEST_F(NotificationManagerTest, AFullPassCancelsRegistersEachChannelOnceAndSendsEveryRecordOnce) {
  // Daily appears twice with Weekly in between, so the pass shows both that a channel is
  // registered once and that channels go before the sends, in order of first use.
  Schedule("Daily", "a", Local(2026, 12, 30, 20, 30), hours(24));
  Schedule("Weekly", "b", Local(2026, 12, 31, 20, 30));
  Schedule("Daily", "c", Local(2026, 12, 29, 20, 30));  // already past: handed over as it is
  auto before = NotificationCenter::Calls().size();
  NotificationManager::ScheduleAllNotifications();
  auto calls = NotificationCenter::Calls();
  std::vector<std::string> pass;
  for (size_t i = before; i < calls.size(); ++i) {
    const auto& call = calls[i];
    if (call.kind == Kind::CancelAllNotifications) pass.push_back("cancel");
    if (call.kind == Kind::RegisterNotificationChannel) pass.push_back("channel " + call.channelId);
    if (call.kind == Kind::SendNotification) pass.push_back("send " + call.channelId + " " + call.notification.text);
  }
  EXPECT_EQ(pass, (std::vector<std::string>{"cancel", "channel Daily", "channel Weekly", "send Daily a",
                                            "send Weekly b", "send Daily c"}));
  auto held = NotificationCenter::Held();
  // Three, not six: the cancel removed the copies sent while scheduling.
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0].notification.repeatInterval, hours(24));
  EXPECT_FALSE(held[1].notification.repeatInterval);

  // Cancelling leaves the list, so the next pass brings the same records back.
  NotificationManager::CancelAllNotifications();
  EXPECT_TRUE(NotificationCenter::Held().empty());
  NotificationManager::ScheduleAllNotifications();
  EXPECT_EQ(NotificationCenter::Held().size(), 3u);
}

TEST_F(NotificationManagerTest, AnEmptyListOnlyCancels) {
  // The cancel runs even with nothing to send, which clears reminders the system still holds from
  // an earlier process.
  NotificationManager::ScheduleAllNotifications();
  EXPECT_EQ(CallKinds(), std::vector<Kind>{Kind::CancelAllNotifications});
}

TEST_F(NotificationManagerTest, AFailingSystemCallEndsThePassAndReachesTheCaller) {
  Schedule("Daily", "a", Local(2026, 12, 30, 20, 30));
  NotificationCenter::SetFailure(Kind::RegisterNotificationChannel, "channels are gone");
  auto before = NotificationCenter::Calls().size();
  EXPECT_THROW(NotificationManager::ScheduleAllNotifications(), notifications::NotificationException);
  auto calls = NotificationCenter::Calls();
  // The cancel went through and the refused registration is not logged, which makes one new call.
  // Since the cancel came first, the reminder sent earlier is gone as well, until a later pass
  // succeeds.
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().kind, Kind::CancelAllNotifications);
  EXPECT_TRUE(NotificationCenter::Held().empty());

  // Passing nullopt lifts the first failure; otherwise the registration would throw before the
  // send is reached.
  NotificationCenter::SetFailure(Kind::RegisterNotificationChannel, std::nullopt);
  NotificationCenter::SetFailure(Kind::SendNotification, "no sending");
  EXPECT_THROW(Schedule("Daily", "b", Local(2026, 12, 30, 20, 30)), notifications::NotificationException);
  // The record was listed before the system refused it.
  EXPECT_EQ(NotificationManager::Notifications().size(), 2u);
}

TEST_F(NotificationManagerTest, AFailingSendEndsThePassThereAndReachesTheCaller) {
  Schedule("Daily", "a", Local(2026, 12, 30, 20, 30));
  Schedule("Weekly", "b", Local(2026, 12, 31, 20, 30));
  Schedule("Daily", "c", Local(2027, 1, 1, 20, 30));
  // The 2 counts sends from here on, not the three made while scheduling, so the pass fails at b,
  // its second record.
  NotificationCenter::SetFailureOnce(Kind::SendNotification, 2, "the system refused b");
  auto before = NotificationCenter::Calls().size();
  EXPECT_THROW(NotificationManager::ScheduleAllNotifications(), notifications::NotificationException);
  // What was sent before the refusal stays sent; nothing after it is tried.
  auto held = NotificationCenter::Held();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].notification.text, "a");
  auto calls = NotificationCenter::Calls();
  ASSERT_GT(calls.size(), before);
  EXPECT_EQ(calls.size() - before, 4u) << "cancel, two channels, the send of a";
  EXPECT_EQ(calls.back().notification.text, "a");

  // Only the chosen send failed: the next pass hands over the whole list.
  NotificationManager::ScheduleAllNotifications();
  EXPECT_EQ(NotificationCenter::Held().size(), 3u);
}

TEST_F(NotificationManagerTest, NextWeekdayIsOnTheLocalCalendar) {
  // Today is Wednesday 30 December on the device, though still Tuesday in UTC.
  struct Case {
    DayOfWeek day;
    int year, month, date;
  } cases[] = {
      {DayOfWeek::Wednesday, 2026, 12, 30}, {DayOfWeek::Thursday, 2026, 12, 31}, {DayOfWeek::Friday, 2027, 1, 1},
      {DayOfWeek::Saturday, 2027, 1, 2},    {DayOfWeek::Sunday, 2027, 1, 3},     {DayOfWeek::Monday, 2027, 1, 4},
      {DayOfWeek::Tuesday, 2027, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.day));
    auto next = NotificationManager::GetNextWeekday(c.day);
    // Local() without a time is midnight, so the current 01:30 must not show in the result; a
    // caller wanting 20:30 has to add it to the date.
    EXPECT_EQ(next, Local(c.year, c.month, c.date));
    EXPECT_EQ(next.Kind(), Velmo::Client::DateTimeKind::Local);
  }
  // On a Monday, Monday is today and Sunday six days later.
  Clock().SetUtc(sys_days{2027y / 1 / 4} + 10h);
  EXPECT_EQ(NotificationManager::GetNextWeekday(DayOfWeek::Monday), Local(2027, 1, 4));
  EXPECT_EQ(NotificationManager::GetNextWeekday(DayOfWeek::Sunday), Local(2027, 1, 10));
}

TEST_F(NotificationManagerTest, TheNotificationThatOpenedTheAppGivesItsData) {
  // Without an opening notification there is no value at all, which a caller can tell apart from
  // empty data.
  EXPECT_EQ(NotificationManager::CheckIfUserCameFromNotification(), std::nullopt);
  notifications::HeldNotification opened;
  opened.channelId = "Daily";
  opened.notification.intentData = "3";
  NotificationCenter::SetOpenedFrom(opened);
  EXPECT_EQ(NotificationManager::CheckIfUserCameFromNotification(), "3");
}

TEST_F(NotificationManagerTest, ClearingDeletesTheChannel) {
  Schedule("Weekly", "b", Local(2026, 12, 31, 20, 30));
  // Scheduling registered the channel, so its absence afterwards is the work of this call.
  NotificationManager::ClearNotification("Weekly");
  auto deleted = NotificationCenter::Calls(Kind::DeleteNotificationChannel);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].channelId, "Weekly");
  EXPECT_TRUE(NotificationCenter::Channels().empty());
}

}  // namespace
