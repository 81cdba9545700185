// The role-vector store and the place-by-place majority vote.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LocalizationTestSupport.h"
#include "decision_making/positioning/role_assignment/VotingSystem.h"
#include "modeling/PositioningModel.h"

using localization_test::heard;
using modeling::PositioningModel;

namespace {

const std::vector<int> IDENTITY = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::string TEAM = "Korvane";
constexpr double IN_PLAY = 10.0;

std::vector<int> with(std::vector<int> v, int place, int value) {
    v[place] = value;
    return v;
}

// The identity with the players at the two places swapped: an assignment
// that gives every place once.
std::vector<int> swapped(int a, int b) { return with(with(IDENTITY, a, b), b, a); }

bool givesEveryValueOnce(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end()) == v.end();
}

}  // namespace

TEST(PositioningModelTest, StartsWithTheIdentityEverywhere) {
    PositioningModel model;
    EXPECT_EQ(model.getMyRoleAssignmentVector(), IDENTITY);
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IDENTITY);
    const auto teammates = model.getTeammatesRoleAssignmentVector();
    ASSERT_EQ(teammates.size(), 11u);
    for (const auto& v : teammates) {
        EXPECT_EQ(v, IDENTITY);
    }
    EXPECT_FALSE(model.isSynchronizing());

    model.setMyRoleAssignmentVector(with(IDENTITY, 3, 14));
    EXPECT_EQ(model.getMyRoleAssignmentVector(), with(IDENTITY, 3, 14));
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IDENTITY);
}

TEST(PositioningModelTest, StoresButDoesNotVoteBeforeNumberEleven) {
    PositioningModel model;
    const std::vector<int> roles = {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int sender = 2; sender <= 10; ++sender) {
        model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, roles), TEAM);
        EXPECT_EQ(model.getTeammatesRoleAssignmentVector()[sender - 1], roles);
    }
    EXPECT_FALSE(model.isSynchronizing());
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IDENTITY);

    // Number 11 starts the voting; from then on every message votes again.
    model.update(IN_PLAY, heard(TEAM, IN_PLAY, 11, roles), TEAM);
    EXPECT_TRUE(model.isSynchronizing());
    // Ten of eleven voters give the places in reverse but place 0, where all agree on 0.
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), roles);
}

TEST(PositioningModelTest, AgentElevenStartsItsVoteWithItsOwnMessage) {
    // Agent 11 hears only its own messages from number 11: they start its
    // vote, so it follows the vectors heard from the others, but its own
    // vector is not stored.
    PositioningModel model;
    const std::vector<int> roles = with(with(IDENTITY, 6, 10), 10, 6);
    for (int sender = 2; sender <= 10; ++sender) {
        model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, roles), TEAM);
    }
    EXPECT_FALSE(model.isSynchronizing());
    model.update(IN_PLAY, heard(TEAM, IN_PLAY, 11, with(IDENTITY, 0, 9), true), TEAM);
    EXPECT_TRUE(model.isSynchronizing());
    EXPECT_EQ(model.getTeammatesRoleAssignmentVector()[10], IDENTITY);
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), roles);
}

TEST(PositioningModelTest, NumberElevenStartsTheVoteEvenInTheKickOffPhase) {
    PositioningModel model;
    model.update(1.0, heard(TEAM, 1.0, 11, with(IDENTITY, 4, 9)), TEAM);
    EXPECT_TRUE(model.isSynchronizing());
    EXPECT_EQ(model.getTeammatesRoleAssignmentVector()[10], IDENTITY);  // not stored before 3 s
}

TEST(PositioningModelTest, MessagesThatMustNotBeStored) {
    const std::vector<int> roles = with(IDENTITY, 5, 12);
    struct Case {
        const char* what;
        representations::HearData message;
    };
    representations::HearData undecoded(TEAM, IN_PLAY, false, 0.0, localization_test::playerMessage(4, roles));
    representations::HearData empty(TEAM, IN_PLAY, false, 0.0, "");
    empty.decode(TEAM);
    std::vector<int> outOfRange = roles;
    outOfRange[2] = 25;  // 5 bits carry up to 31; roles end at 21
    const std::vector<Case> cases = {
        {"kick-off phase of the first half", heard(TEAM, 2.9, 4, roles)},
        {"kick-off phase of the second half", heard(TEAM, 301.0, 4, roles)},
        {"own message", heard(TEAM, IN_PLAY, 4, roles, true)},
        {"goalkeeper message", heard(TEAM, IN_PLAY, 1, roles)},
        {"foreign team, not decoded", heard("Other", IN_PLAY, 4, roles, false, TEAM)},
        {"own team name but record never decoded", undecoded},
        {"empty text", empty},
        {"sender 12", heard(TEAM, IN_PLAY, 12, roles)},
        {"sender 15", heard(TEAM, IN_PLAY, 15, roles)},
        {"sender 0", heard(TEAM, IN_PLAY, 0, roles)},
        {"role value above 21", heard(TEAM, IN_PLAY, 4, outOfRange)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PositioningModel model;
        model.update(c.message.getTime(), c.message, TEAM);
        for (const auto& v : model.getTeammatesRoleAssignmentVector()) {
            EXPECT_EQ(v, IDENTITY);
        }
        EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IDENTITY);
    }
}

TEST(PositioningModelTest, SecondHalfMessagesAreStoredAfterTheKickOffPhase) {
    PositioningModel model;
    const std::vector<int> roles = with(IDENTITY, 5, 12);
    model.update(304.0, heard(TEAM, 304.0, 6, roles), TEAM);
    EXPECT_EQ(model.getTeammatesRoleAssignmentVector()[5], roles);
}

TEST(PositioningModelTest, OnlyTheOwnTeamNameStores) {
    // A record decoded for another team name (the agent plays under a name
    // of its own) is not stored.
    PositioningModel model;
    const std::vector<int> roles = with(IDENTITY, 5, 12);
    model.update(IN_PLAY, heard("Korvane", IN_PLAY, 6, roles, false, "Korvane"), "Other");
    EXPECT_EQ(model.getTeammatesRoleAssignmentVector()[5], IDENTITY);
}

TEST(VotingSystemTest, MajorityPerPlaceWithTiesToTheFirstValueInVoterOrder) {
    // Voter 1 (the goalkeeper's slot) always says the identity; voters 2 to 11
    // speak. Place 4 carries the case under test.
    struct Case {
        const char* what;
        std::vector<int> voters2to11;  // values at place 4
        int expected;
    };
    const std::vector<Case> cases = {
        {"seven votes beat two pairs", {5, 5, 7, 7, 3, 3, 3, 3, 3, 3}, 3},
        {"tie goes to the first to appear", {7, 5, 5, 7, 10, 11, 12, 13, 14, 15}, 7},
        {"tie goes to the first to appear, other order", {5, 7, 7, 5, 10, 11, 12, 13, 14, 15}, 5},
        {"a lone first value wins when all differ", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 4},
        {"identity joins the tie and appeared first", {4, 8, 8, 10, 11, 12, 13, 14, 15, 16}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PositioningModel model;
        for (int sender = 2; sender <= 11; ++sender) {
            model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, with(IDENTITY, 4, c.voters2to11[sender - 2])), TEAM);
        }
        // The tally of each place (these vectors give some places twice,
        // which the vote's result never does; see below).
        decision_making::positioning::role_assignment::VotingSystem vote;
        vote.receiveRoleAssignVectors(model);
        const std::vector<int> tally = vote.voteEachPlace();
        ASSERT_EQ(tally.size(), 11u);
        EXPECT_EQ(tally[4], c.expected);
        EXPECT_EQ(with(tally, 4, 4), IDENTITY);  // the other places agree unanimously

        const std::vector<int> result = model.getSynchronizedRoleAssignmentVector();
        EXPECT_EQ(vote.generateSyncRoleVector(model), result);
        EXPECT_TRUE(givesEveryValueOnce(result));
    }
}

// Two assignments, nearly equally backed, that differ in a turn of three
// places: the goalkeeper's slot (the starting vector) sides with one of them
// at place 2 and with the other at place 3, so place by place the vote would
// give place 3 to two players and place 4 to nobody. The team follows one
// of the whole assignments instead: the one whose entries the votes back
// most, here both equally, so the one heard first in voter order.
TEST(VotingSystemTest, NearlyEqualAssignmentsNeverShareAPlace) {
    std::vector<int> a = IDENTITY;
    a[3] = 4;
    a[4] = 3;  // places 2, 3, 4: 2, 4, 3
    std::vector<int> b = IDENTITY;
    b[2] = 4;
    b[4] = 2;  // places 2, 3, 4: 4, 3, 2
    struct Case {
        const char* what;
        std::vector<int> first, second;  // senders 2 to 6, 7 to 11
    };
    const std::vector<Case> cases = {{"a first", a, b}, {"b first", b, a}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PositioningModel model;
        for (int sender = 2; sender <= 11; ++sender) {
            model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, sender <= 6 ? c.first : c.second), TEAM);
        }
        decision_making::positioning::role_assignment::VotingSystem vote;
        vote.receiveRoleAssignVectors(model);
        ASSERT_FALSE(givesEveryValueOnce(vote.voteEachPlace()));  // the fault this guards against
        EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), c.first);
    }

    // One sender more for b outweighs voter order.
    PositioningModel model;
    for (int sender = 2; sender <= 11; ++sender) {
        model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, sender <= 5 ? a : b), TEAM);
    }
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), b);
}

TEST(PositioningModelTest, VoteFollowsTheLastHeardVectorPerSender) {
    PositioningModel model;
    for (int sender = 2; sender <= 11; ++sender) {
        model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, swapped(9, 2)), TEAM);
    }
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), swapped(9, 2));
    // Six senders change their minds: 6 votes for 9 and voter 1's 9 against 4 for 2.
    for (int sender = 2; sender <= 7; ++sender) {
        model.update(IN_PLAY, heard(TEAM, IN_PLAY, sender, IDENTITY), TEAM);
    }
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IDENTITY);
    // A rejected message keeps the stored vectors and the agreed result.
    model.update(IN_PLAY, heard(TEAM, IN_PLAY, 13, swapped(9, 2)), TEAM);
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IDENTITY);
}
