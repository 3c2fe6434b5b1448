/*
 * Exercises the reminder logic from the first start of the app to a planned week of seven
 * reminders, with a settable clock. A test prepares the stored first start date, the permission
 * and the clock, then calls Start(), which adds the component and runs one frame; results are read
 * from the preferences, the log, the record list and the notification center. Inputs have to be in
 * place before Start(), because the plan is made within that frame. Managers and center keep
 * static state, so the fixture clears it around each test, while NewProcess resets the managers
 * but not the center.
 */
#include "integration/Notifications/MyNotificationManager.h"

#include <gtest/gtest.h>

#include "integration/Notifications/NotificationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/notifications/NotificationCenter.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono;
using namespace std::chrono_literals;
using Kibbo::Manager::MyNotificationManager;
using notifications::NotificationCenter;
using notifications::PermissionStatus;
using testing_support::EngineFixture;
using VelmoStudio::VelmoLibs::Notifications::NotificationManager;
using Kind = NotificationCenter::Kind;

namespace {

// Spelled out here, so these tests fail if the stored key changes; a different key would lose the
// first start date of existing installs.
constexpr const char* kFirstStart = "CurrentDayAfterFirstAppstart";

class MyNotificationManagerTest : public EngineFixture {
 protected:
  MyNotificationManagerTest() {
    Fresh();
    SetClock(At(2026y / 12 / 30, 12h), 0s);
  }
  ~MyNotificationManagerTest() override { Fresh(); }
  // Three static stores have to be emptied: what the system holds, the list of records and the
  // cached on/off status. A status left cached would win over the preference the next test writes.
  static void Fresh() {
    NotificationCenter::ResetForTesting();
    NotificationManager::ResetForTesting();
    MyNotificationManager::ResetForTesting();
  }
  // A new process on this data folder, its clock at the given moment.
  void NewProcess(sys_seconds utc, seconds offset) {
    Restart();
    NotificationManager::ResetForTesting();
    MyNotificationManager::ResetForTesting();
    Clock().SetUtc(utc);
    Clock().SetLocalOffset(offset);
  }
  void SetClock(sys_seconds utc, seconds offset) {
    Clock().SetUtc(utc);
    Clock().SetLocalOffset(offset);
  }
  // The reference is good until the game object is destroyed. With the permission already allowed,
  // the plan is complete when this returns.
  MyNotificationManager& Start() {
    auto& manager = engine::GameObject::Create("Notifications")->AddComponent<MyNotificationManager>();
    Loop().RunFrame();  // starts it without moving the clock
    return manager;
  }
  // "text @ fire time | data" for every record of the process, in order.
  static std::vector<std::string> Plan() {
    std::vector<std::string> plan;
    for (const auto& n : NotificationManager::Notifications())
      plan.push_back(n.Text + " @ " + n.FireTime.ToGeneralText() + " | " + n.Data);
    return plan;
  }
  static sys_seconds At(year_month_day date, hours h, minutes m = 0min) { return sys_days{date} + h + m; }
};

TEST_F(MyNotificationManagerTest, AFirstStartWritesTheDateAndSchedulesNothing) {
  // The offset of one hour shows that the stored date is UTC: 18:00 with a Z, not the device's
  // 19:00.
  SetClock(At(2026y / 12 / 30, 18h), 1h);
  Start();
  EXPECT_EQ(engine::Prefs().GetString(kFirstStart), "2026-12-30T18:00:00.0000000Z");
  EXPECT_TRUE(log_.Contains("FirstAppstartDate: 12/30/2026 18:00:00 - DateTime.UtcNow: 12/30/2026 18:00:00 - "
                            "dayCountSinceFirstAppstart: 0 - "
                            "FirebaseController.instance.GetRcLocalNotificationAfterDays(): 1"));
  EXPECT_TRUE(log_.Contains("Notification status updated!: True"));
  // Zero days since the first start is below the threshold of 1, so the start step ends before it
  // asks for the permission.
  EXPECT_TRUE(NotificationCenter::Calls(Kind::RequestPermission).empty());
  EXPECT_TRUE(NotificationCenter::Calls(Kind::SendNotification).empty());
  EXPECT_TRUE(NotificationManager::Notifications().empty());
}

TEST_F(MyNotificationManagerTest, PastTheThresholdTheWeeksSevenRemindersAt2030Local) {
  // From 27 December 10:00 to 30 December 20:00 UTC is three full days, which passes the default
  // threshold of 1.
  engine::Prefs().SetString(kFirstStart, "2026-12-27T10:00:00.0000000Z");
  NotificationCenter::SetPermission(PermissionStatus::Allowed);
  // Wednesday 30 December, 21:00 on the device: today's reminder is already half an hour past.
  SetClock(At(2026y / 12 / 30, 20h), 1h);
  Start();
  EXPECT_TRUE(log_.Contains("===> Requesting notification consent"));
  // Records run from Monday to Sunday, with data 1 to 7, and not by date. Wednesday is today and
  // keeps its date although 20:30 has passed, while Monday and Tuesday, already gone this week,
  // land on 4 and 5 January.
  EXPECT_EQ(Plan(), (std::vector<std::string>{
                        "🧠Come and challenge your brain!🧠 @ 01/04/2027 20:30:00 | 1",
                        "Thousands of Sudoku are waiting for you, don’t you come? @ 01/05/2027 20:30:00 | 2",
                        "Are you ready to challenge your mind? @ 12/30/2026 20:30:00 | 3",
                        "🧠Come and challenge your brain!🧠 @ 12/31/2026 20:30:00 | 4",
                        "Can you finish this Sudoku in less than 5 minutes!😎 @ 01/01/2027 20:30:00 | 5",
                        "Thousands of Sudoku are waiting for you, don’t you come? @ 01/02/2027 20:30:00 | 6",
                        "According to researches, 30 min of Sudoku a day prevents Alzheimer.🧠 @ 01/03/2027 20:30:00 | 7",
                    }));
  // The apostrophe is the typographic one.
  EXPECT_NE(NotificationManager::Notifications()[1].Text.find("don\xE2\x80\x99t"), std::string::npos);
  for (const auto& n : NotificationManager::Notifications()) {
    EXPECT_EQ(n.ChannelId, "Daily");
    EXPECT_EQ(n.Title, "Sudoku");
    EXPECT_EQ(n.SmallIcon, std::nullopt);
    EXPECT_EQ(n.LargeIcon, "icon_0");
    EXPECT_EQ(n.RepeatInterval, std::nullopt);
  }
  // The pass after the plan cancelled the first copies: the system holds each reminder once.
  auto held = NotificationCenter::Held();
  ASSERT_EQ(held.size(), 7u);
  EXPECT_EQ(notifications::ToString(held[2].notification.fireTime), "12/30/2026 20:30:00");
  EXPECT_FALSE(held[2].notification.fireTime.isUtc);
}

TEST_F(MyNotificationManagerTest, TheRemindersKeepTheirLocalWallTimeWhateverTheOffset) {
  engine::Prefs().SetString(kFirstStart, "2026-12-01T10:00:00.0000000Z");
  NotificationCenter::SetPermission(PermissionStatus::Allowed);
  // Wednesday shows which calendar is used. In the first case the device reads 30 December 23:50,
  // so Wednesday is today; a UTC calendar, already on Thursday, would give 6 January. The second
  // case is the reverse: the device is at 04:00 on Thursday, so the next Wednesday is 6 January,
  // where UTC would give 30 December.
  struct Case {
    sys_seconds utc;
    seconds offset;
    std::string monday, wednesday;
  } cases[] = {
      // Late on Wednesday on the device, already Thursday in UTC.
      {At(2026y / 12 / 31, 4h, 50min), -5h, "01/04/2027 20:30:00", "12/30/2026 20:30:00"},
      // Early on Thursday on the device, still Wednesday in UTC.
      {At(2026y / 12 / 30, 14h), 14h, "01/04/2027 20:30:00", "01/06/2027 20:30:00"},
      // The same device moments with the offset moved by an hour.
      {At(2026y / 12 / 31, 3h, 50min), -4h, "01/04/2027 20:30:00", "12/30/2026 20:30:00"},
      {At(2026y / 12 / 30, 15h), 13h, "01/04/2027 20:30:00", "01/06/2027 20:30:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset.count());
    NewProcess(c.utc, c.offset);
    // The center stands for the system, which outlives a process. It is emptied here so that the
    // count covers this case alone, and the permission is set after the reset.
    NotificationCenter::ResetForTesting();
    NotificationCenter::SetPermission(PermissionStatus::Allowed);
    Start();
    auto held = NotificationCenter::Held();
    ASSERT_EQ(held.size(), 7u);
    EXPECT_EQ(notifications::ToString(held[0].notification.fireTime), c.monday);
    EXPECT_EQ(notifications::ToString(held[2].notification.fireTime), c.wednesday);
  }
}

TEST_F(MyNotificationManagerTest, TheSwitch) {
  engine::Prefs().SetInt(MyNotificationManager::NotificationStatusKey, 0);
  engine::Prefs().SetString(kFirstStart, "2026-12-01T10:00:00.0000000Z");
  NotificationCenter::SetPermission(PermissionStatus::Allowed);
  SetClock(At(2026y / 12 / 30, 12h), 0s);
  Start();
  // Off: the creation step cancels everything and the start step builds nothing.
  EXPECT_EQ(NotificationCenter::Calls(Kind::CancelAllNotifications).size(), 1u);
  EXPECT_TRUE(log_.Contains("Notification status updated!: False"));
  EXPECT_TRUE(NotificationCenter::Calls(Kind::RequestPermission).empty());
  EXPECT_TRUE(NotificationManager::Notifications().empty());

  // The cached value wins over a later change of the store.
  engine::Prefs().SetInt(MyNotificationManager::NotificationStatusKey, 1);
  EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());

  auto calls = NotificationCenter::Calls().size();
  MyNotificationManager::SetNotificationStatus(false);  // the same value: nothing
  EXPECT_EQ(NotificationCenter::Calls().size(), calls);

  // Scheduling directly does not look at the switch, so a record is listed and sent while the
  // status is off. It gives the switch something to bring back.
  NotificationManager::ScheduleNotification("Daily", "Sudoku", "kept", NotificationManager::GetNextWeekday(
                                                                              VelmoStudio::VelmoLibs::Notifications::DayOfWeek::Friday),
                                            std::nullopt, "icon_0", std::nullopt, "5");
  MyNotificationManager::ReverseNotificationStatus();
  EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed());
  EXPECT_EQ(engine::Prefs().GetInt(MyNotificationManager::NotificationStatusKey), 1);
  EXPECT_EQ(NotificationCenter::Held().size(), 1u);  // what this process scheduled, sent again
  // One cancel came from the creation step with the status off, the second from the full pass that
  // turning it on runs before sending again.
  EXPECT_EQ(NotificationCenter::Calls(Kind::CancelAllNotifications).size(), 2u);

  MyNotificationManager::SetNotificationStatus(false);
  EXPECT_EQ(engine::Prefs().GetInt(MyNotificationManager::NotificationStatusKey), 0);
  EXPECT_TRUE(NotificationCenter::Held().empty());
}

TEST_F(MyNotificationManagerTest, StoredFirstStartDates) {
  // The clock stands at 30 December 12:00 UTC with a threshold of 1, so 29 December 12:00:00 is
  // exactly one day and schedules, while 12:00:01 counts as zero days. The legacy date with that
  // same second is read as UTC too: taken as device time, two hours ahead, it would be 10:00:01
  // UTC and over a day old. A date that cannot be used is replaced by the current moment, which
  // restarts the count at zero.
  struct Case {
    std::string name, stored;
    bool rewritten;
    bool schedules;
  } cases[] = {
      {"round trip", "2026-12-01T18:00:00.0000000Z", false, true},
      {"round trip, one day before", "2026-12-29T12:00:00.0000000Z", false, true},
      {"round trip, under a day", "2026-12-29T12:00:01.0000000Z", false, false},
      // Earlier installs: month first, whatever the language is now.
      {"legacy", "12/01/2026 18:00:00", false, true},
      {"legacy, not read day first", "12/29/2026 12:00:01", false, false},
      {"unreadable", "30.12.2026 10:00:00", true, false},
      {"local time", "2026-12-01T18:00:00.0000000+02:00", true, false},
      {"empty", "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess(At(2026y / 12 / 30, 12h), 2h);
    NotificationCenter::ResetForTesting();
    NotificationCenter::SetPermission(PermissionStatus::Allowed);
    engine::Prefs().SetString(kFirstStart, c.stored);
    Start();
    EXPECT_EQ(engine::Prefs().GetString(kFirstStart), c.rewritten ? "2026-12-30T12:00:00.0000000Z" : c.stored);
    EXPECT_EQ(NotificationManager::Notifications().size(), c.schedules ? 7u : 0u);
  }
}

TEST_F(MyNotificationManagerTest, TheRemoteThresholdDecides) {
  engine::Prefs().SetString(kFirstStart, "2026-12-28T12:00:00.0000000Z");
  NotificationCenter::SetPermission(PermissionStatus::Allowed);
  SetClock(At(2026y / 12 / 30, 12h), 0s);
  engine::Prefs().SetInt("rc_local_notification_after_days", 3);
  Start();
  EXPECT_TRUE(log_.Contains("dayCountSinceFirstAppstart: 2 - FirebaseController.instance.GetRcLocalNotificationAfterDays(): 3"));
  EXPECT_TRUE(NotificationManager::Notifications().empty());

  NewProcess(At(2026y / 12 / 30, 12h), 0s);
  engine::Prefs().SetInt("rc_local_notification_after_days", 0);
  // No stored date gives a count of 0, which a threshold of 0 already accepts. The permission set
  // above still applies, as NewProcess does not reset the center.
  engine::Prefs().DeleteKey(kFirstStart);
  Start();
  EXPECT_EQ(NotificationManager::Notifications().size(), 7u);  // the first start itself
}

TEST_F(MyNotificationManagerTest, ARefusedPermissionSchedulesNothingAndKeepsTheSwitch) {
  engine::Prefs().SetString(kFirstStart, "2026-12-01T10:00:00.0000000Z");
  NotificationCenter::SetRequestAnswer(PermissionStatus::Denied);
  Start();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(NotificationCenter::Calls(Kind::RequestPermission).size(), 1u);
  EXPECT_TRUE(NotificationManager::Notifications().empty());
  // The system permission and the app's own switch are kept apart, so a denial leaves the status
  // on.
  EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed());
}

TEST_F(MyNotificationManagerTest, TwoStartStepsInOneProcessScheduleOneWeek) {
  engine::Prefs().SetString(kFirstStart, "2026-12-01T10:00:00.0000000Z");
  NotificationCenter::SetPermission(PermissionStatus::Allowed);
  auto& first = Start();
  engine::GameObject::Destroy(first.gameObject());
  Frame();
  Start();
  // The managers' static state survives between the two starts, unlike after NewProcess, so the
  // second meets the seven records of the first. Adding another week would leave 14 in the list.
  EXPECT_EQ(NotificationManager::Notifications().size(), 7u);
  EXPECT_EQ(NotificationCenter::Held().size(), 7u);
}

TEST_F(MyNotificationManagerTest, TheTestNotificationFiresInFiveMinutesUtc) {
  SetClock(At(2026y / 12 / 30, 23h, 58min), 3h);
  // Works without the component. 23:58 plus five minutes crosses midnight into 31 December, and
  // the device offset of three hours must leave the UTC fire time untouched.
  MyNotificationManager::ScheduleTestNotif();
  auto sent = NotificationCenter::Calls(Kind::SendNotification);
  ASSERT_EQ(sent.size(), 1u);
  const auto& n = sent[0].notification;
  EXPECT_EQ(sent[0].channelId, "Daily");
  EXPECT_EQ(n.title, "SudokuTest");
  EXPECT_EQ(n.text, "Testing Notification, Try to tap");
  EXPECT_EQ(n.intentData, "testNotif");
  EXPECT_EQ(n.largeIcon, "icon_0");
  EXPECT_EQ(notifications::ToString(n.fireTime), "12/31/2026 00:03:00 UTC");
  EXPECT_EQ(NotificationManager::Notifications().size(), 1u);

  engine::Prefs().SetString(kFirstStart, "12/01/2026 18:00:00");
  MyNotificationManager::DBG();
  // DBG logs the stored text unchanged, here in the legacy form.
  EXPECT_EQ(log_.Texts(engine::LogType::Warning).back(), "12/01/2026 18:00:00");
}

TEST(MyNotificationManagerDataTest, WeekdaysAsTheOpeningData) {
  using Day = VelmoStudio::VelmoLibs::Notifications::DayOfWeek;
  std::string data;
  // Sunday comes first in this list but maps to 7, so the week counts from Monday as 1; the data
  // fields of the planned reminders use the same digits.
  for (auto day : {Day::Sunday, Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday, Day::Saturday})
    data += MyNotificationManager::ConvertToDesiredDataFormat(day);
  EXPECT_EQ(data, "7123456");
}

}  // namespace
