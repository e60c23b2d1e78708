#pragma once

#include <stdexcept>
#include <string>

// A failure the user can read: its message is shown as it stands.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

// The user cancelled; whoever catches it shows nothing.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
