#pragma once

#include <optional>

// Date-times are day serials: days since 1899-12-30, the fraction being the time of day.
namespace Clock {

// The current local date and time.
double Now();

// Tests pin the clock; std::nullopt gives the real clock back.
void SetFixedNow(std::optional<double> daySerial);

// Midnight of a calendar date as a day serial.
double DaySerial(int year, int month, int day);

}  // namespace Clock
