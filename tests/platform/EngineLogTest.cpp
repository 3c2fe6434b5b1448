/*
 * Checks what the engine log records for failures and plain messages, and that a sink may log from
 * inside its own call. The tests write through the static EngineLog functions and read the result
 * back from the fixture's log_.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/EngineFixture.h"

namespace {

using engine::EngineLog;
using engine::LogType;

// Joins an ordinary exception with StackTraceCarrier, so the log can take the trace from the
// failure itself, whether it is passed directly or arrives as an exception_ptr.
struct TracedError : std::runtime_error, engine::StackTraceCarrier {
  TracedError(const std::string& message, std::string trace) : std::runtime_error(message), trace_(std::move(trace)) {}
  std::string StackTrace() const override { return trace_; }
  std::string trace_;
};

class EngineLogTest : public testing_support::EngineFixture {};

TEST_F(EngineLogTest, LinesCarryTheStackTraceTheirFailureCarries) {
  EngineLog::Exception(TracedError("boom", "Board.Solve ()\nGame.Update ()"));
  EngineLog::Exception(std::make_exception_ptr(TracedError("again", "Menu.Open ()")));
  EngineLog::Exception(std::runtime_error("plain"));
  EngineLog::Error("no failure at all");
  EngineLog::Write(LogType::Error, "written with one", "Caller.Do ()");

  const auto lines = log_.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].type, LogType::Exception);
  EXPECT_EQ(lines[0].text, "boom");
  EXPECT_EQ(lines[0].stackTrace, "Board.Solve ()\nGame.Update ()");
  EXPECT_EQ(lines[1].stackTrace, "Menu.Open ()");
  EXPECT_EQ(lines[2].stackTrace, "");
  EXPECT_EQ(lines[3].stackTrace, "");
  EXPECT_EQ(lines[4].stackTrace, "Caller.Do ()");
}

TEST_F(EngineLogTest, ASinkMayWriteToTheLogItself) {
  int echoes = 0;
  const int sink = EngineLog::AddSink([&](const engine::LogLine& line) {
    // Answering only Error lines keeps the sink from echoing its own Info line without end.
    if (line.type == LogType::Error) {
      ++echoes;
      EngineLog::Info("echo of " + line.text);
    }
  });
  EngineLog::Error("first");
  EngineLog::RemoveSink(sink);
  EXPECT_EQ(echoes, 1);
  EXPECT_TRUE(log_.Contains("echo of first"));
}

}  // namespace
