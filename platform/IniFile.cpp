/*
 * Holds an INI file as a list of lines and edits those lines in place. The constructor reads the
 * file and splits it into lines. Find makes one pass to locate the first matching section, the
 * first matching key in it, and where a new key would go. ReadString and WriteString build on
 * Find, and UpdateFile joins the lines with the file's own line end and writes them out. A file
 * that exists but cannot be read is never written over.
 */
#include "IniFile.h"

#include "Errors.h"
#include "TextCompare.h"
#include "TextFile.h"


namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // "  a b \t" becomes "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsComment(const std::string& trimmed) { return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#'); }

std::optional<std::string> SectionName(const std::string& line) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    // "[ Main ]" gives "Main".
    return Trimmed(trimmed.substr(1, trimmed.size() - 2));
}

// Name and value of a "name=value" line.
std::optional<std::pair<std::string, std::string>> KeyAndValue(const std::string& line) {
    const std::string trimmed = Trimmed(line);
    const auto equals = trimmed.find('=');
    // Checking for a comment first keeps "; a=b" from reading as a key.
    if (IsComment(trimmed) || equals == std::string::npos) return std::nullopt;
    std::string value = Trimmed(trimmed.substr(equals + 1));
    // One pair of matching quotes is stripped: "'x y'" gives x y, while mismatched quotes are
    // kept.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::make_pair(Trimmed(trimmed.substr(0, equals)), value);
}

}  // namespace

TIniFile::TIniFile(std::string path) : Path(std::move(path)) {
    if (!TextFile::Exists(Path)) return;
    std::string content;
    try {
        content = TextFile::ReadAll(Path);
    } catch (const AppError&) {
        Unreadable = true;
        return;
    }
    // Line ends stay "\r\n" unless the file has LF breaks and no CRLF at all; an empty file or one
    // without breaks also gets "\r\n".
    if (content.find("\r\n") == std::string::npos && content.find('\n') != std::string::npos) LineEnd = "\n";
    Lines = TextFile::SplitLines(content, TextFile::Nul::IsText);
}

TIniFile::Position TIniFile::Find(const std::string& section, const std::string& key) const {
    Position position{Lines.size(), std::nullopt, std::nullopt};
    bool inside = false;
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (const auto name = SectionName(Lines[i])) {
            // Once inside the matching section, the next header ends it.
            if (inside) break;
            // Only the first section with a matching name is entered; a later duplicate is passed
            // over.
            inside = !position.sectionLine && TextCompare::SameText(*name, section);
            if (inside) {
                position.sectionLine = i;
                position.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inside) continue;
        // sectionEnd follows the last non-blank line, so a new key goes before the blank lines
        // that separate sections.
        if (!Trimmed(Lines[i]).empty()) position.sectionEnd = i + 1;
        const auto entry = KeyAndValue(Lines[i]);
        // The first matching key wins; later duplicates are never read or changed.
        if (entry && !position.keyLine && TextCompare::SameText(entry->first, key)) position.keyLine = i;
    }
    return position;
}

std::optional<std::string> TIniFile::ReadString(const std::string& section, const std::string& key) const {
    const Position position = Find(section, key);
    if (!position.keyLine) return std::nullopt;
    return KeyAndValue(Lines[*position.keyLine])->second;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    const Position position = Find(section, key);
    if (position.keyLine) {
        // The key keeps its spelling and case from the file; only the value is replaced, and it is
        // written without quotes.
        Lines[*position.keyLine] = KeyAndValue(Lines[*position.keyLine])->first + "=" + value;
    } else if (position.sectionLine) {
        Lines.insert(Lines.begin() + static_cast<long>(position.sectionEnd), key + "=" + value);
    } else {
        // A blank line separates the new section from the text before it.
        if (!Lines.empty() && !Trimmed(Lines.back()).empty()) Lines.emplace_back();
        Lines.push_back("[" + section + "]");
        Lines.push_back(key + "=" + value);
    }
}

void TIniFile::UpdateFile() const {
    // An unreadable file and a failed write give the same message.
    const AppError failure("Unable to write to " + Path);
    if (Unreadable) throw failure;
    std::string content;
    for (const auto& line : Lines) content += line + LineEnd;
    try {
        TextFile::WriteAllSafely(Path, content);
    } catch (const AppError&) {
        throw failure;
    }
}
