// Any bytes as an INI file: reading never fails; writing keys and reading the file back gives the
// written values, and every other key reads as before.
#include "FuzzFile.h"
#include "IniFile.h"
#include "TextCompare.h"

#include <vector>

namespace {
// Case variants and empty strings are included on purpose; Written compares ignoring case, so
// "main"/"saveonclose" counts as written.
const std::vector<std::string> kSections{"Main", "main", "Other", "", "New"};
const std::vector<std::string> kKeys{"UseTimeProgress", "SaveOnClose", "saveonclose", "a", "", "k"};

bool Written(const std::string& section, const std::string& key) {
    return (TextCompare::SameText(section, "Main") && TextCompare::SameText(key, "SaveOnClose")) ||
           (TextCompare::SameText(section, "New") && TextCompare::SameText(key, "k"));
}
}  // namespace

// Each section and key pair is read before the two writes, in the same nested order that `i` later
// walks. After UpdateFile, the file is reread from disk: the two written keys must hold their new
// values, and every other pair must read exactly as before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteFuzzFile(data, size, "options.ini");
    TIniFile ini(path);
    std::vector<std::optional<std::string>> before;
    for (const auto& section : kSections)
        for (const auto& key : kKeys) before.push_back(ini.ReadString(section, key));
    ini.WriteString("Main", "SaveOnClose", "1");
    ini.WriteString("New", "k", "v");
    ini.UpdateFile();

    const TIniFile reread(path);
    FUZZ_CHECK(reread.ReadString("Main", "SaveOnClose") == std::optional<std::string>("1"));
    FUZZ_CHECK(reread.ReadString("New", "k") == std::optional<std::string>("v"));
    size_t i = 0;
    for (const auto& section : kSections)
        for (const auto& key : kKeys) {
            if (!Written(section, key)) FUZZ_CHECK(reread.ReadString(section, key) == before[i]);
            ++i;
        }
    return 0;
}
