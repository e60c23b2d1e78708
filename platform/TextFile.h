#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TextFile {

// The whole file as bytes. Fails with "Cannot open file "<path>". <reason>".
std::string ReadAll(const std::string& path);
// Whether anything (a file, a folder) has that name.
bool Exists(const std::string& path);

enum class Nul { EndsText, IsText };

// Cuts text into lines: a line ends at CR LF, a lone CR or a lone LF; text after the last line end
// is a line of its own; a final line end adds no empty line. A NUL byte normally ends the text.
std::vector<std::string> SplitLines(std::string_view text, Nul nul = Nul::EndsText);
// The same lines, handed over one by one as views into the text.
void ForEachLine(std::string_view text, Nul nul, const std::function<void(std::string_view)>& line);
// The text up to its first NUL byte.
std::string_view UpToNul(std::string_view text);

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Replaces the file with `content` without ever leaving it half written: the bytes go to a
// temporary file in the same folder, which replaces the target only once all of them are on disk.
// Fails with "Cannot create file "<path>". <reason>" or "Stream write error"; the old file then stays.
void WriteAllSafely(const std::string& path, std::string_view content);

// What tells one state of a file from another: its size and the time it was last written.
struct TFileStamp {
    uint64_t Size = 0;
    int64_t Written = 0;
    bool operator==(const TFileStamp&) const = default;
};
// None when there is no such file.
std::optional<TFileStamp> StampOf(const std::string& path);

// Keeps the file's present content as "<path>.bak" (written as safely as any file), so that the write about
// to replace it can be taken back. Nothing happens when the file does not exist. Fails as WriteAllSafely
// does, naming the backup.
void KeepBackup(const std::string& path);

// The steps of a safe write. Tests make one of them fail as the system would, by returning an error
// number (ENOSPC, EACCES ...) from the hook; 0 lets the step run. No hook: nothing is injected.
enum class WriteStep { CreateTemporary, Write, Sync, Replace };
void SetWriteFault(std::function<int(WriteStep)> hook);

}  // namespace TextFile
