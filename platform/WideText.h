#pragma once

#ifdef _WIN32
#include <string>

// Windows names files in UTF-16; the program keeps paths as UTF-8.
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);
// The system's words for an error code, without the final full stop.
std::string SystemMessage(unsigned long error);
#endif
