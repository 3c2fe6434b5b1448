#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "api/client/model/DateTime.h"
#include "platform/notifications/NotificationTypes.h"

namespace VelmoStudio::VelmoLibs::Notifications {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The calendar the notifications work on: the engine clock's UTC moment and the device's local
// wall time, and the forms a date is written in.
namespace NotificationCalendar {
using Velmo::Client::DateTime;

inline constexpr std::int64_t kTicksPerDay = 86'400LL * DateTime::kTicksPerSecond;

DateTime UtcNow();
// The device's wall time now, carrying its current offset.
DateTime LocalNow();
DayOfWeek DayOfWeekOf(const DateTime& time);
DateTime AddTicks(const DateTime& time, std::int64_t ticks);
// Days between two moments, with fractions; both are taken as the moments they name.
double DaysBetween(const DateTime& from, const DateTime& to);
// The wall time as the system's notifications take it: local or UTC, as the value says.
notifications::FireTime ToFireTime(const DateTime& time);
// "MM/dd/yyyy HH:mm:ss", read back as a UTC moment; none for anything else.
std::optional<DateTime> ParseGeneralUtc(std::string_view text);
// A duration as "[d.]hh:mm:ss".
std::string DurationText(std::chrono::seconds duration);
}  // namespace NotificationCalendar

}  // namespace VelmoStudio::VelmoLibs::Notifications
