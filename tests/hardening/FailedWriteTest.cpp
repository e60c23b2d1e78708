// Writes that fail at every step, and on a full or read-only disk: the file on disk stays exactly as it
// was, the message is shown, and the window keeps what it had.
#include "EditorTest.h"
#include "MainWindowTest.h"
#include "TextFile.h"

#include <QCheckBox>
#include <cerrno>
#include <sys/mount.h>

namespace {

// The three files the window writes: the project, the options and the recent list.
enum class Target { Project, Options, RecentList };

// Which write step the injected fault hits, and the errno value that step then reports.
struct FaultCase {
    Target target;
    TextFile::WriteStep step;
    int error;
};

// The arrays are indexed by the enums' order, so they must list names in that same order.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    const char* targets[] = {"project", "options", "recent list"};
    const char* steps[] = {"create", "write", "sync", "replace"};
    return out << targets[int(c.target)] << " fails at " << steps[int(c.step)];
}

// The folder's files other than the ones a test made itself: a left-over temporary file shows here.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    // Sorted so that the before and after lists compare equal whatever order the directory
    // returns.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class FailedWriteTest : public MainWindowTest {
protected:
    // The fault hook is set through a static call, so it is cleared before the base teardown, so
    // that no later write meets it.
    void TearDown() override {
        TextFile::SetWriteFault(nullptr);
        MainWindowTest::TearDown();
    }

    // Whatever the window must still hold after the failure.
    void Act(Target target) {
        // Each branch makes the window write one file. Project renames the first task and saves.
        // Options ticks SaveOnClose in the options dialog and accepts it. RecentList shows the
        // window and closes it.
        switch (target) {
            case Target::Project:
                window->CurrentProject().Tasks.Object(0)->Name = "Changed";
                window->CurrentProject().Modified = true;
                window->actProjectSave->trigger();
                break;
            case Target::Options:
                // The script runs when the options dialog opens modally, and hands back the
                // dialog's result as exec would.
                dialogs.ModalScripts.push_back([](QDialog& dialog) {
                    static_cast<TfrmOptions&>(dialog).chkSaveOnClose->setChecked(true);
                    dialog.accept();
                    return dialog.result();
                });
                window->actMiscOptions->trigger();
                break;
            case Target::RecentList:
                window->show();
                window->close();
                break;
        }
    }
    // The file each target writes, all inside the test folder.
    std::string PathOf(Target target, const std::string& project) const {
        switch (target) {
            case Target::Project: return project;
            case Target::Options: return folder.File("Options.ini");
            default: return folder.File("MRUList.cfg");
        }
    }
    void ExpectWindowKeptItsState(Target target) {
        switch (target) {
            case Target::Project:
                EXPECT_TRUE(window->CurrentProject().Modified);
                EXPECT_EQ(window->CurrentProject().Tasks.Object(0)->Name, "Changed");
                break;
            case Target::Options: EXPECT_TRUE(AppOptions.SaveOnClose) << "the new flags stay in effect"; break;
            case Target::RecentList:
                EXPECT_FALSE(window->isVisible()) << "the message is shown, then the window closes";
                break;
        }
    }
};

class WriteFault : public FailedWriteTest, public ::testing::WithParamInterface<FaultCase> {};

// The "; mine" line and the fixed contents make any rewrite of the options file visible in the
// byte comparison.
TEST_P(WriteFault, LeavesTheFileAsItWasAndSaysWhy) {
    const FaultCase& c = GetParam();
    folder.Write("Options.ini", "[Main]\r\nSaveOnClose=0\r\n; mine\r\n");
    const std::string project = WriteSampleProject();
    folder.Write("MRUList.cfg", "/kept/a.vtm\r\n");
    Start({project});
    const std::string path = PathOf(c.target, project);
    const std::string before = TempFolder::Read(path);
    const auto filesBefore = FilesIn(folder.Path);

    // The hook returns the case's errno at the chosen step and 0, meaning success, at every other
    // step.
    TextFile::SetWriteFault([&](TextFile::WriteStep step) { return step == c.step ? c.error : 0; });
    Act(c.target);

    // The options write always reports one message. A failed write or sync reports "Stream write
    // error.". A failed create or replace names the path and the system's reason. For a project,
    // that path is the .bak file, since the backup is written first.
    std::string expected;
    if (c.target == Target::Options) expected = "Unable to write to " + path + ".";
    else if (c.step == TextFile::WriteStep::Write || c.step == TextFile::WriteStep::Sync) expected = "Stream write error.";
    else if (c.target == Target::Project)  // the backup of the previous version is written first
        expected = "Cannot create file \"" + path + ".bak\". " + std::strerror(c.error) + ".";
    else expected = "Cannot create file \"" + path + "\". " + std::strerror(c.error) + ".";
    ASSERT_FALSE(dialogs.Shown.empty());
    EXPECT_EQ(dialogs.Shown.back(), "error: " + expected);
    EXPECT_EQ(TempFolder::Read(path), before);
    // Comparing the whole listing catches a temporary file left by the failed write.
    EXPECT_EQ(FilesIn(folder.Path), filesBefore) << "no temporary file is left behind";
    ExpectWindowKeptItsState(c.target);

    TextFile::SetWriteFault(nullptr);
    dialogs.Shown.clear();
    // With the hook cleared, the second Act must change the file, so the failure left nothing
    // blocking later writes.
    Act(c.target);  // the same write succeeds once the disk works again
    EXPECT_NE(TempFolder::Read(path), before);
}

// Twelve cases: each of the three targets fails at each of the four steps. The errno values are a
// full disk, an I/O error and a rename across devices.
std::vector<FaultCase> AllFaults() {
    std::vector<FaultCase> cases;
    for (Target target : {Target::Project, Target::Options, Target::RecentList}) {
        cases.push_back({target, TextFile::WriteStep::CreateTemporary, ENOSPC});
        cases.push_back({target, TextFile::WriteStep::Write, ENOSPC});
        cases.push_back({target, TextFile::WriteStep::Sync, EIO});
        cases.push_back({target, TextFile::WriteStep::Replace, EXDEV});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, WriteFault, ::testing::ValuesIn(AllFaults()));

// A small file system of the test's own: a full disk and a read-only one, as the kernel reports them.
class SmallDiskTest : public FailedWriteTest {
protected:
    // Mounting a 64 KiB tmpfs needs privileges; where it fails, the test is skipped. The app
    // folder and options are then pointed at the small disk, so every file the window writes lives
    // there.
    void SetUp() override {
        FailedWriteTest::SetUp();
        disk = folder.Path / "disk";
        std::filesystem::create_directory(disk);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
        mounted = true;
        SetAppFolder(disk.string());
        InitializeOptions();
    }
    void TearDown() override {
        // A lazy unmount, so the unmount is not refused while something still holds a file open on
        // the disk.
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
        FailedWriteTest::TearDown();
    }
    // Opening the filler truncates it. Each 1 KiB block is flushed at once, so the loop stops at
    // the first block the full disk refuses.
    void FillDisk() {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    std::filesystem::path disk;
    bool mounted = false;
};

TEST_F(SmallDiskTest, FullDiskLosesNothing) {
    const std::string day = std::to_string(static_cast<int>(kToday));
    std::string big;
    // 3000 long lines, far more than the 64 KiB disk could hold.
    for (int i = 0; i < 3000; ++i) big += std::to_string(i) + "|A task with a long enough name|1||" + day + "|0|Main|0|0\r\n";
    const std::string project = (disk / "p.vtm").string();
    std::ofstream(project, std::ios::binary) << "0|small|0||" << day << "|0|Main|0|0\r\n";
    std::ofstream(disk / "Options.ini", std::ios::binary) << "[Main]\r\nSaveOnClose=0\r\n";
    std::ofstream(disk / "MRUList.cfg", std::ios::binary) << "/kept.vtm\r\n";
    Start({project});
    window->CurrentProject().Tasks.Clear();
    // The tasks change only in memory; the file on disk still holds the one small task checked
    // below.
    window->CurrentProject().LoadFromText(project, big);  // a large project to write
    window->CurrentProject().Modified = true;
    window->RefreshTaskList(nullptr);
    FillDisk();

    window->actProjectSave->trigger();
    EXPECT_EQ(dialogs.Shown.back(), "error: Stream write error.");
    EXPECT_EQ(TempFolder::Read(project).substr(0, 8), "0|small|");
    EXPECT_TRUE(window->CurrentProject().Modified);

    // The disk is freed and then filled again, so the options and recent list writes below also
    // meet a full disk.
    std::filesystem::remove(disk / "filler");
    std::ofstream(disk / "filler", std::ios::binary) << std::string(60 * 1024, 'x');
    FillDisk();
    Act(Target::Options);
    // The file keeps its old bytes, yet the new flag stays in effect in memory.
    EXPECT_EQ(TempFolder::Read((disk / "Options.ini").string()), "[Main]\r\nSaveOnClose=0\r\n");
    EXPECT_TRUE(AppOptions.SaveOnClose);
    // A clean project, so closing does not stop to ask about saving.
    window->CurrentProject().Modified = false;
    window->show();
    window->close();
    EXPECT_EQ(TempFolder::Read((disk / "MRUList.cfg").string()), "/kept.vtm\r\n");
    EXPECT_EQ(dialogs.Shown.back(), "error: Stream write error.");
    EXPECT_FALSE(window->isVisible()) << "an unwritable recent list never keeps the window open";
}

TEST_F(SmallDiskTest, ReadOnlyFolderLosesNothing) {
    const std::string project = (disk / "p.vtm").string();
    const std::string day = std::to_string(static_cast<int>(kToday));
    std::ofstream(project, std::ios::binary) << "0|small|0||" << day << "|0|Main|0|0\r\n";
    std::ofstream(disk / "MRUList.cfg", std::ios::binary) << "/kept.vtm\r\n";
    Start({project});
    // Remounted read-only after start-up, so the files exist and can be read, but nothing can be
    // created.
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);

    window->CurrentProject().Modified = true;
    window->actProjectSave->trigger();
    EXPECT_EQ(dialogs.Shown.back(), "error: Cannot create file \"" + project + ".bak\". Read-only file system.");
    EXPECT_TRUE(window->CurrentProject().Modified);
    Act(Target::Options);
    EXPECT_EQ(dialogs.Shown.back(), "error: Unable to write to " + (disk / "Options.ini").string() + ".");
    window->CurrentProject().Modified = false;
    window->show();
    // The recent list fails to write, and the window still closes.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.Shown.back(), "error: Cannot create file \"" + (disk / "MRUList.cfg").string() +
                                        "\". Read-only file system.");
    EXPECT_EQ(TempFolder::Read((disk / "MRUList.cfg").string()), "/kept.vtm\r\n");
    EXPECT_EQ(TempFolder::Read(project).substr(0, 8), "0|small|");
}

// A folder where Options.ini should be: the write fails with the usual message, and the folder is
// not replaced.
TEST_F(FailedWriteTest, OptionsFileThatIsAFolderStaysAFolder) {
    std::filesystem::create_directory(folder.File("Options.ini"));
    Start();
    Act(Target::Options);
    EXPECT_EQ(dialogs.Shown.back(), "error: Unable to write to " + folder.File("Options.ini") + ".");
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("Options.ini")));
}
