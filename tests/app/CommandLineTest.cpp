#include "CommandLine.h"
#include "Version.h"

#include <gtest/gtest.h>

using Action = TCommandLine::Action;

struct CommandLineCase {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> project;
};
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
                      CommandLineCase{{"-z", "p.vtm"}, Action::Error, std::nullopt}));

TEST(CommandLine, TextsNameTheProgramItsVersionAndTheFault) {
    EXPECT_EQ(ParseCommandLine({"--version"}).Text, "Karsby Veltrom " + std::string(kVersion) + "\n");
    const std::string help = ParseCommandLine({"--help"}).Text;
    EXPECT_EQ(help.rfind("Usage: veltrom [options] [project]\n", 0), 0u) << help;
    EXPECT_NE(help.find("--version"), std::string::npos) << help;
    const std::string error = ParseCommandLine({"--bogus"}).Text;
    EXPECT_EQ(error.rfind("veltrom: Unknown option 'bogus'.", 0), 0u) << error;
}
