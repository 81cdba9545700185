/*
 * Nests the number and the team name in one init command: 7 and "A" give "(init (unum 7)(teamname
 * A))".
 */
#include "action/InitEffector.h"

#include "action/EffectorText.h"

namespace action {

InitEffector::InitEffector(int agentNumber, const std::string& teamName) : agentNumber(agentNumber), teamName(teamName) {}

std::string InitEffector::toString() {
    return "(init (unum " + std::to_string(agentNumber) + ")(teamname " + teamName + "))";
}

} // namespace action
