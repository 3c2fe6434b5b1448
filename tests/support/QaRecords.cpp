/*
 * Drains the delivery service's buffer into a list the session owns and flattens records into
 * views that tests can compare, with printers that show log values as text. The queries all go
 * through Records, which moves newly buffered messages to the end of that list. The service and
 * the collector are process-wide, so the session resets them when it starts and again when it
 * ends.
 */
#include "tests/support/QaRecords.h"

#include "Runtime/Test/RemoteConfigSnapshotMessage.h"
#include "Runtime/Test/VelmoLoggingCollector.h"

namespace Velmo::Test {

// Calls itself for list items and the map printer for maps, so nested values print in full. A list
// of 1, true and "a" gives [1, true, "a"]. Strings are not escaped.
void PrintTo(const LogValue& value, std::ostream* out) {
  std::visit(
      [out](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          *out << "none";
        else if constexpr (std::is_same_v<T, std::string>)
          *out << '"' << held << '"';
        else if constexpr (std::is_same_v<T, bool>)
          *out << (held ? "true" : "false");
        else if constexpr (std::is_same_v<T, LogValueList>) {
          *out << '[';
          for (std::size_t i = 0; i < held.size(); ++i) {
            if (i) *out << ", ";
            PrintTo(held[i], out);
          }
          *out << ']';
        } else if constexpr (std::is_same_v<T, LogValueMap>)
          PrintTo(held, out);
        else
          *out << held;
      },
      value.Value());
}

void PrintTo(const LogValueMap& map, std::ostream* out) {
  *out << '{';
  bool first = true;
  for (const auto& entry : map) {
    if (!first) *out << ", ";
    first = false;
    *out << entry.key << ": ";
    PrintTo(entry.value, out);
  }
  *out << '}';
}

}  // namespace Velmo::Test

namespace qa_test {

using Velmo::Test::LogDeliveryService;
using Velmo::Test::RemoteConfigSnapshotMessage;
using Velmo::Test::VelmoLoggingCollector;

// Absent optional data becomes an empty map, so a view cannot tell missing data from empty data.
RecordView ViewOf(const LogRecord& record) {
  RecordView view{record->LogType,
                  record->Category(),
                  record->Severity(),
                  record->Description(),
                  record->LogData.value_or(LogValueMap{}),
                  {},
                  {},
                  {}};
  if (const auto* snapshot = dynamic_cast<const RemoteConfigSnapshotMessage*>(record.get())) {
    view.fetchId = snapshot->fetchId;
    view.before = snapshot->beforeFetch.value_or(LogValueMap{});
    view.after = snapshot->afterFetch.value_or(LogValueMap{});
  }
  return view;
}

void QaSession::ResetProcess() {
  VelmoLoggingCollector::ResetForTesting();
  LogDeliveryService::ResetForTesting();
}

QaSession::QaSession(bool on) {
  Reset();
  SetQa(on);
}

void QaSession::Reset() {
  ResetProcess();
  LogDeliveryService::InitializeOnLoad();
  // Comes after the load hook, so the switch ends up off whatever the hook set it to.
  SetQa(false);
  seen_.clear();
}

QaSession::~QaSession() { ResetProcess(); }

void QaSession::SetQa(bool on) { LogDeliveryService::LogDeliveryServiceEnabled = on; }

// Draining empties the buffer, so seen_ is the only place that still holds earlier records. The
// returned reference is to that live list: a later query may append to it and invalidate
// iterators.
const std::vector<LogRecord>& QaSession::Records() {
  for (auto& record : LogDeliveryService::Instance().Buffer().GetAndClearSessionMessages())
    seen_.push_back(std::move(record));
  return seen_;
}

std::vector<RecordView> QaSession::Views() {
  std::vector<RecordView> views;
  for (const auto& record : Records()) views.push_back(ViewOf(record));
  return views;
}

std::vector<RecordView> QaSession::Views(const std::string& logType) {
  std::vector<RecordView> views;
  for (const auto& record : Records())
    if (record->LogType == logType) views.push_back(ViewOf(record));
  return views;
}

void QaSession::Clear() {
  // Drains first, so that messages still in the buffer are forgotten too and do not turn up in the
  // next query.
  Records();
  seen_.clear();
}

}  // namespace qa_test
