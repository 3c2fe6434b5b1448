#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Client {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day to 100 ns (one tick), years 1 to 9999, with its kind. A local
// value carries its offset from UTC in minutes, which is what its text shows. The default value
// is midnight of 1 January of year 1, unspecified.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  constexpr DateTime() = default;
  // Throws std::invalid_argument for a date or time outside the calendar, a fraction outside
  // 0..9,999,999 ticks or an offset beyond 14 hours.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           std::int64_t fractionTicks = 0, DateTimeKind kind = DateTimeKind::Unspecified,
           int offsetMinutes = 0);
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified,
                            int offsetMinutes = 0);
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

  // Reads "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7 digits, then "Z" (UTC), an
  // offset "+HH:mm" / "-HH:mm" (local with that offset) or nothing (unspecified).
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int OffsetMinutes() const { return offsetMinutes_; }
  bool IsZero() const { return ticks_ == 0; }

  // The JSON form: fraction digits only as far as they are not zero.
  std::string ToIso8601() const;
  // The round-trip form "o": always seven fraction digits.
  std::string ToRoundTrip() const;
  // The general text form used by model text output: "MM/dd/yyyy HH:mm:ss".
  std::string ToGeneralText() const;
  // The text in a date-time format, with invariant month and day names. Standard formats: "o"
  // and "O" (round trip), "s", "u", "d", "D", "t", "T", "g", "G", "r" and "R"; anything longer is a
  // custom pattern of yyyy, MM, MMM, dd, ddd, HH, hh, mm, ss, f.., F.., tt, K, z, zz, zzz, ':',
  // '/', quoted literals and \-escapes. Throws std::invalid_argument for an unknown
  // one-letter format and for more than seven fraction letters.
  std::string ToString(std::string_view format) const;

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  std::string Format(bool allFractionDigits) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int offsetMinutes_ = 0;
};

}  // namespace Velmo::Client
