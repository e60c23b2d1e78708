#pragma once

// The program's four option flags. Exactly one instance, AppOptions, lives for the whole run;
// the settings layer loads and saves it.
struct TOptions {
    bool UseTimeProgress = true;
    bool UseDependencyPriorities = true;  // shown and stored, but no computation reads it
    bool SaveOnClose = false;
    bool LoadOnStart = true;
};

extern TOptions AppOptions;
