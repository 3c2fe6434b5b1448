#pragma once
// What the QA tests share: a fresh delivery service and collector on a booted engine, with QA
// logging switched on, and the records that delivery has taken in.
#include <ostream>
#include <string>
#include <vector>

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/LogMessage.h"
#include "Runtime/Test/LogValue.h"

namespace Velmo::Test {
// Readable failures: values as JSON-like text.
void PrintTo(const LogValue& value, std::ostream* out);
void PrintTo(const LogValueMap& map, std::ostream* out);
}  // namespace Velmo::Test

namespace qa_test {

using Velmo::Test::LogRecord;
using Velmo::Test::LogValue;
using Velmo::Test::LogValueMap;

// A record's readable parts in one flat value, for tables and comparisons.
struct RecordView {
  std::string logType, category, severity, description;
  LogValueMap data;
  // Snapshot records only.
  std::string fetchId;
  LogValueMap before, after;
};
RecordView ViewOf(const LogRecord& record);

// Puts the QA pipeline in the state of a fresh process (the load hook has run with the
// preference off), then switches QA logging on; the destructor puts it back to a fresh process.
// Make it after the engine has booted.
class QaSession {
 public:
  explicit QaSession(bool on = true);
  ~QaSession();
  QaSession(const QaSession&) = delete;
  QaSession& operator=(const QaSession&) = delete;

  static void SetQa(bool on);

  // Everything delivery has taken in so far, oldest first. A record built on another thread
  // arrives with the next frame.
  const std::vector<LogRecord>& Records();
  std::vector<RecordView> Views();
  std::vector<RecordView> Views(const std::string& logType);
  // Forgets what was taken in.
  void Clear();
  // A fresh process again, QA logging off.
  void Reset();

 private:
  static void ResetProcess();
  std::vector<LogRecord> seen_;
};

}  // namespace qa_test
