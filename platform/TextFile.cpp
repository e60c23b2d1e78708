/*
 * Holds the system-independent half of TextFile: line splitting and joining, file stamps and
 * backups. It also holds the fault hook that each system's write steps consult through
 * InjectedFault. The hook is process-wide state, set by SetWriteFault and read on every step.
 */
#include "TextFile.h"

#include "PathCompare.h"
#include "TextFileFault.h"

#include <filesystem>

namespace {
// Empty by default, so every step runs.
std::function<int(TextFile::WriteStep)> writeFault;
}

int TextFile::InjectedFault(WriteStep step) { return writeFault ? writeFault(step) : 0; }

std::string TextFile::TemporaryPrefix(const std::string& name) { return "." + name + ".veltrom-"; }

namespace TextFile {

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

void ForEachLine(std::string_view text, Nul nul, const std::function<void(std::string_view)>& line) {
    if (nul == Nul::EndsText) text = UpToNul(text);
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            line(text.substr(pos));
            return;
        }
        line(text.substr(pos, end - pos));
        pos = end;
        // CR LF counts as one line end, but LF CR counts as two: "a\n\rb" gives "a", "" and "b".
        // The loop stops when pos reaches the end, so a final line end adds no empty line.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
}

std::vector<std::string> SplitLines(std::string_view text, Nul nul) {
    std::vector<std::string> lines;
    ForEachLine(text, nul, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    size_t size = 0;
    // Two bytes per line leave room for the CR LF.
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<TFileStamp> StampOf(const std::string& path) {
    const std::filesystem::path file = FileSystemPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    // The tick count is the library clock's own unit, so a stamp only compares with stamps taken
    // the same way.
    return TFileStamp{size, static_cast<int64_t>(written.time_since_epoch().count())};
}

void KeepBackup(const std::string& path) {
    // The backup is read whole first; a read failure throws ReadAll's "Cannot open" error.
    if (Exists(path)) WriteAllSafely(path + ".bak", ReadAll(path));
}

void SetWriteFault(std::function<int(WriteStep)> hook) { writeFault = std::move(hook); }

}  // namespace TextFile
