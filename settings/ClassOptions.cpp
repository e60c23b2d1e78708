/*
 * Keeps the program's options in AppOptions and stores them as 0 or 1 in the "Main" section of
 * Options.ini in the settings folder. InitializeOptions resets the options to their defaults, sets
 * the file name, then loads, so Load and Save depend on it having run. One table of keys and
 * member pointers drives both directions.
 */
#include "ClassOptions.h"

#include "AppFolder.h"
#include "IniFile.h"
#include "IntegerText.h"

TOptions AppOptions;
std::string OptionsFileName;

namespace {
const char* const kSection = "Main";

struct Flag {
    const char* key;
    bool TOptions::*field;
};
constexpr Flag kFlags[] = {
    {"UseTimeProgress", &TOptions::UseTimeProgress},
    {"UseDependencyPriorities", &TOptions::UseDependencyPriorities},
    {"SaveOnClose", &TOptions::SaveOnClose},
    {"LoadOnStart", &TOptions::LoadOnStart},
};
}  // namespace

void TOptions::Load() {
    const TIniFile ini(OptionsFileName);
    for (const Flag& flag : kFlags)
        if (const auto text = ini.ReadString(kSection, flag.key))
            if (const auto value = TryStrToInt(*text)) this->*flag.field = *value != 0;
}

void TOptions::Save() const {
    TIniFile ini(OptionsFileName);
    // Every flag is written, then UpdateFile writes them to the file.
    for (const Flag& flag : kFlags) ini.WriteString(kSection, flag.key, this->*flag.field ? "1" : "0");
    ini.UpdateFile();
}

void InitializeOptions() {
    AppOptions = TOptions{};
    OptionsFileName = SettingsFolder() + "Options.ini";
    AppOptions.Load();
}
