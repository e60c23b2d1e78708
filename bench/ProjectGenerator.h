/*
 * Builds a deterministic random project for benchmarks. There are six categories with Main first,
 * tasks with random names, priorities, creation days, done and milestone flags, and then random
 * dependency edges. Finally the task list is shuffled, so a sort has real work to do. The same
 * seed gives the same project.
 */
#pragma once

#include "ClassProject.h"
#include "Clock.h"

#include <memory>
#include <random>
#include <string>

// A project shaped like a large real one: a random dependency DAG over several categories,
// some tasks done, some milestones, creation dates spread over two years.
inline std::unique_ptr<TProject> GenerateProject(int taskCount, int edgeCount, unsigned seed = 1) {
    std::mt19937 random(seed);
    auto project = std::make_unique<TProject>();
    // Read once, so every task's creation day is measured back from the same moment.
    const double today = Clock::Now();
    const char* categories[] = {"Main", "Work", "Home", "Garden", "Study", "Errands"};
    for (const char* category : categories) project->Categories.Add(category);
    project->PutMainCategoryFirst();
    for (int i = 0; i < taskCount; ++i) {
        auto task = std::make_unique<TTask>();
        task->Id = project->NextId();
        task->Name = "Task number " + std::to_string(random() % 100000);
        task->Priority = static_cast<int32_t>(random() % 20);
        // Up to 729 whole days before today.
        task->CreationDate = std::trunc(today) - static_cast<double>(random() % 730);
        task->SetCategory(categories[random() % 6]);
        task->Done = random() % 10 == 0;
        task->Milestone = random() % 30 == 0;
        std::string name = task->Name;
        project->Tasks.Append(std::move(name), std::move(task));
    }
    for (int e = 0; e < edgeCount && taskCount > 1; ++e) {
        // from is between 1 and taskCount-1 and to is below from. Each dependency therefore points
        // to an earlier task, so the edges never form a cycle, though the same edge can come
        // twice. For example, with 5 tasks and from 3, to is 0, 1 or 2.
        const int from = 1 + static_cast<int>(random() % static_cast<unsigned>(taskCount - 1));
        const int to = static_cast<int>(random() % static_cast<unsigned>(from));
        project->Tasks.Object(from)->Dependencies.push_back(project->Tasks.Object(to));
    }
    std::vector<int> shuffled(static_cast<size_t>(taskCount));
    for (int i = 0; i < taskCount; ++i) shuffled[static_cast<size_t>(i)] = i;
    // The shuffle uses the same engine, so it follows from the seed as well.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    project->Tasks.Rearrange(shuffled);
    return project;
}
