// A task as one line of a project file.
#include "ClassTask.h"

#include "Errors.h"
#include "IntegerText.h"
#include "StringUtils.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string& Field(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size()) throw AppError("List index out of bounds (" + std::to_string(index) + ")");
    return fields[index];
}

int64_t WholeDay(double dateTime) {
    constexpr double kLimit = 9.0e18;
    if (std::isnan(dateTime)) return 0;
    return static_cast<int64_t>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, dateTime))));
}

}  // namespace

bool FitsInOneField(const std::string& text) { return text.find_first_of(std::string_view("|\r\n\0", 4)) == std::string::npos; }

bool HoldsControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::unique_ptr<TTask> TTask::CreateFromLine(const std::string& line, std::vector<int32_t>& dependencyIds) {
    auto task = std::make_unique<TTask>();
    task->FromLine(line, dependencyIds);
    return task;
}

void TTask::FromLine(const std::string& line, std::vector<int32_t>& dependencyIds) {
    std::vector<std::string> fields;
    SplitString(line, '|', fields);
    Id = StrToInt(Field(fields, 0));
    Name = Field(fields, 1);
    Priority = StrToInt(Field(fields, 2));
    CreationDate = StrToInt(Field(fields, 4));
    Done = static_cast<uint8_t>(StrToInt(Field(fields, 5)) & 0xFF);
    SetCategory(Field(fields, 6));
    Milestone = static_cast<uint8_t>(StrToInt(Field(fields, 7)) & 0xFF);
    IgnoreTimeProgress = static_cast<uint8_t>(StrToInt(Field(fields, 8)) & 0xFF);
    ParseDependencyIds(Field(fields, 3), dependencyIds);
}

void TTask::ParseDependencyIds(const std::string& text, std::vector<int32_t>& dependencyIds) {
    if (text.empty()) return;
    std::vector<std::string> pieces;
    SplitString(text, ',', pieces);
    for (const auto& piece : pieces) {
        const auto id = TryStrToInt(piece);
        if (!id) throw AppError("Invalid dependency ID!");
        dependencyIds.push_back(*id);
    }
}

std::string TTask::ToLine() const { return ToLine(IsDone()); }

std::string TTask::ToLine(bool isDone) const {
    std::string dependencyIds;
    for (const TTask* dependency : Dependencies) {
        if (!dependencyIds.empty()) dependencyIds += ',';
        dependencyIds += std::to_string(dependency->Id);
    }
    std::string line;
    line.reserve(Name.size() + Category.size() + dependencyIds.size() + 48);
    line += std::to_string(Id) + '|' + Name + '|' + std::to_string(Priority) + '|' + dependencyIds + '|' +
            std::to_string(WholeDay(CreationDate)) + '|' + (isDone ? "1" : "0") + '|' + Category + '|' +
            std::to_string(Milestone) + '|' + std::to_string(IgnoreTimeProgress);
    return line;
}
