#pragma once

#include <optional>
#include <string>
#include <vector>

// An INI file read whole, changed key by key in memory and written back in one piece. Writing a key
// leaves every other section, key, comment and line as it was. Section and key names match without
// regard to letter case; blanks around names and values are ignored.
class TIniFile {
public:
    explicit TIniFile(std::string path);  // a missing file reads as empty

    std::optional<std::string> ReadString(const std::string& section, const std::string& key) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Fails with "Unable to write to <path>"; the file on disk then stays as it was.
    void UpdateFile() const;

private:
    struct Position {
        size_t sectionEnd;                 // one past the section's last non-blank line
        std::optional<size_t> sectionLine;  // none: the section is missing
        std::optional<size_t> keyLine;
    };
    Position Find(const std::string& section, const std::string& key) const;

    std::string Path;
    std::vector<std::string> Lines;
    std::string LineEnd = "\r\n";
    bool Unreadable = false;  // present but not readable: writing it would lose what it holds
};
