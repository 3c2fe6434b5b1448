/*
 * Does the date arithmetic for notifications on DateTime values, whose ticks hold the time on the
 * value's own clock. A local value also carries its offset in minutes, which LocalNow adds to the
 * ticks and UtcTicks takes off again. Day and wall-field calculations therefore use the ticks as
 * they are, while differences between moments first bring both sides to UTC.
 */
#include "integration/Notifications/NotificationCalendar.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/LocalTime.h"

namespace VelmoStudio::VelmoLibs::Notifications::NotificationCalendar {
namespace {

// Days from 1 January of year 1 to 1 January 1970: 1969 years of 365 days plus 477 leap days.
constexpr std::int64_t kUnixEpochTicks = 719162 * kTicksPerDay;

int OffsetMinutes() {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(engine::Engine::Current().clock().LocalOffset()).count());
}

// The wall fields of a value, as written on its own clock.
engine::LocalTime WallOf(const DateTime& time) {
  // A tick is 100 nanoseconds. The wall ticks are broken down as if they were UTC, so no offset is
  // applied a second time. The nanosecond count fits 64 bits for dates within about 292 years of
  // 1970.
  std::int64_t sinceEpoch = time.Ticks() - kUnixEpochTicks;
  auto point = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(sinceEpoch * 100)));
  return engine::ToUtcTime(point);
}

// The moment a value names, in ticks on the UTC clock.
std::int64_t UtcTicks(const DateTime& time) {
  // Only a local value is shifted: 12:00 at an offset of 120 minutes becomes 10:00. Any other kind
  // is taken as UTC already.
  if (time.Kind() != Velmo::Client::DateTimeKind::Local) return time.Ticks();
  return time.Ticks() - static_cast<std::int64_t>(time.OffsetMinutes()) * 60 * DateTime::kTicksPerSecond;
}

// Takes exactly the given number of digits. The digit check comes first because from_chars would
// accept a minus sign, as in "-5".
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  for (size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + digits, out);
  return error == std::errc() && end == text.data() + at + digits;
}

}  // namespace

DateTime UtcNow() { return DateTime::FromSystemTime(engine::Engine::UtcNow()); }

DateTime LocalNow() {
  int offset = OffsetMinutes();
  return DateTime::FromTicks(UtcNow().Ticks() + static_cast<std::int64_t>(offset) * 60 * DateTime::kTicksPerSecond,
                             Velmo::Client::DateTimeKind::Local, offset);
}

// Day 0 gives 1, Monday; day 6 gives 7 % 7 = 0, Sunday. Local values give the weekday on their own
// clock.
DayOfWeek DayOfWeekOf(const DateTime& time) {
  // 1 January of year 1 was a Monday.
  return static_cast<DayOfWeek>((time.Ticks() / kTicksPerDay + 1) % 7);
}

// Kind and offset are carried over, so adding to a local time moves its wall clock and does not
// look up a new offset.
DateTime AddTicks(const DateTime& time, std::int64_t ticks) {
  return DateTime::FromTicks(time.Ticks() + ticks, time.Kind(), time.OffsetMinutes());
}

// 36 hours give 1.5; the result is negative when the second moment is the earlier one.
double DaysBetween(const DateTime& from, const DateTime& to) {
  return static_cast<double>(UtcTicks(to) - UtcTicks(from)) / static_cast<double>(kTicksPerDay);
}

notifications::FireTime ToFireTime(const DateTime& time) {
  return {WallOf(time), time.Kind() == Velmo::Client::DateTimeKind::Utc};
}

std::optional<DateTime> ParseGeneralUtc(std::string_view text) {
  int month, day, year, hour, minute, second;
  // The length is tested first, which makes the fixed positions after it valid to read.
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  if (!ReadNumber(text, 0, 2, month) || !ReadNumber(text, 3, 2, day) || !ReadNumber(text, 6, 4, year) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
    return std::nullopt;
  // The digits alone do not make a date; fields the constructor refuses with invalid_argument also
  // give none.
  try {
    return DateTime(year, month, day, hour, minute, second, 0, Velmo::Client::DateTimeKind::Utc);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// 93784 seconds become "1.02:03:04" and -90 become "-00:01:30". The sign is set aside first so
// that the remainders are not negative.
std::string DurationText(std::chrono::seconds duration) {
  auto total = duration.count();
  std::string sign = total < 0 ? "-" : "";
  if (total < 0) total = -total;
  long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  char text[48];
  if (days > 0)
    std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, hours, minutes, seconds);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  return sign + text;
}

}  // namespace VelmoStudio::VelmoLibs::Notifications::NotificationCalendar
