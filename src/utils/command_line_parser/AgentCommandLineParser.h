#ifndef UTILS_COMMAND_LINE_PARSER_AGENTCOMMANDLINEPARSER_H
#define UTILS_COMMAND_LINE_PARSER_AGENTCOMMANDLINEPARSER_H

#include <string>

#include "utils/command_line_parser/CommandLineParser.h"

namespace utils {
namespace command_line_parser {

// The agent's command line: --server-ip, --server-port, --agent-number,
// --team-name and --help. Options that are not given keep their defaults.
// A malformed command line, an agent number outside 1 to 11 or a port
// outside 1 to 65535 raises an exception.
class AgentCommandLineParser : public CommandLineParser {
public:
    AgentCommandLineParser();

    void parse(int argc, char** argv) override;
    std::string getServerIP() override;
    int getServerPort() override;
    std::string getTeamName() override;
    int getAgentNumber() override;

private:
    std::string serverIP;
    int serverPort;
    std::string teamName;
    int agentNumber;
};

} // namespace command_line_parser
} // namespace utils

#endif
