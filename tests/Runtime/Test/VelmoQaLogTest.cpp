/*
 * Checks what the static VelmoQaLog calls leave behind as QA records, and how one record reads
 * once it is turned into request JSON. The first test compares the views from qa_ with a table,
 * field by field; the second hands a raw record to TestService and parses the body it builds.
 * Neither test switches QA on, so both rely on qa_ having done that when it was constructed.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <nlohmann/json.hpp>

#include "Runtime/Api/Core/Services/TestService.h"
#include "Runtime/Test/VelmoQaLog.h"
#include "tests/support/QaRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

using qa_test::LogValueMap;
using Velmo::Test::VelmoQaLog;

class VelmoQaLogTest : public testing_support::EngineFixture {
 protected:
  qa_test::QaSession qa_;
};

TEST_F(VelmoQaLogTest, GameRecordsWithTheirSeveritiesWhileQaIsOn) {
  LogValueMap data{{"level", 7}};
  VelmoQaLog::Log("level_won", "won in 3 minutes", data);
  data.Set("level", 8);  // the record kept its own copy
  VelmoQaLog::Warning("hint_low", "one hint left");
  VelmoQaLog::Error("save_failed", "disk full", LogValueMap{{"bytes", 0}});
  VelmoQaLog::Send("trace", "DEBUG", "any severity goes");
  // This call leaves no record: five calls are made while QA is on, but four views are expected.
  VelmoQaLog::Error("", "no event name");
  qa_.SetQa(false);
  VelmoQaLog::Error("while_off", "nothing");
  const auto views = qa_.Views();
  // The size is asserted first, so a short list ends the test before views[i] reads past its end.
  ASSERT_EQ(views.size(), 4u);
  const std::vector<std::tuple<std::string, std::string, std::string, LogValueMap>> expected = {
      {"level_won", "INFO", "won in 3 minutes", {{"level", 7}}},
      {"hint_low", "WARN", "one hint left", {}},
      {"save_failed", "ERROR", "disk full", {{"bytes", 0}}},
      {"trace", "DEBUG", "any severity goes", {}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(std::get<0>(expected[i]));
    EXPECT_EQ(views[i].logType, std::get<0>(expected[i]));
    EXPECT_EQ(views[i].category, "game");
    EXPECT_EQ(views[i].severity, std::get<1>(expected[i]));
    EXPECT_EQ(views[i].description, std::get<2>(expected[i]));
    EXPECT_EQ(views[i].data, std::get<3>(expected[i]));
  }
}

TEST_F(VelmoQaLogTest, AWarningGoesOutAsAGameWarning) {
  VelmoQaLog::Warning("hint_low", "one hint left", LogValueMap{{"left", 1}});
  const auto& records = qa_.Records();
  ASSERT_EQ(records.size(), 1u);
  const auto wire = nlohmann::json::parse(
      Velmo::Api::Core::Services::TestService().ToRequest(*records[0], std::nullopt, std::nullopt).ToJson());
  // The view shows this severity as WARN, while the request spells it in lower case and in full.
  EXPECT_EQ(wire["severity"], "warning");
  EXPECT_EQ(wire["category"], "game");
  EXPECT_EQ(wire["eventName"], "hint_low");
  EXPECT_EQ(wire["message"], "one hint left");
  EXPECT_EQ(wire["metadata"], (nlohmann::json{{"left", 1}}));
}

}  // namespace
