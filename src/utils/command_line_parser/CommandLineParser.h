#ifndef UTILS_COMMAND_LINE_PARSER_COMMANDLINEPARSER_H
#define UTILS_COMMAND_LINE_PARSER_COMMANDLINEPARSER_H

#include <string>

namespace utils {
namespace command_line_parser {

// What the program entry needs from a command line: where the server is and
// who the agent is.
class CommandLineParser {
public:
    virtual void parse(int argc, char** argv) = 0;
    virtual std::string getServerIP() = 0;
    virtual int getServerPort() = 0;
    virtual std::string getTeamName() = 0;
    virtual int getAgentNumber() = 0;

protected:
    ~CommandLineParser() = default;
};

} // namespace command_line_parser
} // namespace utils

#endif
