// Reading and writing a project file: one task per line.
#include "ClassProject.h"

#include "Errors.h"
#include "TextFile.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

TTask* TProject::AddTaskFromLine(const std::string& line, std::vector<int32_t>& dependencyIds) {
    auto task = TTask::CreateFromLine(line, dependencyIds);
    TTask* added = task.get();
    Tasks.Append(added->Name, std::move(task));
    return added;
}

void TProject::ResolveAllDependencies(const std::vector<std::vector<int32_t>>& dependencyIds) {
    std::unordered_map<int32_t, TTask*> firstWithId;
    for (int i = 0; i < Tasks.Count(); ++i) firstWithId.try_emplace(Tasks.Object(i)->Id, Tasks.Object(i));
    for (int i = 0; i < Tasks.Count() && static_cast<size_t>(i) < dependencyIds.size(); ++i) {
        auto& dependencies = Tasks.Object(i)->Dependencies;
        dependencies.clear();
        for (int32_t id : dependencyIds[static_cast<size_t>(i)]) {
            // A dependency named twice would take two removals to undo; the task waits for it once.
            const auto found = firstWithId.find(id);
            if (found != firstWithId.end() &&
                std::find(dependencies.begin(), dependencies.end(), found->second) == dependencies.end())
                dependencies.push_back(found->second);
        }
    }
}

void TProject::LoadFromFile(const std::string& path) { LoadFromText(path, TextFile::ReadAll(path)); }

void TProject::LoadFromText(const std::string& path, std::string_view text) {
    std::vector<std::string> lines = TextFile::SplitLines(text);
    Categories.SetEncoding(EncodingOf(text.substr(0, text.find('\0'))));
    FileName = path;
    std::vector<std::vector<int32_t>> dependencyIds;
    dependencyIds.reserve(lines.size());
    std::unordered_set<std::string> categoriesSeen;  // the same bytes again can only be a name already listed
    for (auto& line : lines) {
        dependencyIds.emplace_back();
        const TTask* task = AddTaskFromLine(line, dependencyIds.back());
        std::string().swap(line);
        if (categoriesSeen.insert(task->Category).second) Categories.Add(task->Category);
        if (task->Id > LastId) LastId = task->Id;
    }
    PutMainCategoryFirst();
    ResolveAllDependencies(dependencyIds);
    RenumberRepeatedIds();
}

// A file may give two tasks one id; its references then name the earlier of them. Once they are
// resolved, the later ones get fresh ids, so that saving (in another order) cannot move a reference
// from one task to the other.
void TProject::RenumberRepeatedIds() {
    std::unordered_set<int32_t> used, seen;
    for (int i = 0; i < Tasks.Count(); ++i) used.insert(Tasks.Object(i)->Id);
    int32_t lowestFree = 0;
    for (int i = 0; i < Tasks.Count(); ++i) {
        TTask* task = Tasks.Object(i);
        if (seen.insert(task->Id).second) continue;
        if (LastId < std::numeric_limits<int32_t>::max()) {
            task->Id = ++LastId;
        } else {
            lowestFree = LowestFreeId(used, lowestFree);
            task->Id = lowestFree;
        }
        used.insert(task->Id);
        seen.insert(task->Id);
    }
}

namespace {
// A name or category as a message can show it: control characters (a NUL would end the message) as "?".
std::string Readable(const std::string& text, TTextEncoding encoding) {
    std::string shown = ToUtf8(text, encoding);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return shown;
}
}  // namespace

std::string TProject::ToFileText() const {
    for (int i = 0; i < Tasks.Count(); ++i) {
        const TTask* task = Tasks.Object(i);
        if (!FitsInOneField(task->Name) || !FitsInOneField(task->Category))
            throw AppError("Task " + std::to_string(task->Id) + " \"" + Readable(task->Name, Encoding()) +
                           "\" in category \"" + Readable(task->Category, Encoding()) +
                           "\" cannot be saved: names and categories must not contain \"|\", line breaks or NUL "
                           "characters");
    }
    const auto done = DoneStates();
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(Tasks.Count()));
    for (int i = 0; i < Tasks.Count(); ++i) lines.push_back(Tasks.Object(i)->ToLine(done[static_cast<size_t>(i)]));
    return TextFile::JoinLines(lines);
}

void TProject::SaveToFile(const std::string& path) const { TextFile::WriteAllSafely(path, ToFileText()); }
