#pragma once

#include <string>

// The folder of the executable, ending in a path separator: where "Options.ini", "MRUList.cfg" and
// "Readme.txt" live. Tests point it at a folder of their own.
std::string AppFolder();
void SetAppFolder(const std::string& folder);
