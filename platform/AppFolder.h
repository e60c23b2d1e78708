#pragma once

#include <string>

// The folder of the executable, ending in a path separator: where "Options.ini", "MRUList.cfg" and
// "Readme.txt" live. Tests point it at a folder of their own.
std::string AppFolder();
void SetAppFolder(const std::string& folder);

// Where "Options.ini" and "MRUList.cfg" live: the executable's folder, unless the program was given a
// folder of the user's own because that one may not be written (an installed program). Ends in a separator.
std::string SettingsFolder();
void SetSettingsFolder(const std::string& folder);
// Whether a new file can be made in the folder.
bool FolderIsWritable(const std::string& folder);
