#pragma once

#include "CategoryList.h"

#include <string>
#include <unordered_map>

// Which entry of a category list, and so which tab, lists a task: the list's own lookup, which ignores
// letter case. Each distinct category is looked up once, since a project has many tasks and few categories.
class TCategoryGroups {
public:
    explicit TCategoryGroups(const TCategoryList& categories) : Categories(categories) {}
    // -1 for a category the list does not hold.
    int Of(const std::string& category) {
        const auto [it, isNew] = Known.try_emplace(category, -1);
        if (isNew) it->second = Categories.IndexOf(category);
        return it->second;
    }

private:
    const TCategoryList& Categories;
    std::unordered_map<std::string, int> Known;
};
