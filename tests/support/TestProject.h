#pragma once

#include "ClassProject.h"
#include "Clock.h"
#include "ClassOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>

// How the system words a missing file and a missing folder in the messages that name them.
#ifdef _WIN32
inline const std::string kNoSuchFile = "File not found", kNoSuchFolder = "Path not found";  // as wine says it
#else
inline const std::string kNoSuchFile = "No such file or directory", kNoSuchFolder = kNoSuchFile;
#endif

// A fixed moment for every test: 2026-12-16 12:00.
inline const double kToday = Clock::DaySerial(2026, 12, 16);
inline const double kNoon = kToday + 0.5;

// Pins the clock and restores the default options around each test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetFixedNow(kNoon);
        AppOptions = TOptions{};
    }
    void TearDown() override {
        Clock::SetFixedNow(std::nullopt);
        AppOptions = TOptions{};
    }

    // A task created today, with the next id, appended to the project.
    static TTask* AddTask(TProject& project, const std::string& name, int32_t priority = 0,
                          std::initializer_list<TTask*> dependencies = {}, const std::string& category = "Main") {
        auto task = std::make_unique<TTask>();
        task->Name = name;
        task->Priority = priority;
        task->CreationDate = kToday;
        task->Id = project.NextId();
        task->SetCategory(category);
        task->Dependencies.assign(dependencies.begin(), dependencies.end());
        TTask* added = task.get();
        project.Tasks.Append(name, std::move(task));
        return added;
    }

    static std::vector<std::string> Names(const TProject& project) {
        std::vector<std::string> names;
        for (int i = 0; i < project.Tasks.Count(); ++i) names.push_back(project.Tasks.Object(i)->Name);
        return names;
    }
};

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        Path = std::filesystem::temp_directory_path() /
               ("veltrom-test-" + std::to_string(Process()) + "-" + std::to_string(Counter()++));
        std::filesystem::create_directories(Path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path Path;

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    // Tells this test program's folders from those of others running at the same time.
    static unsigned Process() {
        static const unsigned process = std::random_device{}();
        return process;
    }
};
