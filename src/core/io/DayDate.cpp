/*
 * Turns calendar days into ISO text and day file names and back, and works out days given relative
 * to today. ParseIsoDate is the common gate: typed dates and file names both end there, so one set
 * of checks decides what a real day is. Text that names no such day gives an empty optional.
 */
#include "core/io/DayDate.h"

#include <charconv>
#include <cstdio>

namespace corvane {

namespace {

constexpr std::string_view kDayFileExtension = ".qvd";

// from_chars alone would accept a minus sign, and "2026--5-01" would reach it with "-5" as the
// month; the digit check refuses that. Empty or overflowing text fails in from_chars.
bool ParseDigits(std::string_view text, int& value)
{
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

}  // namespace

std::optional<DayDate> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ParseDigits(text.substr(0, 4), year) || !ParseDigits(text.substr(5, 2), month) ||
        !ParseDigits(text.substr(8, 2), day)) {
        return std::nullopt;
    }
    const DayDate date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

std::string FormatIsoDate(DayDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

DayDate LocalDay(std::time_t now)
{
    std::tm local{};
    ::localtime_r(&now, &local);
    return DayDate{std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                   std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

// sys_days is a plain day count, so month and year ends carry over: 2026-03-01 with -1 gives
// 2026-02-28.
DayDate AddDays(DayDate date, int days) { return DayDate{std::chrono::sys_days(date) + std::chrono::days(days)}; }

std::optional<DayDate> ParseDayArgument(std::string_view text, DayDate today)
{
    if (text == "today") {
        return today;
    }
    if (text == "yesterday") {
        return AddDays(today, -1);
    }
    // A lone "-" falls through to ParseIsoDate, which refuses it; "-0" is today.
    if (text.size() > 1 && text.front() == '-') {
        int days = 0;
        // A bound keeps the result inside the calendar's years.
        if (!ParseDigits(text.substr(1), days) || days > 3'000'000) {
            return std::nullopt;
        }
        return AddDays(today, -days);
    }
    return ParseIsoDate(text);
}

std::string DayFileName(DayDate date) { return FormatIsoDate(date) + std::string(kDayFileExtension); }

std::optional<DayDate> DayFromFileName(std::string_view fileName)
{
    // The exact length refuses names with extra text between date and extension, such as
    // "2026-12-24-old.qvd".
    if (fileName.size() != 10 + kDayFileExtension.size() || !fileName.ends_with(kDayFileExtension)) {
        return std::nullopt;
    }
    return ParseIsoDate(fileName.substr(0, 10));
}

}  // namespace corvane
