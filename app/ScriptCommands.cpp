/*
 * Runs one script command. Run loads the project, builds one task graph at the current time, sorts
 * the tasks with it, and then prints, exports or draws. RunScriptCommand turns any exception into
 * a single "veltrom:" line on the error stream and returns 1. It returns 0 only after standard
 * output has been flushed without error.
 */
#include "ScriptCommands.h"

#include "ClassProject.h"
#include "Clock.h"
#include "Errors.h"
#include "MessageText.h"
#include "PathCompare.h"
#include "PictureLayout.h"
#include "ProjectExport.h"
#include "TaskGraph.h"
#include "TextFile.h"

#include <new>
#include <ostream>

namespace {

// The project's entry for a category named on the command line, which comes as UTF-8 text.
int CategoryEntry(const TProject& project, const std::string& name) {
    // The name is decoded, then encoded in the project's encoding. A name that cannot be encoded
    // in that encoding counts as not found.
    const auto inProjectEncoding = Encode(DecodeAsFound(name), project.Encoding());
    const int entry = inProjectEncoding ? project.Categories.IndexOf(*inProjectEncoding) : -1;
    if (entry < 0) throw AppError("The project has no category \"" + name + "\"");
    return entry;
}

// A script that names the project as the file to write would lose it.
void RefuseToReplace(const std::string& project, const std::string& output) {
    // The two paths are compared as files, not as strings, so another spelling of the project's
    // path is refused as well.
    if (IsSameFile(project, output))
        throw AppError("The file to write, " + FullPath(output) + ", is the project itself");
}

void Run(const TCommandLine& line, std::ostream& out) {
    TProject project;
    project.LoadFromFile(*line.Project);
    // The same graph serves the sort and the writers, so the order and the figures written rest on
    // the same moment.
    const TTaskGraph graph(project.Tasks, Clock::Now());  // serves the sort and what is written alike
    project.SortTasks(graph);
    switch (line.What) {
        case TCommandLine::Action::Print: {
            std::optional<int> category;
            if (line.Category) category = CategoryEntry(project, *line.Category);
            out << ProjectAsTabSeparated(project, graph, category);
            break;
        }
        case TCommandLine::Action::Export:
            // The check comes before anything is written.
            RefuseToReplace(*line.Project, line.Output);
            TextFile::WriteAllSafely(line.Output, line.OutputFormat == TCommandLine::Format::Html
                                                      ? ProjectAsHtml(project, graph, FullPath(*line.Project))
                                                      : ProjectAsCsv(project, graph));
            break;
        case TCommandLine::Action::Graph: {
            RefuseToReplace(*line.Project, line.Output);
            // The task is looked up by its ID, not by its position in the list.
            const TTask* task = project.FindTaskById(line.TaskId);
            if (!task) throw AppError("The project has no task with ID " + std::to_string(line.TaskId));
            const TDependencyPicture picture = PictureOf(project, graph, *task);
            TextFile::WriteAllSafely(line.Output, line.OutputFormat == TCommandLine::Format::Svg ? PictureAsSvg(picture, project.Encoding())
                                                      : PictureAsDot(picture, project.Encoding()));
            break;
        }
        default: break;
    }
}

}  // namespace

int RunScriptCommand(const TCommandLine& line, std::ostream& out, std::ostream& errors) {
    try {
        Run(line, out);
        // The flush makes a failed write to standard output show up here, before 0 is returned.
        out.flush();
        if (!out) throw AppError("Standard output could not be written");
        return 0;
    } catch (const std::bad_alloc&) {
        errors << "veltrom: Out of memory.\n";
    } catch (const std::exception& error) {
        errors << "veltrom: " << WithFullStop(error.what()) << "\n";
    }
    return 1;
}
