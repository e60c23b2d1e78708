#include "NameFilter.h"

#include "ClassTask.h"
#include "QtText.h"

void TNameFilter::SetText(const QString& text) { Needle = Fold(text); }

bool TNameFilter::Matches(const TTask& task, TTextEncoding encoding) {
    if (Needle.isEmpty()) return true;
    auto [it, isNew] = Known.try_emplace(&task);
    TFolded& folded = it->second;
    if (isNew || folded.Name != task.Name || folded.Encoding != encoding) {
        folded = {task.Name, encoding, Fold(ToQt(task.Name, encoding))};
    }
    return folded.Text.contains(Needle);
}
