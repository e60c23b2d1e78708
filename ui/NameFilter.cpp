/*
 * Tests a row against the folded needle, folding the task's name once and caching it on the row.
 */
#include "NameFilter.h"

#include "ClassTask.h"
#include "QtText.h"
#include "TaskListModel.h"

bool TNameFilter::Matches(const TTaskRow& row, TTextEncoding encoding) const {
    if (Needle.isEmpty()) return true;
    if (!row.FoldedName) row.FoldedName = Fold(ToQt(row.Task->Name, encoding));
    return row.FoldedName->contains(Needle);
}
