/*
 * Checks ParseCommandLine against a table of argument lists, each with the action and project it
 * must give. Further checks cover the fields a script command carries and the texts for version,
 * help and errors.
 */
#include "CommandLine.h"
#include "Version.h"

#include <gtest/gtest.h>

using Action = TCommandLine::Action;

// One table row: the arguments handed to ParseCommandLine, the action expected, and the project
// expected, or none.
struct CommandLineCase {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> project;
};
// Lets gtest name a failing row by its arguments, separated by spaces.
inline std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) {
    for (const auto& argument : c.arguments) out << argument << ' ';
    return out;
}

class CommandLines : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, AreReadAsTheyAreMeant) {
    const TCommandLine line = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(line.What, GetParam().action);
    EXPECT_EQ(line.Project, GetParam().project);
}

// The rows fix these rules. A plain run takes the first path and ignores the rest. "--" ends the
// options, so "--help" or "-p.vtm" after it is a project. Help wins over a project given before
// it. An unknown option is an error even with a project. A script command needs exactly its
// operands. --category only goes with --print. The export format comes from the extension in any
// letter case, and .txt is refused. --graph needs an integer task ID and a .svg or .dot file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLines,
    ::testing::Values(CommandLineCase{{}, Action::Run, std::nullopt},
                      CommandLineCase{{"p.vtm"}, Action::Run, "p.vtm"},
                      CommandLineCase{{"p.vtm", "ignored.vtm"}, Action::Run, "p.vtm"},
                      CommandLineCase{{"/tmp/caf\xE9.vtm"}, Action::Run, "/tmp/caf\xE9.vtm"},  // bytes kept
                      CommandLineCase{{"--", "--help"}, Action::Run, "--help"},
                      CommandLineCase{{"--", "-p.vtm"}, Action::Run, "-p.vtm"},
                      CommandLineCase{{"--version"}, Action::Version, std::nullopt},
                      CommandLineCase{{"-h"}, Action::Help, std::nullopt},
                      CommandLineCase{{"p.vtm", "--help"}, Action::Help, std::nullopt},
                      CommandLineCase{{"--bogus"}, Action::Error, std::nullopt},
                      CommandLineCase{{"-z", "p.vtm"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--print", "p.vtm"}, Action::Print, "p.vtm"},
                      CommandLineCase{{"--print=/tmp/caf\xE9.vtm"}, Action::Print, "/tmp/caf\xE9.vtm"},
                      CommandLineCase{{"--category", "Work", "--print", "p.vtm"}, Action::Print, "p.vtm"},
                      CommandLineCase{{"--print", "p.vtm", "more.vtm"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--category", "Work", "p.vtm"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--export", "p.vtm", "out.CSV"}, Action::Export, "p.vtm"},
                      CommandLineCase{{"--export", "p.vtm", "out.html"}, Action::Export, "p.vtm"},
                      CommandLineCase{{"--export", "p.vtm", "out.txt"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--export", "p.vtm"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--export", "p.vtm", "--print", "p.vtm"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--graph", "p.vtm", "12", "out.svg"}, Action::Graph, "p.vtm"},
                      CommandLineCase{{"--graph", "p.vtm", "--", "-1", "out.dot"}, Action::Graph, "p.vtm"},
                      CommandLineCase{{"--graph", "p.vtm", "twelve", "out.svg"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--graph", "p.vtm", "12", "out.png"}, Action::Error, std::nullopt},
                      CommandLineCase{{"--graph"}, Action::Error, std::nullopt}));

// Operands keep their bytes unchanged, the "--option=value" form works, and "--" lets a negative
// ID such as -7 through. The extension "Html" selects the Html format. An extra operand gives a
// two-line error text.
TEST(CommandLine, ScriptCommandsKeepTheirArgumentsBytes) {
    const TCommandLine print = ParseCommandLine({"--print", "p.vtm", "--category", "K\xC3\xBC" "che"});
    EXPECT_EQ(print.Category, "K\xC3\xBC" "che");
    const TCommandLine exported = ParseCommandLine({"--export", "p.vtm", "/tmp/\xE9t\xE9.Html"});
    EXPECT_EQ(exported.Output, "/tmp/\xE9t\xE9.Html");
    EXPECT_EQ(exported.OutputFormat, TCommandLine::Format::Html);
    const TCommandLine graph = ParseCommandLine({"--graph=p.vtm", "--", "-7", "o.dot"});
    EXPECT_EQ(graph.TaskId, -7);
    EXPECT_EQ(graph.Output, "o.dot");
    EXPECT_EQ(graph.OutputFormat, TCommandLine::Format::Dot);
    EXPECT_EQ(ParseCommandLine({"--export", "p.vtm", "a.csv", "b.csv"}).Text,
              "veltrom: --export needs the project and one file to write.\nTry 'veltrom --help' for more.\n");
}

// rfind(..., 0) == 0 checks that the text begins with the string. The error names the option
// without its dashes.
TEST(CommandLine, TextsNameTheProgramItsVersionAndTheFault) {
    EXPECT_EQ(ParseCommandLine({"--version"}).Text, "Karsby Veltrom " + std::string(kVersion) + "\n");
    const std::string help = ParseCommandLine({"--help"}).Text;
    EXPECT_EQ(help.rfind("Usage: veltrom [options] [project]\n", 0), 0u) << help;
    EXPECT_NE(help.find("--version"), std::string::npos) << help;
    const std::string error = ParseCommandLine({"--bogus"}).Text;
    EXPECT_EQ(error.rfind("veltrom: Unknown option 'bogus'.", 0), 0u) << error;
}
