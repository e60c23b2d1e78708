#pragma once

#include "TextFile.h"

#include <string>

// What the system-specific halves of TextFile share.
namespace TextFile {

// The error a test makes the step fail with, or 0.
int InjectedFault(WriteStep step);

// A save's temporary file is named after its target, so that one a killed save left behind can be
// recognised: ".<name>.veltrom-" followed by six random characters.
std::string TemporaryPrefix(const std::string& name);

}  // namespace TextFile
