// A task as one line of a project file.
#include "ClassTask.h"

#include "Errors.h"
#include "IntegerText.h"
#include "StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string_view Field(const std::vector<std::string_view>& fields, size_t index) {
    // Asking for a field past the last one throws, so a line with too few separators fails instead
    // of giving empty values.
    if (index >= fields.size()) throw AppError("List index out of bounds (" + std::to_string(index) + ")");
    return fields[index];
}

int64_t WholeDay(double dateTime) {
    constexpr double kLimit = 9.0e18;
    // NaN becomes day 0, and other values are clamped to ±9e18 before the cast, because converting
    // a double outside the int64 range is undefined.
    if (std::isnan(dateTime)) return 0;
    return static_cast<int64_t>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, dateTime))));
}

template <class Integer>
void AppendNumber(std::string& text, Integer value) {
    // Room for the longest 64-bit decimal number with its sign, which is 20 characters.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

}  // namespace

// The view's length of 4 counts the NUL explicitly; a view built from the literal alone would stop
// before it.
bool FitsInOneField(const std::string& text) { return text.find_first_of(std::string_view("|\r\n\0", 4)) == std::string::npos; }

bool HoldsControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::unique_ptr<TTask> TTask::CreateFromLine(std::string_view line, std::vector<int32_t>& dependencyIds) {
    auto task = std::make_unique<TTask>(0.0);  // the line gives the creation date
    task->FromLine(line, dependencyIds);
    return task;
}

void TTask::FromLine(std::string_view line, std::vector<int32_t>& dependencyIds) {
    // One list per thread is reused so that each line does not allocate a new one; its views point
    // into `line` and are only used before this call returns.
    thread_local std::vector<std::string_view> fields;
    SplitString(line, '|', fields);
    Id = StrToInt(Field(fields, 0));
    Name = Field(fields, 1);
    Priority = StrToInt(Field(fields, 2));
    CreationDate = StrToInt(Field(fields, 4));
    // Only the low byte of each flag is kept, so 257 reads as 1.
    Done = static_cast<uint8_t>(StrToInt(Field(fields, 5)) & 0xFF);
    SetCategory(std::string(Field(fields, 6)));
    Milestone = static_cast<uint8_t>(StrToInt(Field(fields, 7)) & 0xFF);
    IgnoreTimeProgress = static_cast<uint8_t>(StrToInt(Field(fields, 8)) & 0xFF);
    // Read last, so a line that fails in any other field adds no ids to the caller's list; ids are
    // only appended and never cleared here.
    ParseDependencyIds(Field(fields, 3), dependencyIds);
}

void TTask::ParseDependencyIds(std::string_view text, std::vector<int32_t>& dependencyIds) {
    if (text.empty()) return;
    while (true) {
        const size_t comma = text.find(',');
        const auto id = TryStrToInt(text.substr(0, comma));
        if (!id) throw AppError("Invalid dependency ID!");
        dependencyIds.push_back(*id);
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

std::string TTask::ToLine() const {
    std::string line;
    AppendLine(line, IsDone());
    // AppendLine always ends with "\r\n", and cutting two characters leaves the bare line.
    line.resize(line.size() - 2);
    return line;
}

void TTask::AppendDependencyIds(std::string& text) const {
    for (size_t i = 0; i < Dependencies.size(); ++i) {
        if (i > 0) text += ',';
        AppendNumber(text, Dependencies[i]->Id);
    }
}

void TTask::AppendLine(std::string& text, bool isDone) const {
    AppendNumber(text, Id);
    text += '|';
    text += Name;
    text += '|';
    AppendNumber(text, Priority);
    text += '|';
    AppendDependencyIds(text);
    text += '|';
    AppendNumber(text, WholeDay(CreationDate));
    // The done flag comes from the argument rather than the Done field, so ToLine writes the
    // result of IsDone().
    text += isDone ? "|1|" : "|0|";
    text += Category;
    text += '|';
    AppendNumber(text, int(Milestone));
    text += '|';
    AppendNumber(text, int(IgnoreTimeProgress));
    text += "\r\n";
}
