/*
 * Keeps date-times as day serials and converts between serials, calendar dates and the system
 * clock. Calendar arithmetic counts days from 1970-01-01 with the two civil-date helpers, and
 * kUnixEpochSerial shifts those counts onto the serial scale. Now returns a pinned value instead
 * of the clock while tests have set one.
 */
#include "Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
std::optional<double> fixedNow;

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March 1 gives 0; January 1 gives (153·10+2)/5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked through for 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080, and
    // 4·146097+135080 = 719468, so the result is 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The civil date of a count of days from 1970-01-01, the inverse of DaysFromCivil.
void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// DaySerial(1970, 1, 1) is therefore 0 + 25569.
constexpr long long kUnixEpochSerial = 25569;  // 1970-01-01
}  // namespace

namespace Clock {

double Now() {
    if (fixedNow) return *fixedNow;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // to_time_t drops the part of a second, which is added back here.
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const double fraction = std::chrono::duration<double>(sinceSecond).count();
    const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    // The local time of day becomes the fraction: 18:00 adds 0.75.
    return DaySerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + secondsOfDay / 86400.0;
}

void SetFixedNow(std::optional<double> daySerial) { fixedNow = daySerial; }

double DaySerial(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                               kUnixEpochSerial);
}

std::string IsoDate(double daySerial) {
    // Serials beyond 1e12 are refused, so the conversion to long long and the year stay in range.
    if (!std::isfinite(daySerial) || std::fabs(daySerial) > 1e12) return {};
    long long year;
    unsigned month, day;
    // floor places times before midnight on their own day, including negative serials: -0.25
    // belongs to day -1.
    CivilFromDays(static_cast<long long>(std::floor(daySerial)) - kUnixEpochSerial, year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", year, month, day);
    return text;
}

}  // namespace Clock
