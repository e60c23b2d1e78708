// Order and figures, load and save, for every shape at 10,000, 100,000 and 1,000,000 tasks.
#include "PeakMemory.h"
#include "ShapedProject.h"
#include "TaskGraph.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {
// The first benchmark argument indexes this array, so the numbers in the ArgsProduct calls follow
// this order.
const Shape kShapes[] = {Shape::Plain, Shape::Star, Shape::Chain, Shape::Tree, Shape::Random, Shape::Clustered};
}

// SortTasks and every task's dependents count and total, from a shuffled order.
static void BM_OrderAndFigures(benchmark::State& state) {
    const Shape shape = kShapes[state.range(0)];
    const int count = static_cast<int>(state.range(1));
    // The third argument asks ShapedProject for negative priorities.
    const bool negative = state.range(2) != 0;
    auto project = ShapedProject(shape, count, 1, negative);
    std::vector<int> shuffled(static_cast<size_t>(count));
    // Multiplying by 7919 scatters the order; uint64_t is needed because 999999*7919 exceeds
    // int32. For example, with count 10000, i=2 goes to 15838 mod 10000 = 5838.
    for (int i = 0; i < count; ++i) shuffled[static_cast<size_t>(i)] = static_cast<int>((uint64_t(i) * 7919) % uint64_t(count));
    for (auto _ : state) {
        const TTaskGraph graph(project->Tasks, Clock::Now());
        project->SortTasks(graph);
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) sum += graph.DependentsCount(i) + graph.TotalPriority(i);
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        // Restoring the scattered order is untimed, so each iteration sorts from the same start.
        project->Tasks.Rearrange(shuffled);
        state.ResumeTiming();
    }
    state.SetLabel(std::string(ShapeName(shape)) + (negative ? ", negative priorities" : ""));
    ReportPeakMemory(state);
}
BENCHMARK(BM_OrderAndFigures)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {10000, 100000, 1000000}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The negative-priority runs cover only shapes 1 to 5, and only at 100,000 tasks.
BENCHMARK(BM_OrderAndFigures)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {100000}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

namespace {

// The file is cached in the temporary folder under the shape's name and the count. It is made only
// when it is missing, so later runs reuse whatever file is already there.
std::string WriteShapedFile(Shape shape, int count) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("veltrom-bench-" + std::string(ShapeName(shape)) + "-" + std::to_string(count) + ".vtm");
    if (!std::filesystem::exists(path)) {
        auto project = ShapedProject(shape, count);
        // The tasks are sorted before saving, so the file holds them in display order.
        project->SortTasks();
        project->SaveToFile(path.string());
    }
    return path.string();
}

// A plain C++ reading of the same bytes: read at once, split into lines and fields, a record per line
// with its numbers converted and its texts copied, sorted.
struct ProbeRecord {
    // Filled from the file's fields in this order: 0 Id, 1 Name, 2 Priority, 3 Dependencies, 4
    // Day, 5 Done, 6 Category, 7 Milestone, 8 Ignore.
    int32_t Id, Priority, Day;
    std::string Name, Dependencies, Category;
    int32_t Done, Milestone, Ignore;
};

std::vector<ProbeRecord> ProbeParse(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening with ate places the position at the end, so tellg gives the file's size.
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0).read(text.data(), std::streamsize(text.size()));
    std::vector<ProbeRecord> records;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        // A trailing carriage return is removed, so CRLF and LF lines read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view fields[9];
        size_t field = 0, from = 0;
        // Splits the line on '|' into at most 9 fields; reaching k == size closes the last one.
        // Any fields after the ninth are ignored, and fields that are missing stay empty.
        for (size_t k = 0; k <= line.size() && field < 9; ++k)
            if (k == line.size() || line[k] == '|') {
                fields[field++] = line.substr(from, k - from);
                from = k + 1;
            }
        auto number = [&](int index) {
            int32_t value = 0;
            // An empty or non-numeric field leaves the value at 0.
            std::from_chars(fields[index].data(), fields[index].data() + fields[index].size(), value);
            return value;
        };
        records.push_back({number(0), number(2), number(4), std::string(fields[1]), std::string(fields[3]),
                           std::string(fields[6]), number(5), number(7), number(8)});
        // A last line without a newline ends with pos at size+1, which ends the loop.
        pos = end + 1;
    }
    return records;
}

double ProbeRead(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    auto records = ProbeParse(path);
    // Highest priority first, with ties broken by name.
    std::sort(records.begin(), records.end(), [](const ProbeRecord& a, const ProbeRecord& b) {
        return a.Priority != b.Priority ? a.Priority > b.Priority : a.Name < b.Name;
    });
    benchmark::DoNotOptimize(records.data());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The records formatted back into one buffer, written and synced, as plain C++ would. The sync has no
// standard form; this measuring tool runs on Linux only.
double ProbeWrite(const std::vector<ProbeRecord>& records, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    std::string text;
    text.reserve(records.size() * 64);
    char digits[16];
    // An int32 takes at most 11 characters, so the 16-character buffer is enough.
    auto number = [&](int32_t value) { text.append(digits, std::to_chars(digits, digits + 16, value).ptr); };
    for (const ProbeRecord& r : records) {
        // Fields are written back in the same order as they were read, each line ending in CRLF.
        number(r.Id), text += '|', text += r.Name, text += '|', number(r.Priority), text += '|', text += r.Dependencies;
        text += '|', number(r.Day), text += '|', number(r.Done), text += '|', text += r.Category, text += '|';
        number(r.Milestone), text += '|', number(r.Ignore), text += "\r\n";
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
    ::fsync(fd);
    ::close(fd);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Opening a project file: read, parsed, dependencies resolved. `probe_ratio` compares with ProbeRead.
static void BM_Load(benchmark::State& state) {
    const Shape shape = kShapes[state.range(0)];
    const std::string path = WriteShapedFile(shape, static_cast<int>(state.range(1)));
    double loaded = 0, probed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TProject project;
        project.LoadFromFile(path);
        loaded += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // The probe runs with timing paused, so it adds nothing to the benchmark's time; its cost
        // is summed separately.
        probed += ProbeRead(path);
        state.ResumeTiming();
    }
    // Above 1 means LoadFromFile was slower than the plain reading.
    state.counters["probe_ratio"] = loaded / probed;
    state.SetLabel(ShapeName(shape));
    ReportPeakMemory(state);
}
BENCHMARK(BM_Load)->ArgsProduct({{0, 1, 4}, {100000, 1000000}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving a sorted project: the lines with their done states, written safely. Compared with ProbeWrite.
static void BM_Save(benchmark::State& state) {
    const Shape shape = kShapes[state.range(0)];
    const std::string path = WriteShapedFile(shape, static_cast<int>(state.range(1)));
    TProject project;
    project.LoadFromFile(path);
    const std::string target = path + ".saved", probeTarget = path + ".probe";
    // The probe's records come from the same file that the project was loaded from.
    const auto records = ProbeParse(path);
    double saved = 0, probed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        project.SaveToFile(target);
        saved += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        probed += ProbeWrite(records, probeTarget);
        state.ResumeTiming();
    }
    state.counters["probe_ratio"] = saved / probed;
    state.SetLabel(ShapeName(shape));
    // Only the written copies are removed; the cached source file stays for later runs.
    std::filesystem::remove(target);
    std::filesystem::remove(probeTarget);
    ReportPeakMemory(state);
}
BENCHMARK(BM_Save)->ArgsProduct({{0, 1, 4}, {100000, 1000000}})->Unit(benchmark::kMillisecond)->UseRealTime();
