#pragma once

#include <optional>
#include <string>

// Date-times are day serials: days since 1899-12-30, the fraction being the time of day.
namespace Clock {

// The current local date and time.
double Now();

// Tests pin the clock; std::nullopt gives the real clock back.
void SetFixedNow(std::optional<double> daySerial);

// Midnight of a calendar date as a day serial.
double DaySerial(int year, int month, int day);

// The calendar date of a day serial as "YYYY-MM-DD"; empty for a value that is no date.
std::string IsoDate(double daySerial);

}  // namespace Clock
