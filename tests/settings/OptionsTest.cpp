/*
 * Checks how the application options are read from and written to Options.ini in the app folder.
 * It covers the defaults when no file exists, how a SaveOnClose value is parsed, and the defaults
 * kept for absent or unparsable keys. It also covers the text Save produces next to other sections
 * and the error a failed write raises. The fixture points the app folder at a fresh TempFolder
 * before InitializeOptions. TearDown puts a default TOptions back into the global AppOptions, so
 * no flag leaks into the next test.
 */
#include "AppFolder.h"
#include "ClassOptions.h"
#include "Errors.h"
#include "TestProject.h"

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set first, because OptionsFileName must end up inside it, as the
        // first test checks.
        SetAppFolder(folder.Path.string());
        InitializeOptions();
    }
    void TearDown() override { AppOptions = TOptions{}; }
    void WriteIni(const std::string& content) { folder.Write("Options.ini", content); }
    TempFolder folder;
};

TEST_F(OptionsTest, DefaultsWithoutAFileAndNoFileIsCreated) {
    EXPECT_EQ(OptionsFileName, folder.File("Options.ini"));
    EXPECT_TRUE(AppOptions.UseTimeProgress);
    EXPECT_TRUE(AppOptions.UseDependencyPriorities);
    EXPECT_FALSE(AppOptions.SaveOnClose);
    EXPECT_TRUE(AppOptions.LoadOnStart);
    // Initializing with defaults alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(OptionsFileName));
}

struct FlagText {
    std::string text;
    bool expected;
};
inline std::ostream& operator<<(std::ostream& out, const FlagText& c) { return out << "'" << c.text << "'"; }

class OptionValue : public OptionsTest, public ::testing::WithParamInterface<FlagText> {};

TEST_P(OptionValue, ReadsAsAnInteger) {
    WriteIni("[Main]\r\nSaveOnClose=" + GetParam().text + "\r\n");
    AppOptions.Load();
    EXPECT_EQ(AppOptions.SaveOnClose, GetParam().expected);
}

// Nonzero integers read as true, including negative and prefixed spellings. "yes", "1.0", an empty
// value and 99999999999 read as false, which is SaveOnClose's default; that last number is beyond
// 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, OptionValue,
                         ::testing::Values(FlagText{"1", true}, FlagText{"0", false}, FlagText{"-1", true},
                                           FlagText{"7", true}, FlagText{"0x10", true}, FlagText{"$1", true},
                                           FlagText{"yes", false}, FlagText{"1.0", false}, FlagText{"", false},
                                           FlagText{"99999999999", false}));

TEST_F(OptionsTest, KeysThatAreMissingOrBadKeepTheirDefaults) {
    WriteIni("[Main]\r\nUseTimeProgress=0\r\nLoadOnStart=word\r\n");
    // Initializing again reads the file just written. "word" is not a number, so LoadOnStart stays
    // true, and the absent UseDependencyPriorities stays true as well.
    InitializeOptions();
    EXPECT_FALSE(AppOptions.UseTimeProgress);
    EXPECT_TRUE(AppOptions.UseDependencyPriorities);
    EXPECT_TRUE(AppOptions.LoadOnStart);
}

TEST_F(OptionsTest, SaveWritesAllFourKeysAndKeepsTheRest) {
    WriteIni("[Window]\r\nLeft=10\r\n");
    AppOptions.SaveOnClose = true;
    AppOptions.UseTimeProgress = false;
    AppOptions.Save();
    EXPECT_EQ(TempFolder::Read(OptionsFileName),
              "[Window]\r\nLeft=10\r\n\r\n[Main]\r\nUseTimeProgress=0\r\nUseDependencyPriorities=1\r\n"
              "SaveOnClose=1\r\nLoadOnStart=1\r\n");
    TOptions reread;
    reread.Load();
    EXPECT_FALSE(reread.UseTimeProgress);
    EXPECT_TRUE(reread.SaveOnClose);
}

TEST_F(OptionsTest, UnwritableFileFailsAndLeavesTheFileAlone) {
    SetAppFolder(folder.File("missing-folder"));
    InitializeOptions();
    AppOptions.SaveOnClose = true;
    try {
        AppOptions.Save();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + (folder.Path / "missing-folder" / "Options.ini").string());
    }
    EXPECT_TRUE(AppOptions.SaveOnClose) << "the new flags stay in effect";
}
