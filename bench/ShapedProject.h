/*
 * Builds a synthetic project of `count` tasks from a seeded mt19937, so one seed always gives the
 * same project. Each task gets random name, priority, date, category, done and milestone values.
 * Depending on the shape, it also gets dependencies, and these only ever point at tasks created
 * before it, so creation order never allows a cycle. After all tasks are appended, a shuffled
 * permutation from the same generator goes to Tasks.Rearrange. ShapeName gives the label used in
 * file names and benchmark labels.
 */
#pragma once

#include "ClassProject.h"
#include "Clock.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>

// Projects of the shapes dependencies take: none, one task everybody waits for, a chain, a tree, one big
// tangle, and tangles in blocks of 1,000. Four categories, about 10% done, 2% milestones, creation dates
// spread over three years.
enum class Shape { Plain, Star, Chain, Tree, Random, Clustered };

// Indexed by the enum's underlying value, so this array's order must match the declaration order
// of Shape.
inline const char* ShapeName(Shape shape) {
    const char* names[] = {"plain", "star", "chain", "tree", "random", "clustered"};
    return names[static_cast<int>(shape)];
}

// With `negative`, base priorities run from -10 to 9: totals then need not grow along dependencies.
inline std::unique_ptr<TProject> ShapedProject(Shape shape, int count, unsigned seed = 1, bool negative = false) {
    std::mt19937 random(seed);
    auto project = std::make_unique<TProject>();
    const char* categories[] = {"Main", "Work", "Home", "Garden"};
    for (const char* category : categories) project->Categories.Add(category);
    project->PutMainCategoryFirst();
    // Truncated to a whole day, so each creation date is today minus 0 to 1095 whole days.
    const double today = std::trunc(Clock::Now());
    std::vector<TTask*> tasks;
    for (int i = 0; i < count; ++i) {
        auto task = std::make_unique<TTask>();
        task->Id = project->NextId();
        task->Name = "Task " + std::to_string(random() % 1000000);
        // 0..19, or -10..9 when shifted down by 10.
        task->Priority = static_cast<int32_t>(random() % 20) - (negative ? 10 : 0);
        task->CreationDate = today - static_cast<double>(random() % 1096);
        task->SetCategory(categories[random() % 4]);
        task->Done = random() % 10 == 0;
        task->Milestone = random() % 50 == 0;
        // Picks one of tasks[from..i-1] at random; `i - from` must be positive or the modulo
        // divides by zero, which the `i > block` test below ensures.
        auto earlier = [&](int from) { return tasks[static_cast<size_t>(from + int(random() % unsigned(i - from)))]; };
        // For Clustered, the first index of the thousand-block holding i, e.g. i=2345 gives 2000,
        // so its dependencies lie in 2000..2344; the block's first task gets none. For other
        // shapes it is 0, so only task 0 goes without.
        const int block = shape == Shape::Clustered ? i - i % 1000 : 0;
        if (i > block) switch (shape) {
                case Shape::Star: task->Dependencies.push_back(tasks[0]); break;
                case Shape::Chain: task->Dependencies.push_back(tasks.back()); break;
                // Four children per parent: tasks 1-4 depend on task 0, tasks 5-8 on task 1.
                case Shape::Tree: task->Dependencies.push_back(tasks[static_cast<size_t>((i - 1) / 4)]); break;
                case Shape::Random:
                case Shape::Clustered:
                    // Zero to two draws; a second draw equal to the first is dropped, so a task
                    // never lists one dependency twice.
                    for (int e = int(random() % 3); e > 0; --e) {
                        TTask* dependency = earlier(block);
                        if (task->Dependencies.empty() || task->Dependencies[0] != dependency) task->Dependencies.push_back(dependency);
                    }
                    break;
                case Shape::Plain: break;
            }
        tasks.push_back(task.get());
        // The name is copied out before the call, so it does not depend on the order in which the
        // arguments are evaluated.
        std::string name = task->Name;
        project->Tasks.Append(std::move(name), std::move(task));
    }
    std::vector<int> shuffled(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) shuffled[static_cast<size_t>(i)] = i;
    // The permutation comes from the same seeded generator, so the rearranged order is also
    // reproducible per seed.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    project->Tasks.Rearrange(shuffled);
    return project;
}
