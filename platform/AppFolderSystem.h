#pragma once

#include <string>

// The system's half of AppFolder.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The folder of the running executable; "." when the system does not say.
std::string ExecutableFolder();
