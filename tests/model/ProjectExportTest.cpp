/*
 * Tests the CSV, tab-separated and HTML exports of a project. The fixture sorts a four-task
 * project with two categories, builds a TTaskGraph from the sorted tasks, and each test passes
 * both to ProjectAsCsv, ProjectAsTabSeparated or ProjectAsHtml. CSV output is parsed back with
 * ReadCsv so quoting, field counts and line ends are checked field by field, while the
 * tab-separated and HTML texts are searched as strings.
 */
#include "ProjectExport.h"
#include "TaskGraph.h"
#include "TestProject.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// An RFC 4180 reader written from the RFC alone: the writer's round trip goes through it.
Table ReadCsv(const std::string& text) {
    Table rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, fieldStarted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote and skips its twin, a single quote
            // closes quoting, and commas, CR and LF are kept as text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"' && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            fieldStarted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            fieldStarted = false;
            ++i;
        } else {
            EXPECT_NE(c, '"') << "a quote inside an unquoted field";
            EXPECT_NE(c, '\n') << "a bare line feed outside quotes";
            field += c;
            fieldStarted = true;
        }
    }
    // Because every record must end in CR LF, nothing may be pending here; an empty text passes
    // and yields no rows.
    EXPECT_TRUE(field.empty() && row.empty()) << "the last line has no CR LF";
    return rows;
}

class ProjectExportTest : public ModelTest {
protected:
    // Work: "a, \"quoted\" name" waits for "base"; Main: a done milestone and a plain task.
    void SetUp() override {
        ModelTest::SetUp();
        // The expected rows show ids 0 to 3 in creation order; after sorting, the priority-9 task
        // leads, then base, whose total is its own 3 plus the 1 of the task waiting on it, then
        // that task, then the done milestone.
        base = AddTask(project, "base", 3, {}, "Work");
        AddTask(project, "a, \"quoted\" name", 1, {base}, "Work");
        gate = AddTask(project, "<gate> & co", 0);
        gate->Milestone = 1;
        AddTask(project, "caf\xC3\xA9", 9);
        project.Categories.Add("Work");
        project.SortTasks();
        // The optional lets the graph be constructed here, from the already sorted task list,
        // instead of with the fixture.
        graph.emplace(project.Tasks, Clock::Now());
    }

    TProject project;
    TTask *base = nullptr, *gate = nullptr;
    std::optional<TTaskGraph> graph;
};

TEST_F(ProjectExportTest, CsvReadsBackFieldForFieldInDisplayOrder) {
    const Table table = ReadCsv(ProjectAsCsv(project, *graph));
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"ID", "Name", "Category", "Priority", "Effective priority",
                                                  "Total priority", "Dependent tasks", "Date", "Done", "Waiting",
                                                  "Milestone", "Ignore time progress", "Depends on"}));
    // Data rows follow project.Tasks index by index, so the export keeps the sorted display order.
    for (int order = 0; order < project.Tasks.Count(); ++order) {
        const TTask& task = *project.Tasks.Object(order);
        const auto& row = table[size_t(order) + 1];
        ASSERT_EQ(row.size(), 13u);
        EXPECT_EQ(row[0], std::to_string(task.Id));
        EXPECT_EQ(row[1], task.Name);
        EXPECT_EQ(row[2], task.Category);
        EXPECT_EQ(row[7], "2026-12-16");
    }
    EXPECT_EQ(table[1], (std::vector<std::string>{"3", "caf\xC3\xA9", "Main", "9", "9", "9", "0", "2026-12-16", "0",
                                                  "0", "0", "0", ""}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"0", "base", "Work", "3", "3", "4", "1", "2026-12-16", "0", "0",
                                                  "0", "0", ""}));
    EXPECT_EQ(table[3][1], "a, \"quoted\" name");
    EXPECT_EQ(table[3][9], "1");  // waiting for base
    // The Depends on column holds base's id, not its name.
    EXPECT_EQ(table[3][12], "0");
    EXPECT_EQ(table[4][8], "1");  // the milestone without dependencies is done
    EXPECT_EQ(table[4][10], "1");
}

TEST_F(ProjectExportTest, TextsOfAWindows1252ProjectBecomeUtf8) {
    TProject latin;
    // The literal is split because a hex escape runs through every following hex digit, and c is
    // one.
    AddTask(latin, "caf\xE9", 0, {}, "K\xFC" "che");
    // With Windows-1252 set, the single high bytes in name and category are expected back as the
    // two-byte UTF-8 sequences below.
    latin.Categories.SetEncoding(TTextEncoding::Windows1252);
    latin.Categories.Add("K\xFC" "che");
    latin.SortTasks();
    const TTaskGraph latinGraph(latin.Tasks, Clock::Now());
    const Table table = ReadCsv(ProjectAsCsv(latin, latinGraph));
    EXPECT_EQ(table[1][1], "caf\xC3\xA9");
    EXPECT_EQ(table[1][2], "K\xC3\xBC" "che");
    EXPECT_NE(ProjectAsHtml(latin, latinGraph, "t").find("caf\xC3\xA9"), std::string::npos);
}

TEST_F(ProjectExportTest, TabSeparatedLinesKeepOneTaskPerLineAndCanShowOneCategory) {
    // Object(0) is the first task after sorting; its tab is expected back as a space, so the line
    // still splits into the same columns.
    project.Tasks.Object(0)->Name = "tab\there";
    const std::string all = ProjectAsTabSeparated(project, *graph);
    EXPECT_EQ(all.substr(0, all.find('\n')),
              "ID\tName\tCategory\tPriority\tEffective priority\tTotal priority\tDependent tasks\tDate\tDone\tWaiting\t"
              "Milestone\tIgnore time progress\tDepends on");
    // One header line and four task lines, each ending in LF.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 5);
    EXPECT_NE(all.find("\ttab here\tMain\t"), std::string::npos) << all;

    // The lowercase name still finds the Work category, and only its two tasks follow the header;
    // base depends on nothing, so its line ends with an empty field after the last tab.
    const std::string work = ProjectAsTabSeparated(project, *graph, project.Categories.IndexOf("work"));
    EXPECT_EQ(work.substr(work.find('\n') + 1),
              "0\tbase\tWork\t3\t3\t4\t1\t2026-12-16\t0\t0\t0\t0\t\n"
              "1\ta, \"quoted\" name\tWork\t1\t1\t1\t0\t2026-12-16\t0\t1\t0\t0\t0\n");
}

TEST_F(ProjectExportTest, HtmlGroupsByCategoryWithTheListsStylesAndEscapesText) {
    const std::string page = ProjectAsHtml(project, *graph, "plan <1>.vtm");
    EXPECT_NE(page.find("<title>plan &lt;1&gt;.vtm</title>"), std::string::npos);
    const size_t main = page.find("<h2>Main</h2>"), work = page.find("<h2>Work</h2>");
    ASSERT_NE(main, std::string::npos);
    ASSERT_NE(work, std::string::npos);
    const size_t gateRow = page.find("<tr class=\"milestone done\"><td>&lt;gate&gt; &amp; co</td>");
    EXPECT_TRUE(main < gateRow && gateRow < work) << page;
    EXPECT_GT(page.find("<tr class=\"waiting\"><td>a, &quot;quoted&quot; name</td>"), work);
    // 3/3/4 are priority, effective priority and total, matching base's CSV columns.
    EXPECT_NE(page.find("<tr><td>base</td><td class=\"figure\">3/3/4</td><td class=\"figure\">1</td>"
                        "<td>2026-12-16</td></tr>"),
              std::string::npos);

    const std::string onlyWork = ProjectAsHtml(project, *graph, "t", {project.Categories.IndexOf("Work")});
    EXPECT_EQ(onlyWork.find("<h2>Main</h2>"), std::string::npos);
    EXPECT_NE(onlyWork.find("<td>base</td>"), std::string::npos);
}

}  // namespace
