/*
 * Reads the agent's start options into four members that begin with defaults and are returned by
 * the getters. Call parse before the getters, otherwise they give the defaults. Parsing first
 * checks the whole command line against the declared options, then copies the given ones over,
 * testing port and agent number for their ranges.
 */
#include "utils/command_line_parser/AgentCommandLineParser.h"

#include <iostream>
#include <stdexcept>

#include <boost/program_options.hpp>

#include "representations/KorvaneConstants.h"

namespace po = boost::program_options;

namespace utils {
namespace command_line_parser {

AgentCommandLineParser::AgentCommandLineParser()
    : serverIP(representations::KorvaneConstants::DEFAULT_IP),
      serverPort(representations::KorvaneConstants::DEFAULT_PORT),
      teamName(representations::KorvaneConstants::TEAM_DEFAULT_NAME),
      agentNumber(10) {}

// Values are stored one by one, so an exception can leave earlier ones changed: with port 3200 and
// agent number 12, the port is already 3200 when the number is refused.
void AgentCommandLineParser::parse(int argc, char** argv) {
    po::options_description description("Allowed options");
    description.add_options()
        ("help", "produce help message")
        ("server-ip", po::value<std::string>(), "set server ip")
        ("server-port", po::value<int>(), "set server port")
        ("agent-number", po::value<int>(), "set Agent Number")
        ("team-name", po::value<std::string>(), "set team name");

    po::variables_map variables;
    // Throws on an unknown option or on text that does not convert to the declared type, even when
    // --help is also given. The as calls below can therefore rely on the type.
    po::store(po::parse_command_line(argc, argv, description), variables);
    po::notify(variables);

    // With --help the agent still starts, with the default values.
    if (variables.count("help")) {
        std::cout << description << std::endl;
        std::cout.flush();
        // Returns before any value is copied, so other options given along with --help have no
        // effect.
        return;
    }

    if (variables.count("server-ip"))
        serverIP = variables["server-ip"].as<std::string>();
    if (variables.count("server-port")) {
        const int port = variables["server-port"].as<int>();
        // Checked before the assignment, so a refused port leaves the previous one in place.
        if (port < 1 || port > 65535)
            throw std::invalid_argument("the server port must be between 1 and 65535, not " +
                                        std::to_string(port));
        serverPort = port;
    }
    if (variables.count("team-name"))
        teamName = variables["team-name"].as<std::string>();
    if (variables.count("agent-number")) {
        const int number = variables["agent-number"].as<int>();
        if (number < 1 || number > 11)
            throw std::invalid_argument("the agent number must be between 1 and 11, not " +
                                        std::to_string(number));
        agentNumber = number;
    }
}

std::string AgentCommandLineParser::getServerIP() {
    return serverIP;
}

int AgentCommandLineParser::getServerPort() {
    return serverPort;
}

std::string AgentCommandLineParser::getTeamName() {
    return teamName;
}

int AgentCommandLineParser::getAgentNumber() {
    return agentNumber;
}

} // namespace command_line_parser
} // namespace utils
