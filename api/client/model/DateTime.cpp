/*
 * Converts between calendar dates and a count of 100-nanosecond ticks since 0001-01-01, and reads
 * and writes both as text. The constructor and FromTicks check ranges and throw; the other ways in
 * go through them, and Parse turns their exception into an empty result. The writers split the
 * ticks into whole days and time of day, and CivilFromDays recovers the date. Ticks hold the clock
 * reading as written: the offset is stored beside them and not applied, so a value is written with
 * the hour it was read with.
 */
#include "api/client/model/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Velmo::Client {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
constexpr int kMaxOffsetMinutes = 14 * 60;

// 2000 is a leap year because 400 divides it; 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be within 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the given date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = year - 1;
  // Whole years first, with their leap days: for 1970, 1969 * 365 + 492 - 19 + 4 = 719,162, the
  // day count FromSystemTime uses for its epoch.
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
  // The cap matters on the last day of a 400-year cycle. Day 146,096 divided by 36,524 gives 4,
  // which would land in the next cycle; with 3 it stays in year 400.
  std::int64_t centuries = std::min<std::int64_t>(days / 36524, 3);
  year += static_cast<int>(centuries) * 100;
  days -= centuries * 36524;
  year += static_cast<int>(days / 1461) * 4;
  days %= 1461;
  // The same cap for the last day of a leap year: day 1,460 of a 4-year cycle divided by 365 gives
  // 4, but belongs to the fourth year.
  std::int64_t years = std::min<std::int64_t>(days / 365, 3);
  year += static_cast<int>(years);
  days -= years * 365;
  int month = 1;
  while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
  return {year, month, static_cast<int>(days) + 1};
}

// Accepts exactly count ASCII digits, so signs and blanks fail. After a failure value may hold a
// partial number and must not be used.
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
  // The month is tested before DaysInMonth is called, since the tests stop at the first that holds
  // and the table lookup needs a valid month.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= kTicksPerSecond || offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes)
    throw std::invalid_argument("The date or time is outside the calendar");
  ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay + (hour * 60 + minute) * kTicksPerMinute +
           second * kTicksPerSecond + fractionTicks;
  kind_ = kind;
  // Only Local values carry an offset; for the other kinds a given offset is range-checked and
  // then dropped.
  offsetMinutes_ = kind == DateTimeKind::Local ? offsetMinutes : 0;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind, int offsetMinutes) {
  // 3,652,059 is the number of days in years 1 to 9999, so the last valid tick is one less than
  // that many days.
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
  // Nanoseconds divided by 100 give ticks, and the remainder is cut off. Times before 1970 have a
  // negative count, which lowers the sum.
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  return FromTicks(kUnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year, month, day, hour, minute, second;
  // Nineteen characters is the length of "2024-05-01T10:20:30", so the fixed positions below can
  // be read without further checks. Only the shape is tested here; a month of 13 is refused by the
  // constructor.
  if (text.size() < 19 || !ReadDigits(text, 0, 4, year) || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
      text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
      text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' || !ReadDigits(text, 17, 2, second))
    return std::nullopt;
  std::size_t pos = 19;
  std::int64_t fraction = 0;
  bool roundUp = false;
  if (pos < text.size() && text[pos] == '.') {
    // Servers may send nanoseconds: digits beyond the seventh round to the nearest tick.
    std::size_t digits = 0;
    ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      const int digit = text[pos++] - '0';
      if (digits < 7) {
        fraction = fraction * 10 + digit;
      } else if (digits == 7) {
        // Only the eighth digit decides the rounding; later digits are consumed and ignored.
        roundUp = digit >= 5;
      }
      ++digits;
    }
    // A point must be followed by at least one digit.
    if (digits == 0) return std::nullopt;
    // Scales a short fraction to ticks: ".123" reads as 123 and becomes 1,230,000.
    for (; digits < 7; ++digits) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    kind = DateTimeKind::Utc;
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    // "+HH:mm", "+HHmm" or "+HH".
    int offsetHours = 0, offsetMinutes = 0;
    const int sign = text[pos] == '-' ? -1 : 1;
    if (!ReadDigits(text, pos + 1, 2, offsetHours)) return std::nullopt;
    pos += 3;
    if (pos < text.size()) {
      // The colon is optional, but once anything follows the hours, two minute digits are
      // required.
      if (text[pos] == ':') ++pos;
      if (!ReadDigits(text, pos, 2, offsetMinutes) || offsetMinutes > 59) return std::nullopt;
      pos += 2;
    }
    // The sign covers the minutes too: "-05:30" gives -(5 * 60 + 30) = -330.
    offset = (offsetHours * 60 + offsetMinutes) * sign;
    kind = DateTimeKind::Local;
  }
  // Anything left after the zone makes the whole text invalid.
  if (pos != text.size()) return std::nullopt;
  try {
    const DateTime value(year, month, day, hour, minute, second, fraction, kind, offset);
    // Rounding adds a tick to the finished value rather than to the fraction, so that it carries:
    // 10:20:59.99999995 becomes 10:21:00. Past the last tick of year 9999 FromTicks throws, and
    // the result is empty.
    return roundUp ? FromTicks(value.ticks_ + 1, kind, offset) : value;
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
    // The fraction is nonzero here, so the loop stops at a digit before it reaches the point:
    // ".1230000" becomes ".123".
    if (!allFractionDigits)
      while (digits.back() == '0') digits.pop_back();
    text += digits;
  }
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The sign is written separately, because dividing -330 directly would give negative hours and
    // minutes.
    const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    text += buffer;
  }
  return text;
}

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Expands a one-letter format into a pattern for the loop in ToString; an unknown letter gives an
// empty view, which ToString refuses.
std::string_view StandardPattern(char format) {
  switch (format) {
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'r':
    // The quotes are needed: a bare M in GMT would be replaced by the month.
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    default: return {};
  }
}

// Pads with zeros up to minDigits but never shortens: 5 with four digits gives "0005", 2024 with
// three gives "2024".
void AppendNumber(std::string& out, std::int64_t value, std::size_t minDigits) {
  std::string digits = std::to_string(value);
  if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// For an offset of 330 minutes, one letter gives "+5", two "+05", and three or more "+05:30".
void AppendOffset(std::string& out, int offsetMinutes, std::size_t letters) {
  const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  out += offsetMinutes < 0 ? '-' : '+';
  AppendNumber(out, magnitude / 60, letters == 1 ? 1 : 2);
  if (letters >= 3) {
    out += ':';
    AppendNumber(out, magnitude % 60, 2);
  }
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty() || format == "o" || format == "O") return ToRoundTrip();
  if (format.size() == 1) {
    const std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) throw std::invalid_argument("Unknown date-time format '" + std::string(format) + "'");
    format = pattern;
  }
  const std::int64_t days = ticks_ / kTicksPerDay;
  const Civil date = CivilFromDays(days);
  const std::int64_t timeOfDay = ticks_ % kTicksPerDay;
  const int hour = static_cast<int>(timeOfDay / (60 * kTicksPerMinute));
  const int minute = static_cast<int>(timeOfDay / kTicksPerMinute % 60);
  const int second = static_cast<int>(timeOfDay / kTicksPerSecond % 60);
  const std::int64_t fraction = timeOfDay % kTicksPerSecond;

  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    // A run of the same letter is handled as one field, its length choosing the form; i moves past
    // the run at the end of the loop.
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'y':
        // One or two letters keep the last two digits of the year: 2005 gives "5" or "05".
        if (run <= 2) {
          AppendNumber(out, date.year % 100, run);
        } else {
          AppendNumber(out, date.year, run);
        }
        break;
      case 'M':
        if (run <= 2) {
          AppendNumber(out, date.month, run);
        } else {
          const std::string_view name = kMonthNames[date.month - 1];
          // Three letters give the abbreviation, four or more the full name.
          out += run == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'd':
        if (run <= 2) {
          AppendNumber(out, date.day, run);
        } else {
          const std::string_view name = kDayNames[days % 7];  // 1 January of year 1 was a Monday
          out += run == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'H': AppendNumber(out, hour, std::min<std::size_t>(run, 2)); break;
      // On the 12-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min<std::size_t>(run, 2)); break;
      case 'm': AppendNumber(out, minute, std::min<std::size_t>(run, 2)); break;
      case 's': AppendNumber(out, second, std::min<std::size_t>(run, 2)); break;
      case 'f':
      case 'F': {
        if (run > 7) throw std::invalid_argument("A date-time format has at most seven fraction letters");
        std::string digits;
        AppendNumber(digits, fraction, 7);
        // Cuts the seven digits to the run's length without rounding: 1,290,000 ticks with one
        // letter gives "1".
        digits.resize(run);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no digits left, the point before them goes too.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        const char* marker = hour < 12 ? "AM" : "PM";
        out += run == 1 ? std::string_view(marker, 1) : std::string_view(marker, 2);
        break;
      }
      case 'K':
        if (kind_ == DateTimeKind::Utc) {
          out += 'Z';
        } else if (kind_ == DateTimeKind::Local) {
          AppendOffset(out, offsetMinutes_, 3);
        }
        // Consumes a single letter, so each K in a run writes the zone again. An Unspecified value
        // writes nothing.
        run = 1;
        break;
      // Unlike K, this writes a zero offset for Utc and Unspecified values.
      case 'z': AppendOffset(out, kind_ == DateTimeKind::Local ? offsetMinutes_ : 0, run); break;
      case '\\':
        // The escaped character is copied as it is; a backslash at the very end writes nothing,
        // and the step of two ends the loop.
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      case '\'':
      case '"': {
        // Quoted text is copied without its quotes. When the closing quote is missing, the rest of
        // the format is taken as literal.
        const std::size_t end = format.find(c, i + 1);
        out.append(format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
        i = end == std::string_view::npos ? format.size() : end + 1;
        continue;
      }
      case '%':
        // Skips just the percent sign, which lets a lone letter be used as a field: "%d" gives the
        // day number, while "d" selects a standard pattern.
        run = 1;
        break;
      default:
        out.append(run, c);
    }
    i += run;
  }
  return out;
}

std::string DateTime::ToIso8601() const { return Format(false); }

std::string DateTime::ToRoundTrip() const { return Format(true); }

std::string DateTime::ToGeneralText() const {
  const Civil date = CivilFromDays(ticks_ / kTicksPerDay);
  const std::int64_t timeOfDay = ticks_ % kTicksPerDay;
  char buffer[32];
  // The same layout as format "G", without fraction or zone, so values differing only in those
  // give equal text.
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year,
                static_cast<int>(timeOfDay / (60 * kTicksPerMinute)), static_cast<int>(timeOfDay / kTicksPerMinute % 60),
                static_cast<int>(timeOfDay / kTicksPerSecond % 60));
  return buffer;
}

}  // namespace Velmo::Client
