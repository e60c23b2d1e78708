#include "Errors.h"
#include "TestProject.h"
#include "TextFile.h"

using namespace std::string_literals;

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};
inline std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.lines.size() << " lines"; }

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, CutsAtEveryKindOfLineEnd) { EXPECT_EQ(TextFile::SplitLines(GetParam().text), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\n", {"a"}},
                      SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\nb\n", {"a", "b"}},
                      SplitCase{"a\rb\r", {"a", "b"}}, SplitCase{"a\n\rb", {"a", "", "b"}},
                      SplitCase{"a\r\n\r\n", {"a", ""}}, SplitCase{"\r\n", {""}},
                      SplitCase{"a\0b\r\nc"s, {"a"}}, SplitCase{"\0"s, {}}));

TEST(TextFile, JoinLinesEndsEveryLineWithCrLf) {
    EXPECT_EQ(TextFile::JoinLines({}), "");
    EXPECT_EQ(TextFile::JoinLines({"a", ""}), "a\r\n\r\n");
}

TEST(TextFile, WriteReplacesThroughALinkAndKeepsTheLink) {
    TempFolder folder;
    const std::string real = folder.Write("real.txt", "old");
    std::filesystem::create_symlink(real, folder.File("link.txt"));
    TextFile::WriteAllSafely(folder.File("link.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.txt")));
    EXPECT_EQ(TempFolder::Read(real), "new");
}

TEST(TextFile, ReadingAFolderOrAMissingFileFails) {
    TempFolder folder;
    EXPECT_THROW(TextFile::ReadAll(folder.Path.string()), AppError);
    EXPECT_THROW(TextFile::ReadAll(folder.File("none")), AppError);
}
