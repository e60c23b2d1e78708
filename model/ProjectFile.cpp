// Reading and writing a project file: one task per line.
#include "ClassProject.h"

#include "Errors.h"
#include "MessageText.h"
#include "TextFile.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

// The first task in Tasks order with each id: a table indexed by id where ids are compact, as in the
// files this program writes, a hash map otherwise.
class TTasksById {
public:
    explicit TTasksById(const TTaskList& tasks) {
        int64_t lowest = 0, highest = -1;
        for (int i = 0; i < tasks.Count(); ++i) {
            lowest = std::min<int64_t>(lowest, tasks.Object(i)->Id);
            highest = std::max<int64_t>(highest, tasks.Object(i)->Id);
        }
        Compact = lowest >= 0 && highest < 4 * int64_t(tasks.Count()) + 1024;
        if (Compact) ByPosition.assign(static_cast<size_t>(highest + 1), nullptr);
        else ByHash.reserve(static_cast<size_t>(tasks.Count()));
        for (int i = 0; i < tasks.Count(); ++i) {
            TTask* task = tasks.Object(i);
            if (!Compact) ByHash.try_emplace(task->Id, task);
            else if (!ByPosition[static_cast<size_t>(task->Id)]) ByPosition[static_cast<size_t>(task->Id)] = task;
        }
    }
    TTask* Find(int32_t id) const {
        if (!Compact) {
            const auto found = ByHash.find(id);
            return found == ByHash.end() ? nullptr : found->second;
        }
        return id >= 0 && static_cast<size_t>(id) < ByPosition.size() ? ByPosition[static_cast<size_t>(id)] : nullptr;
    }

private:
    bool Compact = true;
    std::vector<TTask*> ByPosition;
    std::unordered_map<int32_t, TTask*> ByHash;
};

}  // namespace

TTask* TProject::AddTaskFromLine(std::string_view line, std::vector<int32_t>& dependencyIds) {
    auto task = TTask::CreateFromLine(line, dependencyIds);
    TTask* added = task.get();
    Tasks.Append(added->Name, std::move(task));
    return added;
}

void TProject::ResolveAllDependencies(const std::vector<int32_t>& dependencyIds, const std::vector<size_t>& starts) {
    const TTasksById byId(Tasks);
    for (int i = 0; i < Tasks.Count() && static_cast<size_t>(i) + 1 < starts.size(); ++i) {
        auto& dependencies = Tasks.Object(i)->Dependencies;
        dependencies.clear();
        for (size_t k = starts[static_cast<size_t>(i)]; k < starts[static_cast<size_t>(i) + 1]; ++k) {
            // A dependency named twice would take two removals to undo; the task waits for it once.
            TTask* found = byId.Find(dependencyIds[k]);
            if (found && std::find(dependencies.begin(), dependencies.end(), found) == dependencies.end())
                dependencies.push_back(found);
        }
    }
}

void TProject::LoadFromFile(const std::string& path) { LoadFromText(path, TextFile::ReadAll(path)); }

void TProject::LoadFromText(const std::string& path, std::string_view text) {
    text = TextFile::UpToNul(text);
    Categories.SetEncoding(EncodingOf(text));
    FileName = path;
    std::vector<int32_t> dependencyIds;
    std::vector<size_t> starts{0};  // task k's ids are dependencyIds[starts[k]] up to starts[k + 1]
    std::unordered_set<std::string_view> categoriesSeen;  // the same bytes again can only be a name already listed
    TextFile::ForEachLine(text, TextFile::Nul::EndsText, [&](std::string_view line) {
        const TTask* task = AddTaskFromLine(line, dependencyIds);
        starts.push_back(dependencyIds.size());
        if (categoriesSeen.insert(task->Category).second) Categories.Add(task->Category);
        if (task->Id > LastId) LastId = task->Id;
    });
    PutMainCategoryFirst();
    ResolveAllDependencies(dependencyIds, starts);
    RenumberRepeatedIds();
}

// A file may give two tasks one id; its references then name the earlier of them. Once they are
// resolved, the later ones get fresh ids, so that saving (in another order) cannot move a reference
// from one task to the other.
void TProject::RenumberRepeatedIds() {
    const TTasksById firstWithId(Tasks);
    std::unordered_set<int32_t> used;  // needed only once the counter is exhausted
    int32_t lowestFree = 0;
    for (int i = 0; i < Tasks.Count(); ++i) {
        TTask* task = Tasks.Object(i);
        if (firstWithId.Find(task->Id) == task) continue;
        if (LastId < std::numeric_limits<int32_t>::max()) {
            task->Id = ++LastId;
            continue;
        }
        if (used.empty())
            for (int k = 0; k < Tasks.Count(); ++k) used.insert(Tasks.Object(k)->Id);
        lowestFree = LowestFreeId(used, lowestFree);
        task->Id = lowestFree;
        used.insert(task->Id);
    }
}

namespace {
// A name or category as a message can show it: control characters (a NUL would end the message) as "?".
std::string Readable(const std::string& text, TTextEncoding encoding) {
    std::string shown = ShortenedForMessage(ToUtf8(text, encoding));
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
    size_t size = 0;
    for (int i = 0; i < Tasks.Count(); ++i) {
        const TTask* task = Tasks.Object(i);
        size += task->Name.size() + task->Category.size() + 48 + 12 * task->Dependencies.size();
    }
    std::string text;
    text.reserve(size);
    for (int i = 0; i < Tasks.Count(); ++i) Tasks.Object(i)->AppendLine(text, done[static_cast<size_t>(i)]);
    return text;
}

void TProject::SaveToFile(const std::string& path) const { TextFile::WriteAllSafely(path, ToFileText()); }
