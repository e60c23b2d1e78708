#pragma once

#include <string>

// The program's four option flags. Exactly one instance, AppOptions, lives for the whole run.
class TOptions {
public:
    bool UseTimeProgress = true;
    bool UseDependencyPriorities = true;  // shown and stored, but no computation reads it
    bool SaveOnClose = false;
    bool LoadOnStart = true;

    // Reads the four keys of section "Main"; a key that is missing or not an integer leaves its flag
    // as it was. Never fails.
    void Load();
    // Writes all four keys as "1" or "0"; fails with "Unable to write to <file>".
    void Save() const;
};

extern TOptions AppOptions;
// "Options.ini" in the settings folder (the executable's, or the user's); set once at start-up.
extern std::string OptionsFileName;

// Start-up, before any window exists: the defaults, then what the file holds.
void InitializeOptions();
