// Any bytes as a project file: it loads or fails with a message; what loads sorts, writes, and reads
// back to the same tasks, and writing the reloaded project gives the same bytes again.
#include "ClassProject.h"
#include "Errors.h"
#include "FuzzFile.h"

#include <unordered_map>

// Input that throws AppError is simply rejected. Past that point nothing is caught, so an
// exception from the reload below also ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TProject project;
    try {
        project.LoadFromText("fuzz.vtm", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const AppError&) {
        return 0;
    }
    project.SortTasks();
    const std::string written = project.ToFileText();
    // Taken from the sorted project before reloading, indexed by list position. After reload, Done
    // must be exactly 1 or 0 from these states, and IsDone must agree.
    const auto done = project.DoneStates();

    TProject reloaded;
    reloaded.LoadFromText("fuzz.vtm", written);
    FUZZ_CHECK(reloaded.Tasks.Count() == project.Tasks.Count());
    // Reloaded tasks are different objects, so dependencies are compared by list position through
    // these pointer-to-index maps.
    std::unordered_map<const TTask*, int> positionBefore, positionAfter;
    for (int i = 0; i < project.Tasks.Count(); ++i) {
        positionBefore[project.Tasks.Object(i)] = i;
        positionAfter[reloaded.Tasks.Object(i)] = i;
    }
    for (int i = 0; i < project.Tasks.Count(); ++i) {
        const TTask& before = *project.Tasks.Object(i);
        const TTask& after = *reloaded.Tasks.Object(i);
        FUZZ_CHECK(after.Id == before.Id);
        FUZZ_CHECK(after.Name == before.Name);
        FUZZ_CHECK(after.Priority == before.Priority);
        FUZZ_CHECK(after.Category == before.Category);
        FUZZ_CHECK(after.Milestone == before.Milestone);
        FUZZ_CHECK(after.IgnoreTimeProgress == before.IgnoreTimeProgress);
        FUZZ_CHECK(after.CreationDate == before.CreationDate);
        FUZZ_CHECK(after.Done == (done[size_t(i)] ? 1 : 0));
        FUZZ_CHECK(after.IsDone() == bool(done[size_t(i)]));
        FUZZ_CHECK(after.Dependencies.size() == before.Dependencies.size());
        for (size_t k = 0; k < before.Dependencies.size(); ++k)
            FUZZ_CHECK(positionAfter[after.Dependencies[k]] == positionBefore[before.Dependencies[k]]);
    }
    // One round trip must reach a fixed point: writing the reloaded project gives byte-identical
    // text.
    FUZZ_CHECK(reloaded.ToFileText() == written);
    FUZZ_CHECK(reloaded.LastId == project.LastId);
    return 0;
}
