// Any bytes as the recent-projects file: it loads without repeats, saves and loads back the same, and
// adding paths keeps the list within its limit.
#include "FuzzFile.h"
#include "RecentList.h"
#include "PathCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteFuzzFile(data, size, "MRUList.cfg");
    TRecentList list;
    list.LoadFromFile(path);
    for (int i = 0; i < list.Count(); ++i)
        for (int j = i + 1; j < list.Count(); ++j) FUZZ_CHECK(!PathCompare::SamePath(list[i], list[j]));

    list.SaveToFile(path);
    TRecentList reread;
    reread.LoadFromFile(path);
    FUZZ_CHECK(reread.Count() == list.Count());
    for (int i = 0; i < list.Count(); ++i) FUZZ_CHECK(reread[i] == list[i]);

    const int count = list.Count();
    list.Add(count > 0 ? list[count - 1] : std::string("/a.vtm"));
    FUZZ_CHECK(list.Count() == (count > 0 ? count : 1));
    list.Add("/surely/a/new/path.vtm");
    FUZZ_CHECK(list.Count() <= std::max(count, TRecentList::kLimit));
    return 0;
}
