#include "api/client/model/DateTime.h"

#include <cstdio>
#include <stdexcept>

namespace Velmo::Client {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
constexpr int kMaxOffsetMinutes = 14 * 60;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the given date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
  // 400-year cycles of 146,097 days, then centuries, 4-year cycles and years.
  int year = 1 + static_cast<int>(days / 146097) * 400;
  days %= 146097;
  std::int64_t centuries = std::min<std::int64_t>(days / 36524, 3);
  year += static_cast<int>(centuries) * 100;
  days -= centuries * 36524;
  year += static_cast<int>(days / 1461) * 4;
  days %= 1461;
  std::int64_t years = std::min<std::int64_t>(days / 365, 3);
  year += static_cast<int>(years);
  days -= years * 365;
  int month = 1;
  while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
  return {year, month, static_cast<int>(days) + 1};
}

bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, std::int64_t fractionTicks,
                   DateTimeKind kind, int offsetMinutes) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= kTicksPerSecond || offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes)
    throw std::invalid_argument("The date or time is outside the calendar");
  ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay + (hour * 60 + minute) * kTicksPerMinute +
           second * kTicksPerSecond + fractionTicks;
  kind_ = kind;
  offsetMinutes_ = kind == DateTimeKind::Local ? offsetMinutes : 0;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind, int offsetMinutes) {
  constexpr std::int64_t kMaxTicks = 3652059 * kTicksPerDay - 1;  // 9999-12-31T23:59:59.9999999
  if (ticks < 0 || ticks > kMaxTicks || offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes)
    throw std::invalid_argument("The date or time is outside the calendar");
  DateTime value;
  value.ticks_ = ticks;
  value.kind_ = kind;
  value.offsetMinutes_ = kind == DateTimeKind::Local ? offsetMinutes : 0;
  return value;
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
  constexpr std::int64_t kUnixEpochTicks = 719162 * kTicksPerDay;  // 1970-01-01
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  return FromTicks(kUnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year, month, day, hour, minute, second;
  if (text.size() < 19 || !ReadDigits(text, 0, 4, year) || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
      text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
      text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' || !ReadDigits(text, 17, 2, second))
    return std::nullopt;
  std::size_t pos = 19;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    std::size_t digits = 0;
    ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > 7) return std::nullopt;
      fraction = fraction * 10 + (text[pos++] - '0');
    }
    if (digits == 0) return std::nullopt;
    for (; digits < 7; ++digits) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    kind = DateTimeKind::Utc;
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    int offsetHours, offsetMinutes;
    if (!ReadDigits(text, pos + 1, 2, offsetHours) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
        !ReadDigits(text, pos + 4, 2, offsetMinutes) || offsetMinutes > 59)
      return std::nullopt;
    offset = (offsetHours * 60 + offsetMinutes) * (text[pos] == '-' ? -1 : 1);
    kind = DateTimeKind::Local;
    pos += 6;
  }
  if (pos != text.size()) return std::nullopt;
  try {
    return DateTime(year, month, day, hour, minute, second, fraction, kind, offset);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

std::string DateTime::Format(bool allFractionDigits) const {
  const Civil date = CivilFromDays(ticks_ / kTicksPerDay);
  const std::int64_t timeOfDay = ticks_ % kTicksPerDay;
  const int hour = static_cast<int>(timeOfDay / (60 * kTicksPerMinute));
  const int minute = static_cast<int>(timeOfDay / kTicksPerMinute % 60);
  const int second = static_cast<int>(timeOfDay / kTicksPerSecond % 60);
  const int fraction = static_cast<int>(timeOfDay % kTicksPerSecond);
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                             hour, minute, second);
  std::string text(buffer, static_cast<std::size_t>(length));
  if (allFractionDigits || fraction != 0) {
    std::snprintf(buffer, sizeof buffer, ".%07d", fraction);
    std::string digits(buffer);
    if (!allFractionDigits)
      while (digits.back() == '0') digits.pop_back();
    text += digits;
  }
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    text += buffer;
  }
  return text;
}

std::string DateTime::ToIso8601() const { return Format(false); }

std::string DateTime::ToRoundTrip() const { return Format(true); }

std::string DateTime::ToGeneralText() const {
  const Civil date = CivilFromDays(ticks_ / kTicksPerDay);
  const std::int64_t timeOfDay = ticks_ % kTicksPerDay;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year,
                static_cast<int>(timeOfDay / (60 * kTicksPerMinute)), static_cast<int>(timeOfDay / kTicksPerMinute % 60),
                static_cast<int>(timeOfDay / kTicksPerSecond % 60));
  return buffer;
}

}  // namespace Velmo::Client
