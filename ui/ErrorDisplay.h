#pragma once

#include <functional>
#include <string>

// The message as the error box shows it: a full stop is added when the last character sorts after ".".
std::string WithFullStop(const std::string& message);

// Runs one command or event handler. An error never crosses the event loop: it ends the handler
// here and is shown in an error box; a silent abort shows nothing. Returns whether the handler
// finished without either.
bool Guarded(const std::function<void()>& handler);
