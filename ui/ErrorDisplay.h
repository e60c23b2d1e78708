#pragma once

#include <functional>
#include <string>

// Runs one command or event handler. An error never crosses the event loop: it ends the handler
// here and is shown in an error box; a silent abort shows nothing. Returns whether the handler
// finished without either.
bool Guarded(const std::function<void()>& handler);
