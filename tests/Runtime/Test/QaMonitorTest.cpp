#include <gtest/gtest.h>

#include "Runtime/Test/QaMonitor.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/QaRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using qa_test::LogValueMap;
using Velmo::Test::QaMonitor;

class QaMonitorTest : public testing_support::EngineFixture {
 protected:
  QaMonitorTest() {
    Loop().SetFrameInterval(std::chrono::nanoseconds(33'333'333));  // 30 frames a second
    QaMonitor::SetEnabled(true);
  }
  ~QaMonitorTest() override { QaMonitor::SetEnabled(false); }

  // Runs frame by frame until the next heartbeat (at most five minutes) and tells when it
  // came, in seconds since the engine started.
  double NextHeartbeatAt() {
    const size_t before = qa_.Views("HEARTBEAT").size();
    for (int frame = 0; frame < 5 * 60 * 30 && qa_.Views("HEARTBEAT").size() == before; ++frame) Frame();
    return Now();
  }
  qa_test::QaSession qa_;
};

TEST_F(QaMonitorTest, AHeartbeatEverySixtySecondsOfRealTime) {
  const double first = NextHeartbeatAt();
  EXPECT_NEAR(first, 60.0, 0.05);
  const auto beats = qa_.Views("HEARTBEAT");
  ASSERT_EQ(beats.size(), 1u);
  EXPECT_NEAR(*beats[0].data["fps"].As<double>(), 30.0, 0.05);
  EXPECT_EQ(beats[0].description.substr(0, 7), "fps=30 ");
  EXPECT_NEAR(NextHeartbeatAt() - first, 60.0, 0.05);
}

TEST_F(QaMonitorTest, AStoppedGameClockDoesNotStopTheHeartbeat) {
  Loop().SetTimeScale(0);
  EXPECT_NEAR(NextHeartbeatAt(), 60.0, 0.05);
  EXPECT_NEAR(*qa_.Views("HEARTBEAT")[0].data["fps"].As<double>(), 30.0, 0.05);
}

TEST_F(QaMonitorTest, PauseAndResumeAreReportedAndTheWindowStartsAgain) {
  RunFor(30s);
  engine::Application::SetPause(true);
  RunFor(12400ms);
  engine::Application::SetPause(false);
  const double resumedAt = Now();
  auto views = qa_.Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].logType, "APP_PAUSED");
  EXPECT_EQ(views[1].logType, "APP_RESUMED");
  EXPECT_EQ(views[1].description, "App resumed after 12s");
  EXPECT_EQ(views[1].data, (LogValueMap{{"pausedSeconds", 12.4}}));
  // Without the reset the window would end 17.6 s after the resume.
  EXPECT_NEAR(NextHeartbeatAt() - resumedAt, 60.0, 0.05);
  // A resume with no pause before it says nothing.
  qa_.Clear();
  engine::Application::SetPause(false);
  EXPECT_TRUE(qa_.Records().empty());
}

TEST_F(QaMonitorTest, OneMonitorObjectHoweverOftenItIsEnabled) {
  const size_t objects = engine::SceneManager::Current().ObjectCount();
  QaMonitor::SetEnabled(true);
  EXPECT_EQ(engine::SceneManager::Current().ObjectCount(), objects);
  auto* object = engine::GameObject::Find(QaMonitor::ObjectName);
  ASSERT_NE(object, nullptr);
  // It outlives scene loads.
  engine::SceneManager::Current().Register("Menu", 1, [] {});
  engine::SceneManager::Current().LoadSceneNow("Menu");
  EXPECT_EQ(engine::GameObject::Find(QaMonitor::ObjectName), object);
  EXPECT_FALSE(object->IsDestroyed());

  RunFor(40s);
  QaMonitor::SetEnabled(false);
  EXPECT_TRUE(object->IsDestroyed());
  Frame();
  EXPECT_EQ(engine::GameObject::Find(QaMonitor::ObjectName), nullptr);
  QaMonitor::SetEnabled(false);  // nothing left to remove

  // A new monitor starts a new window.
  QaMonitor::SetEnabled(true);
  const double enabledAt = Now();
  EXPECT_NE(engine::GameObject::Find(QaMonitor::ObjectName), nullptr);
  EXPECT_NEAR(NextHeartbeatAt() - enabledAt, 60.0, 0.05);
}
}  // namespace
