/*
 * Checks TRecentList, the ordered list of remembered project paths: at most eight kept after an
 * Add, newest first, and re-adding moving a path to the front. It also checks that name comparison
 * follows the platform, that paths are stored byte for byte, that line breaks are refused, and
 * loading, saving and error reporting through files. Entries copies the list through Count and
 * operator[], so a whole list can be compared at once.
 */
#include "Errors.h"
#include "RecentList.h"
#include "TestProject.h"

namespace {
std::vector<std::string> Entries(const TRecentList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.Count(); ++i) entries.push_back(list[i]);
    return entries;
}
}  // namespace

TEST(RecentList, KeepsTheLastEightNewestFirst) {
    TRecentList list;
    // Nine adds: the first, /p/1.vtm, falls off, leaving /p/9 down to /p/2.
    for (int i = 1; i <= 9; ++i) list.Add("/p/" + std::to_string(i) + ".vtm");
    ASSERT_EQ(list.Count(), 8);
    EXPECT_EQ(list[0], "/p/9.vtm");
    EXPECT_EQ(list[7], "/p/2.vtm");
    list.Add("");
    EXPECT_EQ(list.Count(), 8);
}

// Paths compare as the file system compares names: Linux tells letter case apart, Windows does not.
TEST(RecentList, ReaddingMovesToTheFrontAndLetterCaseFollowsTheFileSystem) {
    TRecentList list;
    list.Add("/a.vtm");
    list.Add("/b.vtm");
    list.Add("/c.vtm");
    list.Add("/a.vtm");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/a.vtm", "/c.vtm", "/b.vtm"}));
    list.Add("/A.VTM");
    // No entry is spelled /B.vtm, so this removal matches only where letter case is ignored.
    list.Remove("/B.vtm");
#ifdef _WIN32
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/A.VTM", "/c.vtm"})) << "the same file, in its new spelling";
#else
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/A.VTM", "/a.vtm", "/c.vtm", "/b.vtm"})) << "four files";
#endif
}

TEST(RecentList, PathsKeepTheirBytesAndAPathWithALineBreakIsNotListed) {
    TempFolder folder;
    TRecentList list;
#ifdef _WIN32  // paths are UTF-8 there
    const std::string paths = "/tmp/caf\xC3\xA9.vtm\r\n/tmp/caf\xC3\xA8.vtm\r\n/tmp/ca\xEF\xAC\x80.vtm\r\n";
#else  // any bytes but "/" and NUL
    const std::string paths = "/tmp/caf\xE9.vtm\r\n/tmp/caf\xE8.vtm\r\n/tmp/caf\xC3\xA9.vtm\r\n";
#endif
    list.LoadFromFile(folder.Write("MRUList.cfg", paths));
    EXPECT_EQ(list.Count(), 3);
    // Either break character on its own keeps a path out, so the count stays 3.
    list.Add("/tmp/two\nlines.vtm");
    list.Add("/tmp/two\rlines.vtm");
    EXPECT_EQ(list.Count(), 3);
    list.SaveToFile(folder.File("MRUList.cfg"));
    EXPECT_EQ(TempFolder::Read(folder.File("MRUList.cfg")), paths);
}

TEST(RecentList, ReadsAnyLineEndsSkipsRepeatsAndTrimsOnlyOnANewPath) {
    TempFolder folder;
    std::string content;
    // Even i ends with CRLF and odd i with a bare LF. Then come a repeat of /p0, an empty line and
    // /last without a line end: 12 + 1 + 1 = 14 entries, with the repeat dropped.
    for (int i = 0; i < 12; ++i) content += "/p" + std::to_string(i) + (i % 2 ? "\n" : "\r\n");
    content += "/p0\r\n\r\n/last";
    TRecentList list;
    list.LoadFromFile(folder.Write("MRUList.cfg", content));
    ASSERT_EQ(list.Count(), 14) << "twelve paths, an empty line and a last line without an end";
    EXPECT_EQ(list[0], "/p0");
    EXPECT_EQ(list[12], "");
    // A path already listed only moves to the front, so the over-long list keeps its 14. The next,
    // new path cuts it to eight.
    list.Add("/p5");
    EXPECT_EQ(list.Count(), 14);
    list.Add("/brand new");
    EXPECT_EQ(list.Count(), 8);

    list.SaveToFile(folder.File("MRUList.cfg"));
    EXPECT_EQ(TempFolder::Read(folder.File("MRUList.cfg")).substr(0, 20), "/brand new\r\n/p5\r\n/p0");
}

TEST(RecentList, MissingFileIsEmptyAndFailuresSayWhy) {
    TempFolder folder;
    TRecentList list;
    list.LoadFromFile(folder.File("none.cfg"));
    EXPECT_EQ(list.Count(), 0);
    list.SaveToFile(folder.File("empty.cfg"));
    EXPECT_EQ(TempFolder::Read(folder.File("empty.cfg")), "");

    // A folder named like the file makes both reading and writing fail. The save message starts
    // with the quoted path, checked as a prefix with rfind at position 0.
    std::filesystem::create_directory(folder.File("dir.cfg"));
    EXPECT_THROW(list.LoadFromFile(folder.File("dir.cfg")), AppError);
    try {
        list.SaveToFile(folder.File("dir.cfg"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + folder.File("dir.cfg") + "\". ", 0), 0u);
    }
}
