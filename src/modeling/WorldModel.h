#ifndef MODELING_WORLDMODEL_H
#define MODELING_WORLDMODEL_H

#include <string>
#include <utility>
#include <vector>

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector3.h"
#include "modeling/BallModel.h"
#include "modeling/FieldDescription.h"
#include "modeling/OtherPlayerModel.h"
#include "modeling/PositioningModel.h"
#include "modeling/SelfModel.h"
#include "representations/Ball.h"
#include "representations/GameState.h"
#include "representations/HearData.h"
#include "representations/OtherPlayer.h"
#include "representations/PlaySide.h"
#include "representations/Self.h"

namespace perception {
class AgentPerception;
class VisibleBall;
class VisibleFlag;
class VisibleGoalPost;
class VisibleLine;
class VisiblePlayer;
} // namespace perception

namespace modeling {

class AgentModel;

/**
 * The agent's picture of the game, rebuilt once per cycle: the play mode
 * seen from the own side, the agent's own pose, the ball, team-mates and
 * opponents (seen or heard), the team's vote on who is closest to the ball,
 * the role-assignment vectors, and per-cycle lists of the relevant players
 * sorted by distance. Positions are in the field frame of the own team
 * (own goal at x = -15).
 *
 * Lists and records are returned by reference and stay valid until the next
 * update. Team messages come from the network: a sender or player number
 * outside 1 to 11 indexes nothing.
 */
class WorldModel {
public:
    typedef std::pair<double, representations::OtherPlayer*> PlayerDistance;

    static constexpr int NUMBER_OF_PLAYERS = 11;
    /** The uniform number that takes the own kick-off. */
    static constexpr int KICK_OFF_TAKER = 10;
    /**
     * After the own kick-off the taker may not touch the ball again before
     * another player has (the server gives the opponents a free kick): for
     * this long (s) after play goes on, it is nobody's choice for the ball.
     */
    static constexpr double KICK_OFF_TAKER_WAIT = 20.0;
    /**
     * A kick-off that nobody touches for this long (s) ends in a drop ball
     * at the centre (the server's rule): after it anyone may play the ball.
     */
    static constexpr double KICK_OFF_DROP_BALL_TIME = 15.0;
    /**
     * How long (s of game time, from the time its message carries) the
     * goalkeeper's report of an opponent stands for an opponent out of view.
     * While the goalkeeper reports, each opponent comes again within 1.4 s
     * (four in each of its messages, one message in 22 cycles); an older
     * report tells of where the opponent was, not where he is.
     */
    static constexpr double HEARD_OPPONENT_LIFETIME = 3.0;

    explicit WorldModel(std::string ourTeamName);
    virtual ~WorldModel() = default;
    // The lists point into the models of this object.
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    /** Once per cycle, after the agent model. */
    void update(perception::AgentPerception& perception, AgentModel& agentModel,
                korvane_lib::math::Pose2D& odometry);

    representations::Ball& getBall();
    representations::Self& getSelf();
    FieldDescription& getFieldDescription();
    /** Centre of the own goal, the mean of its posts: (-15, 0, 0.8). */
    korvane_lib::math::Vector3<double> getOwnGoalPosition();
    /** Centre of the opponent goal: (15, 0, 0.8). */
    korvane_lib::math::Vector3<double> getTheirGoalPosition();

    /**
     * The play mode as seen from the own side (0 before kick-off, 1 own
     * kick-off, 2 opponent kick-off, 3 play on, ..., 17 none); it follows
     * the server one cycle late.
     */
    int getPlayMode() const;
    representations::PlaySide::PLAY_SIDE getOurPlaySide() const;
    representations::PlaySide::PLAY_SIDE getTheirPlaySide() const;
    representations::GameState& getGameState();
    std::string getOurTeamName() const;
    std::string getTheirTeamName() const;
    void setOurTeamName(std::string name);

    /** Relevant team-mates other than the agent, in uniform-number order. */
    std::vector<representations::OtherPlayer*>& getTeammates();
    /** Relevant opponents, in uniform-number order. */
    std::vector<representations::OtherPlayer*>& getOpponents();
    /**
     * Entry n - 1 of getTeammates() / getOpponents() (the n-th relevant one,
     * not uniform number n). For n outside 1 .. size the answer is a
     * placeholder record: not relevant, far off the field at (100, 100).
     */
    representations::OtherPlayer* getTeammate(int n);
    representations::OtherPlayer* getOpponent(int n);
    /** First entry of the team-mate / opponent list (the placeholder when empty). */
    representations::OtherPlayer* getOurGoalie();
    representations::OtherPlayer* getTheirGoalie();

    std::vector<PlayerDistance>& getOtherPlayersFromSelf();
    std::vector<PlayerDistance>& getOtherPlayersFromBall();
    std::vector<PlayerDistance>& getTeammatesFromSelf();
    /** Team-mates by ball distance with the goalkeeper, fallen and position penalties, ascending. */
    std::vector<PlayerDistance>& getTeammatesFromBall();
    std::vector<PlayerDistance>& getOpponentsFromSelf();
    std::vector<PlayerDistance>& getOpponentsFromBall();
    std::vector<PlayerDistance>& getOpponentsFromOurGoal();
    /** First entries of the sorted lists (the placeholder when the list is empty). */
    representations::OtherPlayer* getOpponentClosestFromBall();
    representations::OtherPlayer* getOpponentClosestFromSelf();
    representations::OtherPlayer* getTeammateClosestFromBall();

    /** The team's vote names the agent closest to the ball. */
    bool selfIsClosestToBall() const;
    /** The vote names another player. */
    bool teammateIsClosestToBall() const;
    /**
     * The ball is not lost, the agent is not the kick-off taker waiting for
     * another player's touch, and no team-mate is (by penalised distance)
     * nearer to it than the agent.
     */
    bool selfIsClosestToBallPerceived();
    /** The number of the player that must leave the ball to the others just now (0: nobody). */
    int getPlayerKeptOffBall() const;
    /**
     * The number that takes the own kick-off: KICK_OFF_TAKER when the agent
     * is that player or has ever heard or seen it, else the player agreed
     * closest to the ball (a team without that number would otherwise wait
     * for the server to drop the ball).
     */
    int getKickOffTaker() const;
    /**
     * Not voted closest, and the second team-mate of the ball list is not
     * nearer than the agent (a missing entry counts as infinitely far).
     */
    bool selfIsSecondClosestToBall() const;
    /** Farther than the second team-mate of the ball list and not farther than the third. */
    bool selfIsThirdClosestToBall() const;
    /** The ball lies inside the own goal box area used by the goalkeeper penalty. */
    bool isBallInOurGoalBox();
    /** The agent faces the ball within 10 degrees and is near it. */
    bool selfIsWithBall();

    std::vector<int> getMyRoleAssignmentVector();
    void updateMyRoleAssignmentVector(std::vector<int> roleAssignmentVector);
    std::vector<int> getSynchronizedRoleAssignmentVector();
    std::vector<std::vector<int>> getTeammatesRoleAssignmentVector();

    /** Balls, flags, goal posts and lines seen in the last cycle. */
    int getVisibleObjectsCounter() const;
    int getGameSituation() const;
    void updateGameSituation();

    /** Uniform number whose position the goalkeeper reports next. */
    int getOpponentToTalk() const;
    /** Next number: n + 4 while that is at most 11, else n - 7 (1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 1). */
    void newOpponentToTalk();

    void resetLocalizer(korvane_lib::math::Pose2D mean, korvane_lib::math::Pose2D deviation);

    void sortTeammatesFromSelf();
    void sortTeammatesFromBall();
    void sortOpponentsFromSelf();
    void sortOpponentsFromBall();
    void sortOpponentsFromOurGoal();

    /** Comparison over PlayerDistance: -1, 0 or 1 as a's distance is less, equal or greater. */
    static int sortFunction(const void* a, const void* b);
    /**
     * Server play mode (0..21) translated for a team on the given side (0..17):
     * a direct free kick reads as the free kick of the side it names, a pass
     * mode as play on (3) for the side in possession and as an opponent free
     * kick (16) for the other side, which the server holds away from the ball.
     */
    static int translatePlayMode(int rawPlayMode, int ourSide);

private:
    static void sortByDistance(std::vector<PlayerDistance>& list);
    static bool validNumber(int number) { return number >= 1 && number <= NUMBER_OF_PLAYERS; }
    void syncClosestToBall();
    // False when the cycle's view, placed with the camera transform, does not
    // fit the field: the transform is off and the view must not localise.
    bool viewFitsTheField();
    representations::OtherPlayer* placeholder();

    FieldDescription fieldDescription;
    BallModel ballModel;
    SelfModel selfModel;
    PositioningModel positioningModel;
    std::vector<OtherPlayerModel> teammateModels;
    std::vector<OtherPlayerModel> opponentModels;
    std::vector<OtherPlayerModel> heardTeammateModels;
    std::vector<OtherPlayerModel> heardOpponentModels;
    std::vector<int> closestToBallVotes;
    std::vector<representations::OtherPlayer*> teammates;
    std::vector<representations::OtherPlayer*> opponents;
    std::vector<PlayerDistance> otherPlayersFromSelf;
    std::vector<PlayerDistance> otherPlayersFromBall;
    std::vector<PlayerDistance> teammatesFromSelf;
    std::vector<PlayerDistance> teammatesFromBall;
    std::vector<PlayerDistance> opponentsFromSelf;
    std::vector<PlayerDistance> opponentsFromBall;
    std::vector<PlayerDistance> opponentsFromOurGoal;
    int agentNumber;
    std::string ourTeamName;
    std::string theirTeamName;
    representations::PlaySide::PLAY_SIDE ourPlaySide;
    representations::PlaySide::PLAY_SIDE theirPlaySide;
    int playMode;
    representations::GameState gameState;
    double agentToBallDistance;
    double time;
    int opponentToTalk;
    representations::HearData hearData;
    int gameSituation;
    perception::VisibleBall* visibleBall;
    std::vector<perception::VisiblePlayer*> visiblePlayers;
    std::vector<perception::VisibleFlag*> visibleFlags;
    std::vector<perception::VisibleGoalPost*> visibleGoalPosts;
    std::vector<perception::VisibleLine*> visibleLines;
    // Tilt (rad) that each point of the cycle's view tells; reused storage.
    std::vector<double> viewTilts;
    // Always empty: what the localiser is given while the side is unknown or
    // the view does not fit the field.
    std::vector<perception::VisibleFlag*> noFlags;
    std::vector<perception::VisibleGoalPost*> noGoalPosts;
    std::vector<perception::VisibleLine*> noLines;
    int visibleObjectsCounter;
    int closestToBall;
    // The own kick-off's taker until its wait is over (0: nobody), and the
    // time play went on after that kick-off.
    int keptOffBall = 0;
    double keptOffBallSince = 0.0;
    // When the own kick-off began.
    double kickOffSince = 0.0;
    // Whether the team-mate with the kick-off taker's number was ever heard
    // or seen, and who takes the own kick-off.
    bool kickOffTakerKnown = false;
    int kickOffTaker = KICK_OFF_TAKER;
    // Players seen in the last cycle that brought vision, by number - 1.
    bool teammateInView[NUMBER_OF_PLAYERS] = {};
    bool opponentInView[NUMBER_OF_PLAYERS] = {};
    // Answer of the list accessors for an entry that does not exist.
    representations::OtherPlayer missingPlayer;
    // What a heard player's record gives the tracked record of a player out
    // of view, kept side by side for all players (14 cache lines instead of
    // the 66 of the heard records): every cycle copies it for most players.
    // Written whenever a heard record changes.
    struct HeardRecord {
        korvane_lib::math::Pose2D position;
        double lastHeardTime;
        int id;
        bool fallen;
        bool relevant;
    };
    static HeardRecord heardRecordOf(const representations::OtherPlayer& heard);
    static void copyHeard(const HeardRecord& heard, OtherPlayerModel& model);
    HeardRecord heardTeammates[NUMBER_OF_PLAYERS];
    HeardRecord heardOpponents[NUMBER_OF_PLAYERS];
};

} // namespace modeling

#endif
