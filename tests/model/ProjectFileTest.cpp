/*
 * Tests reading and writing the pipe-separated project file through TProject::LoadFromFile,
 * SaveToFile and ToFileText and TTask::ToLine. Each line holds nine fields in the order the first
 * test shows: id, name, priority, comma-separated dependency ids, day serial, done flag, category,
 * milestone and ignore-time-progress. The fixture's TempFolder holds every file, and LoadError
 * turns a load into the AppError message it throws, or an empty string on success. The tests cover
 * round trips, line-end and field rules, repeated and dangling ids, failure messages, random and
 * huge input, and text encodings.
 */
#include "Errors.h"
#include "PathCompare.h"
#include "TestProject.h"

#include <random>

using namespace std::string_literals;

class ProjectFileTest : public ModelTest {
protected:
    TempFolder folder;

    std::string LoadError(const std::string& content) {
        TProject project;
        try {
            project.LoadFromFile(folder.Write("p.vtm", content));
        } catch (const AppError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ProjectFileTest, WritesTheDocumentedLine) {
    TProject project;
    TTask* one = AddTask(project, "one");
    one->Id = 1;
    TTask* two = AddTask(project, "two");
    two->Id = 2;
    TTask* report = AddTask(project, "Write report", 5, {one, two}, "Work");
    report->Id = 3;
    // The 0.75 is dropped: the fifth field holds only the whole day serial, 39448 here, and the
    // sixth is the done flag.
    report->CreationDate = Clock::DaySerial(2008, 1, 1) + 0.75;
    EXPECT_EQ(report->ToLine(), "3|Write report|5|1,2|39448|0|Work|0|0");
}

TEST_F(ProjectFileTest, SaveAndLoadGiveTheSameTasks) {
    TProject project;
    TTask* a = AddTask(project, "alpha", -4, {}, "Home");
    TTask* b = AddTask(project, "beta", 7, {}, "Work");
    // c lists b before a, and the reload must keep that order rather than sort by id.
    TTask* c = AddTask(project, "gamma", 2, {b, a});
    c->Milestone = 1;
    b->IgnoreTimeProgress = 1;
    a->CreationDate = kToday - 3 + 0.9;
    const std::string path = folder.File("round.vtm");
    project.SaveToFile(path);

    TProject loaded;
    loaded.LoadFromFile(path);
    ASSERT_EQ(loaded.Tasks.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TTask& before = *project.Tasks.Object(i);
        const TTask& after = *loaded.Tasks.Object(i);
        EXPECT_EQ(after.Id, before.Id);
        EXPECT_EQ(after.Name, before.Name);
        EXPECT_EQ(after.Priority, before.Priority);
        EXPECT_EQ(after.Category, before.Category);
        EXPECT_EQ(after.Milestone, before.Milestone);
        EXPECT_EQ(after.IgnoreTimeProgress, before.IgnoreTimeProgress);
        EXPECT_EQ(after.CreationDate, std::trunc(before.CreationDate)) << "the time of day is lost";
        ASSERT_EQ(after.Dependencies.size(), before.Dependencies.size());
        for (size_t k = 0; k < after.Dependencies.size(); ++k)
            EXPECT_EQ(after.Dependencies[k]->Id, before.Dependencies[k]->Id);
    }
    // LastId ends as the largest id loaded, here 2.
    EXPECT_EQ(loaded.LastId, 2);
    EXPECT_FALSE(loaded.Modified);
    EXPECT_EQ(loaded.FileName, path);
    // The file's bytes equal the text ToFileText builds from the loaded project, so saving again
    // would change nothing.
    EXPECT_EQ(TempFolder::Read(path), loaded.ToFileText());
}

TEST_F(ProjectFileTest, DoneStateIsWrittenAsComputed) {
    TProject project;
    // Nothing sorts these tasks, so they keep creation order: open 0, marked 1, finished 2,
    // milestone 3.
    TTask* open = AddTask(project, "open");
    TTask* marked = AddTask(project, "marked", 0, {open});
    marked->Done = 1;
    TTask* finished = AddTask(project, "finished");
    finished->Done = 1;
    TTask* milestone = AddTask(project, "milestone", 0, {finished});
    milestone->Milestone = 1;
    const std::string path = folder.File("done.vtm");
    project.SaveToFile(path);
    TProject loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Tasks.Object(1)->Done, 0) << "a done mark whose dependency is open is lost";
    EXPECT_EQ(loaded.Tasks.Object(3)->Done, 1) << "a finished milestone comes back marked";
    // The done flag read from the file stays on the task, so it remains done after it stops being
    // a milestone.
    loaded.Tasks.Object(3)->Milestone = 0;
    EXPECT_TRUE(loaded.Tasks.Object(3)->IsDone());
}

TEST_F(ProjectFileTest, EmptyProjectIsAZeroByteFileAndLoadsBack) {
    TProject project;
    const std::string path = folder.File("empty.vtm");
    project.SaveToFile(path);
    EXPECT_EQ(TempFolder::Read(path), "");
    TProject loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Tasks.Count(), 0);
    // An empty file still leaves one default category, and with no task read LastId stays -1.
    EXPECT_EQ(loaded.Categories.Count(), 1);
    EXPECT_EQ(loaded.LastId, -1);
}

TEST_F(ProjectFileTest, ReadsLinesAndFieldsAsTheFormatSays) {
    TProject project;
    // The space before 7 is accepted, id 7 resolves to index 1 and id 3 to index 2, the first task
    // bearing it; the empty category becomes Main; WORK and mAiN join categories already met
    // regardless of case; the s suffix keeps the NUL in the string, and reading stops there.
    project.LoadFromFile(folder.Write(
        "p.vtm",
        "5||1| 7,3|40000|0||2|256\r\n"          // empty name, empty category, spaces before an id
        "7|later|0||40000|1|work|0|0|extra|x\n"  // fields past the ninth are ignored; LF alone ends a line
        "3|dup|0||40000|0|WORK|0|0\r"            // a lone CR ends a line; category spelled as first met
        "3|dup2|0||40000|0|mAiN|0|0\r\n"         // the same id again
        "-1|new|0|3|40000|0|Zeta|0|0"            // last line without a line end
        "\0ignored after NUL"s));
    ASSERT_EQ(project.Tasks.Count(), 5);
    const TTask* first = project.Tasks.Object(0);
    EXPECT_EQ(first->Name, "");
    EXPECT_EQ(first->Category, "Main");
    EXPECT_EQ(first->Milestone, 2);
    EXPECT_EQ(first->IgnoreTimeProgress, 0);
    EXPECT_EQ(first->Dependencies,
              (std::vector<TTask*>{project.Tasks.Object(1), project.Tasks.Object(2)}));
    EXPECT_EQ(project.Tasks.Object(4)->Dependencies, std::vector<TTask*>{project.Tasks.Object(2)});
    EXPECT_EQ(project.Tasks.Object(4)->Id, -1);
    EXPECT_EQ(project.Tasks.Object(2)->Id, 3);
    // 8 is one past 7, the largest id read.
    EXPECT_EQ(project.Tasks.Object(3)->Id, 8) << "a repeated id is replaced once references are resolved";
    EXPECT_EQ(project.LastId, 8);
    ASSERT_EQ(project.Categories.Count(), 3);
    EXPECT_EQ(project.Categories[0], "Main");
    EXPECT_EQ(project.Categories[1], "work");
    EXPECT_EQ(project.Categories[2], "Zeta");
    // Writing back drops the space before 7 and names the Main category.
    EXPECT_EQ(first->ToLine(), "5||1|7,3|40000|0|Main|2|0");
}

TEST_F(ProjectFileTest, RepeatedIdsCannotMoveAReferenceThroughSaveAndLoad) {
    TProject project;
    // b and c share an id; a depends on it, which means b, the earlier one.
    project.LoadFromFile(folder.Write("p.vtm",
                                      "1|a|0|5|40000|0|Main|0|0\r\n"
                                      "5|b|0||40000|0|Main|0|0\r\n"
                                      "5|c|9||40000|0|Main|0|0\r\n"));
    TTask* a = project.Tasks.Object(0);
    TTask* b = project.Tasks.Object(1);
    ASSERT_EQ(a->Dependencies, std::vector<TTask*>{b});
    // The reload below must still link a to b, not to c, which now comes first while sharing id 5.
    project.SortTasks();  // c (higher total) now comes before b
    const std::string path = folder.File("again.vtm");
    project.SaveToFile(path);
    TProject reloaded;
    reloaded.LoadFromFile(path);
    for (int i = 0; i < reloaded.Tasks.Count(); ++i)
        if (reloaded.Tasks.Object(i)->Name == "a")
            EXPECT_EQ(reloaded.Tasks.Object(i)->Dependencies.at(0)->Name, "b");

    TProject exhausted;
    exhausted.LoadFromFile(folder.Write("max.vtm",
                                        "2147483647|a|0||40000|0|Main|0|0\r\n"
                                        "2147483647|b|0||40000|0|Main|0|0\r\n"
                                        "0|c|0||40000|0|Main|0|0\r\n"));
    // Both tasks claim the largest int32, so one past it would leave the range; the second is
    // expected to get 1, the smallest id not in use.
    EXPECT_EQ(exhausted.Tasks.Object(1)->Id, 1);
}

TEST_F(ProjectFileTest, DropsIdsThatNameNoTaskAndAcceptsCycles) {
    TProject project;
    project.LoadFromFile(folder.Write("p.vtm",
                                      "1|a|0|2,99,1|40000|1|Main|0|0\r\n"
                                      "2|b|0|1|40000|1|Main|0|0\r\n"));
    ASSERT_EQ(project.Tasks.Count(), 2);
    TTask* a = project.Tasks.Object(0);
    TTask* b = project.Tasks.Object(1);
    // 99 names no task and is dropped; 1 is a's own id, so the self-reference stays.
    EXPECT_EQ(a->Dependencies, (std::vector<TTask*>{b, a}));
    // The sixth field marks both done, yet they wait on each other and neither counts as done.
    EXPECT_FALSE(a->IsDone());
    EXPECT_FALSE(b->IsDone());
    project.SortTasks();
    EXPECT_EQ(project.Tasks.Count(), 2);
}

struct LoadFailure {
    std::string content;
    std::string message;
};
// Printing only the message gives each parameterised case a readable description in failure
// output.
inline std::ostream& operator<<(std::ostream& out, const LoadFailure& c) { return out << c.message; }

class ProjectFileFailure : public ProjectFileTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(ProjectFileFailure, StopsWithTheMessage) { EXPECT_EQ(LoadError(GetParam().content), GetParam().message); }

// An empty line, including the one a CR after LF produces, fails as the integer ''; a short line
// reports the first missing field index, and 1|a|0 reports 4, not 3, because the date is read
// before the dependencies, as the last two cases also show; number fields reject spaces,
// fractions, words and values past int32; dependency lists reject trailing spaces, empty items and
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileFailure,
    ::testing::Values(
        LoadFailure{"\r\n", "'' is not a valid integer value"},
        LoadFailure{"1|a|0||1|0|Main|0|0\r\n\r\n", "'' is not a valid integer value"},
        LoadFailure{"1|a|0||1|0|Main|0|0\n\r", "'' is not a valid integer value"},
        LoadFailure{"1", "List index out of bounds (1)"},
        LoadFailure{"1|a|0", "List index out of bounds (4)"},
        LoadFailure{"1|a|0||1", "List index out of bounds (5)"},
        LoadFailure{"1|a|0||1|0|Main|0", "List index out of bounds (8)"},
        LoadFailure{"x|a|0||1|0|Main|0|0", "'x' is not a valid integer value"},
        LoadFailure{"1|a|1.5||1|0|Main|0|0", "'1.5' is not a valid integer value"},
        LoadFailure{"1|a|0||2147483648|0|Main|0|0", "'2147483648' is not a valid integer value"},
        LoadFailure{"1|a|0||1|yes|Main|0|0", "'yes' is not a valid integer value"},
        LoadFailure{"1|a|0||1|0|Main|0 |0", "'0 ' is not a valid integer value"},
        LoadFailure{"1|a|0||1|0|Main|0|", "'' is not a valid integer value"},
        LoadFailure{"1|a|0|1 |1|0|Main|0|0", "Invalid dependency ID!"},
        LoadFailure{"1|a|0|1,,2|1|0|Main|0|0", "Invalid dependency ID!"},
        LoadFailure{"1|a|0|1,|1|0|Main|0|0", "Invalid dependency ID!"},
        LoadFailure{"1|a|0|99999999999|1|0|Main|0|0", "Invalid dependency ID!"},
        // the reading order decides which fault is reported
        LoadFailure{"1|a|0|bad|x|0|Main|0|0", "'x' is not a valid integer value"},
        LoadFailure{"1|a|0|bad|1|0|Main|0|0", "Invalid dependency ID!"}));

TEST_F(ProjectFileTest, FailedLoadKeepsWhatWasReadAndTheFileName) {
    TProject project;
    const std::string path = folder.Write("p.vtm", "1|a|0||1|0|Work|0|0\r\nbroken\r\n");
    // The first line's task stays loaded after the throw, and FileName already holds the path.
    EXPECT_THROW(project.LoadFromFile(path), AppError);
    EXPECT_EQ(project.FileName, path);
    EXPECT_EQ(project.Tasks.Count(), 1);

    TProject missing;
    const std::string absent = folder.File("absent.vtm");
    try {
        missing.LoadFromFile(absent);
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + absent + "\". " + kNoSuchFile);
    }
    // A file that cannot be opened leaves FileName untouched.
    EXPECT_TRUE(missing.FileName.empty());
}

TEST_F(ProjectFileTest, AnyBytesEitherLoadOrFailWithAMessage) {
    // A fixed seed gives the same bytes on every run; only AppError is caught, so any other
    // exception fails the test.
    std::mt19937 random(7);
    const std::string alphabet = "0123456789|,-+$x \r\n\0abcF\xff"s;
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        const int length = int(random() % 200);
        for (int i = 0; i < length; ++i)
            bytes += round % 2 ? char(random() % 256) : alphabet[random() % alphabet.size()];
        TProject project;
        try {
            project.LoadFromFile(folder.Write("junk.vtm", bytes));
            project.SortTasks();
            project.ToFileText();
        } catch (const AppError&) {
        }
    }
}

TEST_F(ProjectFileTest, HugeFilesAndLinesLoad) {
    // A one-mebibyte name, then about 50 MiB of lines, each depending on the previous id, with
    // priority and day serial at the int32 extremes.
    const std::string longName(1 << 20, 'n');
    std::string content = "1|" + longName + "|0||40000|1|Main|0|0\r\n";
    content.reserve(50u << 20);
    for (int id = 2; content.size() < (50u << 20); ++id)
        content += std::to_string(id) + "|task|2147483647|" + std::to_string(id - 1) + "|-2147483648|1|C" +
                   std::to_string(id % 7) + "|0|0\r\n";
    TProject project;
    project.LoadFromFile(folder.Write("big.vtm", content));
    EXPECT_GT(project.Tasks.Count(), 900000);
    EXPECT_EQ(project.Tasks.Object(0)->Name.size(), longName.size());
    // Categories C0 to C6 plus the default make eight.
    EXPECT_EQ(project.Categories.Count(), 8);
    // Every line is flagged done and depends only on the line before, so the last task in the
    // chain counts as done.
    EXPECT_TRUE(project.Tasks.Object(project.Tasks.Count() - 1)->IsDone());
}

TEST_F(ProjectFileTest, RefusesToWriteTextThatWouldReadBackDifferently) {
    const std::string path = folder.Write("keep.vtm", "old content");
    // Each string holds the field separator, a line end or a NUL, any of which would split or cut
    // the field when read back.
    for (const std::string& bad : {"a|b"s, "line\nbreak"s, "carriage\rreturn"s, "ends\0early"s}) {
        for (bool inName : {true, false}) {
            TProject project;
            TTask* task = AddTask(project, "fine");
            (inName ? task->Name : task->Category) = bad;
            try {
                project.SaveToFile(path);
                FAIL() << bad;
            } catch (const AppError& e) {
                EXPECT_NE(std::string(e.what()).find("cannot be saved"), std::string::npos);
            }
            // The refused save leaves the existing file's bytes as they were.
            EXPECT_EQ(TempFolder::Read(path), "old content");
        }
    }
}

TEST_F(ProjectFileTest, FailedWritesLeaveTheOldFile) {
    TProject project;
    AddTask(project, "a");
    // FullPath is used because the message quotes the full path.
    const std::string missingFolder = FullPath(folder.File("nowhere/p.vtm"));
    try {
        project.SaveToFile(missingFolder);
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + missingFolder + "\". " + kNoSuchFolder);
    }
    std::filesystem::create_directory(folder.File("dir.vtm"));
    EXPECT_THROW(project.SaveToFile(folder.File("dir.vtm")), AppError);
    // A directory in the file's place makes the save throw, and the directory is left standing.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("dir.vtm")));

    const std::string kept = folder.Write("kept.vtm", "before");
    project.SaveToFile(kept);
    EXPECT_EQ(TempFolder::Read(kept).substr(0, 4), "0|a|");
    // Only dir.vtm and kept.vtm remain after kept.vtm is replaced.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 2) << "no temporary file is left";
}

TEST_F(ProjectFileTest, TextThatIsNotUtf8IsWindows1252AndKeptByteForByte) {
    // Two categories that differ in one accented letter stay two; a letter-case variant joins its category.
    const std::string text = "0|Caf\xE9|0||40000|0|Caf\xE9|0|0\r\n"
                             "1|Tea|0||40000|0|Caf\xE8|0|0\r\n"
                             "2|\x80 and \x81|0||40000|0|CAF\xC9|0|0\r\n";
    TProject project;
    // The lone high bytes are not valid UTF-8, so the file is read as Windows-1252; CAF\xC9 joins
    // Caf\xE9 by letter case, Caf\xE8 stays separate, and with Main that makes three.
    project.LoadFromFile(folder.Write("cp1252.vtm", text));
    EXPECT_EQ(project.Encoding(), TTextEncoding::Windows1252);
    ASSERT_EQ(project.Categories.Count(), 3);
    EXPECT_EQ(project.Categories.IndexOf("caf\xE9"), project.Categories.IndexOf("Caf\xE9"));
    EXPECT_NE(project.Categories.IndexOf("Caf\xE8"), project.Categories.IndexOf("Caf\xE9"));
    project.SaveToFile(folder.File("again.vtm"));
    // Each task keeps its own category spelling, so the save reproduces the input exactly.
    EXPECT_EQ(TempFolder::Read(folder.File("again.vtm")), text) << "the same bytes, none replaced";

    // The same letters as UTF-8 read as UTF-8: "Caf\xC3\xA9" and "CAF\xC3\x89" are one category.
    TProject utf8;
    utf8.LoadFromFile(folder.Write("utf8.vtm", "0|a|0||40000|0|Caf\xC3\xA9|0|0\r\n1|b|0||40000|0|CAF\xC3\x89|0|0\r\n"));
    EXPECT_EQ(utf8.Encoding(), TTextEncoding::Utf8);
    // Main and the one merged category.
    EXPECT_EQ(utf8.Categories.Count(), 2);
}

TEST_F(ProjectFileTest, ADependencyNamedTwiceIsHeldOnce) {
    TProject project;
    project.LoadFromFile(folder.Write("p.vtm", "0|a|0||40000|0|Main|0|0\r\n1|b|0|0,0,0|40000|0|Main|0|0\r\n"));
    // Id 0 listed three times becomes one dependency, and ToLine writes it once.
    EXPECT_EQ(project.Tasks.Object(1)->Dependencies, std::vector<TTask*>{project.Tasks.Object(0)});
    EXPECT_EQ(project.Tasks.Object(1)->ToLine(), "1|b|0|0|40000|0|Main|0|0");
}
