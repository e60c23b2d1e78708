/*
 * Runs the print, export and graph commands on a small project written to a temporary folder. Each
 * run checks what reached standard output and standard error, and the exit code. Every run also
 * checks that the project file is byte for byte unchanged.
 */
#include "ScriptCommands.h"
#include "TestProject.h"
#include "TextFile.h"

#include <sstream>

namespace {

class ScriptCommandsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        const std::string day = std::to_string(static_cast<int>(kToday));
        // Four tasks: Follow-up depends on Base, and "Report, final" depends on Follow-up. Weeds
        // stands alone in its own category. The comma in one name tests CSV quoting.
        project = folder.Write("plan.vtm", "0|Base|5||" + day + "|0|Main|0|0\r\n"
                                           "1|Follow-up|3|0|" + day + "|0|Main|0|0\r\n"
                                           "2|Report, final|1|1|" + day + "|0|Work|0|0\r\n"
                                           "3|Weeds|2||" + day + "|0|garden|0|0\r\n");
        // Kept so that every Run can prove the project file was never rewritten.
        original = TempFolder::Read(project);
    }
    // Runs the command line; what it printed goes to Out and Errors.
    int Run(const std::vector<std::string>& arguments) {
        const TCommandLine line = ParseCommandLine(arguments);
        // A test row must parse, so a parse error shows its text here rather than as a wrong exit
        // code.
        EXPECT_NE(line.What, TCommandLine::Action::Error) << line.Text;
        std::ostringstream out, errors;
        const int code = RunScriptCommand(line, out, errors);
        Out = out.str();
        Errors = errors.str();
        EXPECT_EQ(TempFolder::Read(project), original) << "the project was written";
        return code;
    }

    TempFolder folder;
    std::string project, original, Out, Errors;
};

TEST_F(ScriptCommandsTest, PrintWritesTheDisplayOrderWithItsFigures) {
    ASSERT_EQ(Run({"--print", project}), 0) << Errors;
    // The header line is skipped. Each task comes after what it depends on, so Report is last even
    // with Weeds ranked between. Base's 9 matches 5 + 3 + 1, its own figure plus its two
    // dependents', and the 2 after it counts those dependents.
    EXPECT_EQ(Out.substr(Out.find('\n') + 1),
              "0\tBase\tMain\t5\t5\t9\t2\t2026-12-16\t0\t0\t0\t0\t\n"
              "1\tFollow-up\tMain\t3\t3\t4\t1\t2026-12-16\t0\t1\t0\t0\t0\n"
              "3\tWeeds\tgarden\t2\t2\t2\t0\t2026-12-16\t0\t0\t0\t0\t\n"
              "2\tReport, final\tWork\t1\t1\t1\t0\t2026-12-16\t0\t1\t0\t0\t1\n");
    EXPECT_EQ(Errors, "");

    ASSERT_EQ(Run({"--print", project, "--category", "WORK"}), 0) << Errors;  // as the tabs: any letter case
    EXPECT_EQ(Out.substr(Out.find('\n') + 1), "2\tReport, final\tWork\t1\t1\t1\t0\t2026-12-16\t0\t1\t0\t0\t1\n");
}

TEST_F(ScriptCommandsTest, ExportAndGraphWriteTheirFiles) {
    const std::string csv = folder.File("plan.csv"), html = folder.File("plan.html");
    ASSERT_EQ(Run({"--export", project, csv}), 0) << Errors;
    // The CSV header starts "ID,N", and a name holding a comma is quoted.
    EXPECT_EQ(TempFolder::Read(csv).substr(0, 4), "ID,N");
    EXPECT_NE(TempFolder::Read(csv).find("\"Report, final\""), std::string::npos);
    ASSERT_EQ(Run({"--export", project, html}), 0) << Errors;
    EXPECT_NE(TempFolder::Read(html).find("<h2>garden</h2>"), std::string::npos);

    const std::string dot = folder.File("base.dot"), svg = folder.File("base.svg");
    // Task 0's graph holds the chain of tasks depending on it. Weeds is unrelated and is left out.
    ASSERT_EQ(Run({"--graph", project, "0", dot}), 0) << Errors;
    const std::string description = TempFolder::Read(dot);
    EXPECT_NE(description.find("task1 -> task0"), std::string::npos) << description;
    EXPECT_NE(description.find("task2 -> task1"), std::string::npos) << description;
    EXPECT_EQ(description.find("task3"), std::string::npos) << description;
    ASSERT_EQ(Run({"--graph", project, "0", svg}), 0) << Errors;
    EXPECT_NE(TempFolder::Read(svg).find("<svg"), std::string::npos);
    // The commands that write files print nothing on standard output.
    EXPECT_EQ(Out, "");
}

TEST_F(ScriptCommandsTest, FailuresGoToStandardErrorWithTheWindowsMessages) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const std::string missing = folder.File("missing.vtm");
    const std::string broken = folder.Write("broken.vtm", "0|a\r\n");
    // Every failure exits with 1, prints nothing on standard output and writes one "veltrom: "
    // line. The unwritable folder is checked only by its prefix, because the reason that follows
    // comes from the system.
    const Case cases[] = {
        {{"--print", missing}, "veltrom: Cannot open file \"" + missing + "\". " + kNoSuchFile + ".\n"},
        {{"--print", broken}, "veltrom: List index out of bounds (2)\n"},
        {{"--print", project, "--category", "Home"}, "veltrom: The project has no category \"Home\"\n"},
        {{"--graph", project, "9", folder.File("x.svg")}, "veltrom: The project has no task with ID 9.\n"},
        {{"--export", project, folder.File("no/such/folder.csv")}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), 1) << c.arguments[1];
        if (!c.error.empty()) EXPECT_EQ(Errors, c.error);
        else EXPECT_EQ(Errors.rfind("veltrom: Cannot create file", 0), 0u) << Errors;
        EXPECT_EQ(Out, "");
    }
}

// An output path that is a symbolic link to the project is refused with its own message, and Run
// still checks the project was not touched.
TEST_F(ScriptCommandsTest, TheProjectIsNeverTheFileWritten) {
    const std::string asCsv = folder.Write("plan-link.csv", "");
    // The file was only made to get its path; removing it frees the name for the link.
    std::filesystem::remove(asCsv);
    std::filesystem::create_symlink(project, asCsv);
    EXPECT_EQ(Run({"--export", project, asCsv}), 1);
    EXPECT_EQ(Errors.rfind("veltrom: The file to write, ", 0), 0u) << Errors;
}

}  // namespace
