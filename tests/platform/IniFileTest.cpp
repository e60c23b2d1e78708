/*
 * Tests TIniFile against real files in a TempFolder: how it reads keys, writes them back, and
 * fails. Section and key names match without regard to case or surrounding spaces. UpdateFile
 * writes the changes back and leaves every other line as it was.
 */
#include "Errors.h"
#include "IniFile.h"
#include "TestProject.h"

TEST(IniFile, WritingAKeyKeepsEveryOtherLine) {
    TempFolder folder;
    // The file mixes ; and # comments, blank lines, a lower-case section name with spaces inside
    // its brackets, and a key and value padded with spaces.
    const std::string path = folder.Write("o.ini",
                                          "; a comment\r\n"
                                          "[Other]\r\n"
                                          "SaveOnClose=keep me\r\n"
                                          "\r\n"
                                          "[ main ]\r\n"
                                          "  saveonclose =  0  \r\n"
                                          "# another comment\r\n"
                                          "Custom=x\r\n"
                                          "\r\n"
                                          "[Tail]\r\n"
                                          "z=1\r\n");
    TIniFile ini(path);
    // "[ main ]" matches Main, and the padded value reads back trimmed as "0".
    EXPECT_EQ(ini.ReadString("Main", "SaveOnClose"), "0");
    EXPECT_EQ(ini.ReadString("other", "saveonclose"), "keep me");
    EXPECT_EQ(ini.ReadString("Main", "Missing"), std::nullopt);
    EXPECT_EQ(ini.ReadString("Nowhere", "z"), std::nullopt);
    // The existing key is rewritten under its spelling in the file without the padding. The new
    // key goes after the section's last key, before the blank line. A new section is appended at
    // the end after a blank line.
    ini.WriteString("Main", "SaveOnClose", "1");
    ini.WriteString("Main", "LoadOnStart", "0");
    ini.WriteString("New", "k", "v");
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Read(path),
              "; a comment\r\n"
              "[Other]\r\n"
              "SaveOnClose=keep me\r\n"
              "\r\n"
              "[ main ]\r\n"
              "saveonclose=1\r\n"
              "# another comment\r\n"
              "Custom=x\r\n"
              "LoadOnStart=0\r\n"
              "\r\n"
              "[Tail]\r\n"
              "z=1\r\n"
              "\r\n"
              "[New]\r\n"
              "k=v\r\n");
}

// Reading a file that is not there finds nothing. UpdateFile then creates the file with CRLF line
// ends.
TEST(IniFile, MissingFileReadsEmptyAndIsCreatedOnWrite) {
    TempFolder folder;
    TIniFile ini(folder.File("new.ini"));
    EXPECT_EQ(ini.ReadString("Main", "a"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.ini"))) << "reading never creates the file";
    ini.WriteString("Main", "a", "1");
    ini.WriteString("Main", "b", "0");
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Read(folder.File("new.ini")), "[Main]\r\na=1\r\nb=0\r\n");
}

// The quotes are removed when the value is read but stay in the file, and new lines get the file's
// own LF ends.
TEST(IniFile, KeepsTheFilesLineEndsAndQuotedValues) {
    TempFolder folder;
    const std::string path = folder.Write("lf.ini", "[Main]\nA=\"1\"\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Main", "A"), "1");
    ini.WriteString("Main", "B", "0");
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Read(path), "[Main]\nA=\"1\"\nB=0\n");
}

// A path whose folder does not exist, and a path that is a folder, both make UpdateFile throw
// AppError. The message names the path, and the folder is left in place.
TEST(IniFile, FailedWriteNamesTheFileAndKeepsIt) {
    TempFolder folder;
    const std::string path = folder.File("sub/o.ini");
    TIniFile ini(path);
    ini.WriteString("Main", "a", "1");
    try {
        ini.UpdateFile();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    std::filesystem::create_directory(folder.File("dir.ini"));
    TIniFile folderIni(folder.File("dir.ini"));
    folderIni.WriteString("Main", "a", "1");
    EXPECT_THROW(folderIni.UpdateFile(), AppError);
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("dir.ini")));
}
