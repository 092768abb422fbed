#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A calendar day of a diary; the day files are named by it ("2026-12-24.qvd").
using DayDate = std::chrono::year_month_day;

// "YYYY-MM-DD" with exactly those digits and a real calendar date ("2026-02-30" is refused).
std::optional<DayDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(DayDate date);

// The day of the local clock at `now`.
DayDate LocalDay(std::time_t now);
inline DayDate LocalToday() { return LocalDay(std::time(nullptr)); }

DayDate AddDays(DayDate date, int days);

// What a user may type for a day: "YYYY-MM-DD", "today", "yesterday" or "-N" (N days before
// `today`). Empty when it names no real day.
std::optional<DayDate> ParseDayArgument(std::string_view text, DayDate today);

// The file name of a dated day and back; names of other files give no date.
std::string DayFileName(DayDate date);
std::optional<DayDate> DayFromFileName(std::string_view fileName);

}  // namespace corvane
