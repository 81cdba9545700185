#include <exception>
#include <iostream>

#include "agent/HugePages.h"
#include "agent/SoccerPlayer.h"
#include "utils/command_line_parser/AgentCommandLineParser.h"

int main(int argc, char** argv) {
    // Before anything else runs or allocates: code, read-only data and the
    // heap on 2 MB pages where the system allows it (silently left as they
    // are where it does not).
    agent::HugePages::prepareAgent();
    // Errors that end the program (a bad command line, a broken
    // configuration, an unreachable server) are reported in one line and end
    // it with a failure status.
    try {
        utils::command_line_parser::AgentCommandLineParser commandLineParser;
        commandLineParser.parse(argc, argv);

        const int agentNumber = commandLineParser.getAgentNumber();
        const std::string teamName = commandLineParser.getTeamName();
        const int serverPort = commandLineParser.getServerPort();
        const std::string serverIP = commandLineParser.getServerIP();

        agent::SoccerPlayer soccerPlayer(serverIP, serverPort, teamName, agentNumber);
        soccerPlayer.play();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    } catch (...) {
        std::cerr << "unknown error" << std::endl;
        return 1;
    }
    return 0;
}
