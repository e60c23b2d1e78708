/*
 * Tests TextFile's line splitting and joining, its reads, and saves through WriteAllSafely, plus
 * how AppFolder picks the settings folder. Saves are tried through a link, on files the user may
 * not write, in folders that take no new file, and for their error messages. On POSIX systems the
 * permission tests drop root so that permissions apply. TextFile::SetWriteFault installs a
 * callback the save calls with each WriteStep; the leftover test uses it to look into the folder
 * while a save runs.
 */
#include "AppFolder.h"
#include "Errors.h"
#include "TestProject.h"
#include "TextFile.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace std::string_literals;

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};
// Prints the line count, since the text may hold control bytes.
inline std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.lines.size() << " lines"; }

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, CutsAtEveryKindOfLineEnd) { EXPECT_EQ(TextFile::SplitLines(GetParam().text), GetParam().lines); }

// CR, LF and CRLF each end a line, and LF followed by CR is two ends, giving an empty line. A
// final end adds no empty line. A NUL byte ends the text, so nothing after it is read. The s
// suffix keeps the NUL inside the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\n", {"a"}},
                      SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\nb\n", {"a", "b"}},
                      SplitCase{"a\rb\r", {"a", "b"}}, SplitCase{"a\n\rb", {"a", "", "b"}},
                      SplitCase{"a\r\n\r\n", {"a", ""}}, SplitCase{"\r\n", {""}},
                      SplitCase{"a\0b\r\nc"s, {"a"}}, SplitCase{"\0"s, {}}));

// Each line gets CRLF, including the last one, and an empty list gives empty text.
TEST(TextFile, JoinLinesEndsEveryLineWithCrLf) {
    EXPECT_EQ(TextFile::JoinLines({}), "");
    EXPECT_EQ(TextFile::JoinLines({"a", ""}), "a\r\n\r\n");
}

#ifndef _WIN32  // links on Windows need a privilege of their own
// The save goes through the link to the real file, whose content changes, while the link itself
// stays a link.
TEST(TextFile, WriteReplacesThroughALinkAndKeepsTheLink) {
    TempFolder folder;
    const std::string real = folder.Write("real.txt", "old");
    std::filesystem::create_symlink(real, folder.File("link.txt"));
    TextFile::WriteAllSafely(folder.File("link.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.txt")));
    EXPECT_EQ(TempFolder::Read(real), "new");
}
#endif

// Reading a folder and reading a path that does not exist both throw AppError.
TEST(TextFile, ReadingAFolderOrAMissingFileFails) {
    TempFolder folder;
    EXPECT_THROW(TextFile::ReadAll(folder.Path.string()), AppError);
    EXPECT_THROW(TextFile::ReadAll(folder.File("none")), AppError);
}

namespace {
// Returns the AppError message, or empty text when no AppError is thrown; other exceptions pass
// through.
std::string Failure(const std::function<void()>& write) {
    try {
        write();
    } catch (const AppError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

#ifdef _WIN32
TEST(TextFile, AReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    const std::string path = folder.Write("locked.vtm", "protected");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The message starts with the quoted path, and the system's text follows it.
    EXPECT_EQ(Failure([&] { TextFile::WriteAllSafely(path, "new"); }).rfind("Cannot create file \"" + path + "\". ", 0), 0u);
    EXPECT_EQ(TempFolder::Read(path), "protected");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
#else
namespace {
// Runs `check` as an ordinary user ("nobody"), who, unlike root, is held back by permissions. As root the
// check runs in a child process that gives up root first.
bool AsOrdinaryUser(const std::function<bool()>& check) {
    // Without root the check runs directly in this process.
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) {
        // The group has to be set first, because once the user id is dropped the process may no
        // longer change its group.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        // _exit ends the child without running the parent's exit handlers, and the exit code
        // carries the result.
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Succeeds only when the child exited normally with code 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST(TextFile, AFileTheUserMayNotWriteIsNotReplaced) {
    TempFolder folder;
    // The folder is opened to everyone, so only the file's own read-only mode can block the save.
    chmod(folder.Path.c_str(), 0777);
    const std::string path = folder.Write("locked.vtm", "protected");
    chmod(path.c_str(), 0444);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return Failure([&] { TextFile::WriteAllSafely(path, "new"); }) ==
                   "Cannot create file \"" + path + "\". Permission denied" &&
               TempFolder::Read(path) == "protected";
    }));
    // The failed save must leave nothing behind but the locked file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 1) << "no temporary file is left";
}

// The file may be written, but the folder takes no new entries, so no temporary file can be made
// there and the save writes into the file in place.
TEST(TextFile, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    TempFolder folder;
    const std::string path = folder.Write("mine.vtm", "old content");
    chmod(path.c_str(), 0666);
    chmod(folder.Path.c_str(), 0555);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return Failure([&] { TextFile::WriteAllSafely(path, "new"); }).empty() && TempFolder::Read(path) == "new";
    }));
    EXPECT_TRUE(AsOrdinaryUser([&] {  // a new file there still cannot be made
        return Failure([&] { TextFile::WriteAllSafely(folder.File("other.vtm"), "x"); }) ==
               "Cannot create file \"" + folder.File("other.vtm") + "\". Permission denied";
    }));
}

// An installed program's folder takes no new file: its settings then go to the user's folder instead.
TEST(AppFolder, SettingsStayBesideTheProgramUnlessTheProgramsFolderMayNotBeWritten) {
    // The settings folder path ends with a slash.
    TempFolder folder;
    SetAppFolder(folder.Path.string());
    EXPECT_EQ(SettingsFolder(), folder.Path.string() + "/");
    EXPECT_TRUE(FolderIsWritable(folder.Path.string()));
    chmod(folder.Path.c_str(), 0555);
    // The write probe must leave no file behind in the folder.
    EXPECT_TRUE(AsOrdinaryUser([&] { return !FolderIsWritable(folder.Path.string()); }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 0) << "the probe leaves nothing";
    SetSettingsFolder(folder.File("user"));
    EXPECT_EQ(SettingsFolder(), folder.File("user") + "/");
    // Setting the program folder again drops the settings folder chosen before it.
    SetAppFolder(folder.Path.string());
    EXPECT_EQ(SettingsFolder(), folder.Path.string() + "/") << "a new program folder starts over";
}
#endif

// The relative paths are resolved against the current folder, and the messages must show the full
// path. The current folder is set back right after the two calls.
TEST(TextFile, MessagesNameTheFullPath) {
    TempFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path);
    const std::string missing = Failure([] { TextFile::ReadAll("p2.vtm"); });
    const std::string uncreatable = Failure([] { TextFile::WriteAllSafely("nowhere/p2.vtm", "x"); });
    std::filesystem::current_path(previous);
#ifdef _WIN32  // the system's own words follow
    EXPECT_EQ(missing.rfind("Cannot open file \"" + folder.File("p2.vtm") + "\". ", 0), 0u) << missing;
    EXPECT_EQ(uncreatable.rfind("Cannot create file \"" + folder.File("nowhere\\p2.vtm") + "\". ", 0), 0u) << uncreatable;
#else
    EXPECT_EQ(missing, "Cannot open file \"" + folder.File("p2.vtm") + "\". No such file or directory");
    EXPECT_EQ(uncreatable, "Cannot create file \"" + folder.File("nowhere/p2.vtm") + "\". No such file or directory");
#endif
}

// A save killed midway leaves its temporary file, named after the target; the next save removes those
// an hour old and leaves younger ones, which may belong to a save still running elsewhere.
TEST(TextFile, LeftoversOfKilledSavesAreRemovedByTheNextSave) {
    TempFolder folder;
    // Names are the target's name with a dot in front, then .veltrom- and six characters. The
    // lookalike's ending does not fit that form, and otherTarget belongs to q.vtm, so both must
    // survive even though they are old.
    const std::string old = folder.Write(".p.vtm.veltrom-AbC123", "half written");
    const std::string young = folder.Write(".p.vtm.veltrom-XyZ789", "being written");
    const std::string otherTarget = folder.Write(".q.vtm.veltrom-AbC123", "another file's");
    const std::string lookalike = folder.Write(".p.vtm.veltrom-notours", "not ours");
    const auto twoHoursAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    // Only young keeps its fresh timestamp; the other three are set two hours back.
    for (const auto& path : {old, otherTarget, lookalike}) std::filesystem::last_write_time(path, twoHoursAgo);

    std::vector<std::string> seenDuringWrite;
    // At the Write step the callback lists the folder. Returning 0 lets the save go on.
    TextFile::SetWriteFault([&](TextFile::WriteStep step) {
        if (step == TextFile::WriteStep::Write)
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
                seenDuringWrite.push_back(entry.path().filename().string());
        return 0;
    });
    TextFile::WriteAllSafely(folder.File("p.vtm"), "content");
    // Clears the callback so that later saves run without it.
    TextFile::SetWriteFault(nullptr);
    // At the Write step old is still present, so four names match: old, young, the lookalike and
    // the save's own temporary file.
    EXPECT_EQ(std::count_if(seenDuringWrite.begin(), seenDuringWrite.end(),
                            [](const std::string& name) { return name.rfind(".p.vtm.veltrom-", 0) == 0; }),
              4) << "the save's own temporary file is named after its target";
    EXPECT_FALSE(std::filesystem::exists(old));
    for (const auto& kept : {young, otherTarget, lookalike}) EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    EXPECT_EQ(TempFolder::Read(folder.File("p.vtm")), "content");
}
