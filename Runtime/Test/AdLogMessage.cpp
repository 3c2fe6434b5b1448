/*
 * Builds ad records whose level and one-line text follow from the event type. The constructor
 * fixes the event name and an empty data map, while Severity and Description are worked out on
 * each call, so optional fields filled in afterwards still show up in the text.
 */
#include "Runtime/Test/AdLogMessage.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Runtime/Test/AdLogType.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Test {

namespace {
// Gives the fewest digits that read back as the same double, whatever the locale: 0.0125 becomes
// "0.0125".
std::string Shortest(double value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}
}  // namespace

AdLogMessage::AdLogMessage(std::string adEventType_, std::optional<std::string> mediation_,
                           std::optional<std::string> adType_)
    : adEventType(std::move(adEventType_)), mediation(std::move(mediation_)), adType(std::move(adType_)) {
  LogType = "AD_" + adEventType;
  LogData = LogValueMap{};
}

std::string AdLogMessage::Severity() const {
  if (adEventType == AdLogType::LoadFailed) return "WARN";
  if (adEventType == AdLogType::ShowFailed) return "ERROR";
  return "INFO";
}

std::string AdLogMessage::Description() const {
  const std::string head = mediation.value_or("") + " " + adType.value_or("");
  if (adEventType == AdLogType::Loaded) return head + " loaded from " + network.value_or("");
  if (adEventType == AdLogType::Shown) return head + " shown from " + network.value_or("");
  if (adEventType == AdLogType::Revenue)
    return head + " revenue " + (revenue ? Shortest(*revenue) : "") + " " + currency.value_or("") + " from " +
           network.value_or("");
  // Failures and unlisted types end here: "max", "banner" and LOAD_FAILED with "no fill" give "max
  // banner load_failed: no fill".
  return head + " " + engine::ToLowerAscii(adEventType) + ": " + errorMessage.value_or("");
}

}  // namespace Velmo::Test
