#pragma once

#include "CommandLine.h"

#include <iosfwd>

// Runs --print, --export or --graph: reads the project, never writes it, and writes what was asked for
// to `out` or to the output file. A failure is written to `errors` with the message the window would
// show. Returns the exit code: 0, or 1 after a failure.
int RunScriptCommand(const TCommandLine& line, std::ostream& out, std::ostream& errors);
