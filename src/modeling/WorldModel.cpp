#include "modeling/WorldModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "modeling/AgentModel.h"
#include "perception/AgentPerception.h"
#include "perception/VisibleBall.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisibleObject.h"
#include "perception/VisibleObjectType.h"
#include "perception/VisiblePlayer.h"
#include "representations/GoalPostType.h"
#include "representations/PlayMode.h"

namespace modeling {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector3;
using perception::VisibleObjectType;
using representations::GoalPostType;
using representations::OtherPlayer;
using representations::PlaySide;

namespace {

double planarDistance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// No vote: a slot counts for nobody until its player's message is heard.
// (A starting vote for a real number would outvote a lone agent's own vote,
// and the goalkeeper's slot, never written, would back that number for ever.)
const int INITIAL_VOTE = 0;
const double FAR_AWAY = 100.0;
// How long (s) after the agent last saw the ball it may claim it on its own.
const double BALL_SEEN_LATELY = 2.0;
// Team-relative play modes.
const int OWN_KICK_OFF = 1;
const int PLAY_ON = 3;

// The camera transform places the seen landmarks by the joint angles, as if
// the support sole lay flat on the ground. When it does not (the robot tips
// over, lies or is getting up), the whole view is turned: the seen flags and
// line points no longer lie on the ground, nor the goal posts' tops at their
// height. Each seen point's height error over its distance is the tilt it
// tells; walking and turning the head keep the middle one of a view within a
// few degrees, a tipping robot's is over 15 degrees.
const double MAX_VIEW_TILT = 0.25; // rad

bool finite(const Vector3<double>& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void addTilt(std::vector<double>& tilts, const Vector3<double>& seen, double knownHeight) {
    if (finite(seen)) {
        tilts.push_back(std::atan2(std::fabs(seen.z - knownHeight), std::hypot(seen.x, seen.y)));
    }
}

} // namespace

bool WorldModel::viewFitsTheField() {
    viewTilts.clear();
    for (perception::VisibleFlag* flag : visibleFlags) {
        addTilt(viewTilts, flag->getPosition(), fieldDescription.getFlagKnownPosition(flag->getFlagType()).z);
    }
    for (perception::VisibleGoalPost* post : visibleGoalPosts) {
        addTilt(viewTilts, post->getPosition(),
                fieldDescription.getGoalPostKnownPosition(post->getGoalPostType()).z);
    }
    for (perception::VisibleLine* line : visibleLines) {
        addTilt(viewTilts, line->getPosition(), 0.0);
        addTilt(viewTilts, line->getPosition2(), 0.0);
    }
    if (viewTilts.empty()) {
        return true;
    }
    auto middle = viewTilts.begin() + static_cast<std::ptrdiff_t>(viewTilts.size() / 2);
    std::nth_element(viewTilts.begin(), middle, viewTilts.end());
    return *middle <= MAX_VIEW_TILT;
}

WorldModel::WorldModel(std::string ourTeamName)
    : fieldDescription(), ballModel(), selfModel(fieldDescription), positioningModel(), teammateModels(),
      opponentModels(), heardTeammateModels(), heardOpponentModels(),
      closestToBallVotes(NUMBER_OF_PLAYERS, INITIAL_VOTE), teammates(), opponents(), otherPlayersFromSelf(),
      otherPlayersFromBall(), teammatesFromSelf(), teammatesFromBall(), opponentsFromSelf(), opponentsFromBall(),
      opponentsFromOurGoal(), agentNumber(0), ourTeamName(std::move(ourTeamName)), theirTeamName(),
      ourPlaySide(PlaySide::UNKNOWN), theirPlaySide(PlaySide::UNKNOWN), playMode(17), gameState(),
      agentToBallDistance(0.0), time(0.0), opponentToTalk(1), hearData(), gameSituation(0), visibleBall(nullptr),
      visiblePlayers(), visibleFlags(), visibleGoalPosts(), visibleLines(), visibleObjectsCounter(0),
      closestToBall(10), missingPlayer() {
    teammateModels.reserve(NUMBER_OF_PLAYERS);
    opponentModels.reserve(NUMBER_OF_PLAYERS);
    heardTeammateModels.reserve(NUMBER_OF_PLAYERS);
    heardOpponentModels.reserve(NUMBER_OF_PLAYERS);
    for (int number = 1; number <= NUMBER_OF_PLAYERS; ++number) {
        teammateModels.emplace_back(number);
        teammateModels.back().getObject().setPosition(Pose2D(0.0, FAR_AWAY, FAR_AWAY));
        opponentModels.emplace_back(number);
        opponentModels.back().getObject().setPosition(Pose2D(0.0, FAR_AWAY, FAR_AWAY));
        heardTeammateModels.emplace_back(number);
        heardOpponentModels.emplace_back(number);
        heardTeammates[number - 1] = heardRecordOf(heardTeammateModels.back().getObject());
        heardOpponents[number - 1] = heardRecordOf(heardOpponentModels.back().getObject());
    }
    teammates.reserve(NUMBER_OF_PLAYERS);
    opponents.reserve(NUMBER_OF_PLAYERS);
    teammatesFromSelf.reserve(NUMBER_OF_PLAYERS);
    teammatesFromBall.reserve(NUMBER_OF_PLAYERS);
    opponentsFromSelf.reserve(NUMBER_OF_PLAYERS);
    opponentsFromBall.reserve(NUMBER_OF_PLAYERS);
    opponentsFromOurGoal.reserve(NUMBER_OF_PLAYERS);
}

int WorldModel::translatePlayMode(int raw, int ourSide) {
    using representations::PlayMode;
    const bool weAreLeft = ourSide == PlaySide::LEFT;
    switch (raw) {
    case PlayMode::DIRECT_FREE_KICK_LEFT:
        // A direct free kick is played as a free kick of the side it names.
        return weAreLeft ? 15 : 16;
    case PlayMode::DIRECT_FREE_KICK_RIGHT:
        return weAreLeft ? 16 : 15;
    case PlayMode::PASS_LEFT:
    case PlayMode::PASS_RIGHT: {
        // The server keeps the ball in play for the side in possession and
        // holds the other side's players away from the ball: play on for
        // the one, the stand-off of an opponent free kick for the other.
        const bool ours = (raw == PlayMode::PASS_LEFT) == weAreLeft;
        return ours ? 3 : 16;
    }
    default:
        break;
    }
    // Modes 1..16 come in pairs naming the left and the right side; for a
    // team on the right (or on a side not yet known) the pair is swapped.
    if (raw < 0 || raw > 16) {
        return 17;
    }
    if (raw == 0 || raw == 3 || raw == 12 || ourSide == PlaySide::LEFT) {
        return raw;
    }
    const bool namesLeft = (raw == 1 || raw == 4 || raw == 6 || raw == 8 || raw == 10 || raw == 13 || raw == 15);
    return namesLeft ? raw + 1 : raw - 1;
}

void WorldModel::update(perception::AgentPerception& perception, AgentModel& agentModel, Pose2D& odometry) {
    agentNumber = agentModel.getAgentNumber();
    time = perception.getGlobalTime();

    // From the state stored last cycle: the play mode lags one cycle.
    const int previousPlayMode = playMode;
    playMode = translatePlayMode(gameState.getPlayMode(), ourPlaySide);
    // The own kick-off was taken (the server goes on with play at the first
    // touch): the taker leaves the ball to the others for a while. Any other
    // stop of play ends the wait. A kick-off nobody took ends in a drop ball
    // after the server's wait, and then anyone may play the ball.
    if (playMode == OWN_KICK_OFF && previousPlayMode != OWN_KICK_OFF) {
        kickOffSince = time;
    }
    // (Both ends of the kick-off are seen a cycle late, and the clocks may
    // differ by a cycle or two: a kick-off within 0.5 s of the wait counts
    // as ended by the drop ball.)
    if (previousPlayMode == OWN_KICK_OFF && playMode == PLAY_ON &&
        time - kickOffSince < KICK_OFF_DROP_BALL_TIME - 0.5) {
        keptOffBall = kickOffTaker;
        keptOffBallSince = time;
    } else if (playMode != PLAY_ON || time - keptOffBallSince > KICK_OFF_TAKER_WAIT) {
        keptOffBall = 0;
    }

    teammates.clear();
    opponents.clear();
    teammatesFromSelf.clear();
    teammatesFromBall.clear();
    opponentsFromSelf.clear();
    opponentsFromBall.clear();
    opponentsFromOurGoal.clear();

    gameState = perception.getGameState();
    const int side = perception.getPlaySide();
    ourPlaySide = (side == PlaySide::LEFT || side == PlaySide::RIGHT) ? static_cast<PlaySide::PLAY_SIDE>(side)
                                                                      : PlaySide::UNKNOWN;
    theirPlaySide = ourPlaySide == PlaySide::LEFT    ? PlaySide::RIGHT
                    : ourPlaySide == PlaySide::RIGHT ? PlaySide::LEFT
                                                     : PlaySide::UNKNOWN;
    fieldDescription.update(ourPlaySide);

    hearData = perception.getHearData();
    if (!hearData.getMessage().empty()) {
        hearData.decode(ourTeamName);
    }

    visibleObjectsCounter = 0;
    korvane_lib::math::Pose3D& cameraToRoot = agentModel.getFromCameraToRootTransform();
    for (perception::VisibleObject* object : perception.getVisibleObjects()) {
        if (object == nullptr) {
            continue;
        }
        object->transformPosition(cameraToRoot);
        switch (object->getVisibleObjectType()) {
        case VisibleObjectType::BALL:
            visibleBall = static_cast<perception::VisibleBall*>(object);
            ++visibleObjectsCounter;
            break;
        case VisibleObjectType::FLAG:
            visibleFlags.push_back(static_cast<perception::VisibleFlag*>(object));
            ++visibleObjectsCounter;
            break;
        case VisibleObjectType::GOAL_POST:
            visibleGoalPosts.push_back(static_cast<perception::VisibleGoalPost*>(object));
            ++visibleObjectsCounter;
            break;
        case VisibleObjectType::LINE:
            visibleLines.push_back(static_cast<perception::VisibleLine*>(object));
            ++visibleObjectsCounter;
            break;
        case VisibleObjectType::PLAYER:
            visiblePlayers.push_back(static_cast<perception::VisiblePlayer*>(object));
            break;
        default:
            break;
        }
    }

    // Until the server has named the side, the landmarks' places are not
    // known: matching them against either table would settle the localiser
    // on a pose that may be mirrored. A view that does not fit the field
    // (seen through a tilted torso) would draw it metres away, off the field
    // even. In either case it follows the odometry only.
    if (ourPlaySide == PlaySide::UNKNOWN || !viewFitsTheField()) {
        noFlags.clear();
        noGoalPosts.clear();
        noLines.clear();
        selfModel.update(time, noFlags, noGoalPosts, noLines, odometry, perception.getNaoJoints());
    } else {
        selfModel.update(time, visibleFlags, visibleGoalPosts, visibleLines, odometry, perception.getNaoJoints());
    }
    Pose2D& selfPose = selfModel.getObject().getPosition();

    ballModel.update(time, visibleBall, odometry, selfPose);

    // Team messages: only those of our own team, and only senders with a
    // uniform number that has a slot (the number field holds 0 to 15).
    const bool ourTeam = hearData.getTeam() == ourTeamName && !hearData.getMessage().empty();
    const int sender = hearData.getUniformNumber();
    const bool senderHasSlot = validNumber(sender);

    if (visibleBall == nullptr && ballModel.getObject().getAge(time) > 2.0 && ourTeam && sender != 1) {
        ballModel.update(time, hearData, ourTeamName, odometry, selfPose);
    }
    if (ourTeam && sender != 1 && senderHasSlot) {
        closestToBallVotes[sender - 1] = hearData.getPlayerClosestToBall();
    }
    if (ourTeam && !hearData.isFromSelf() && senderHasSlot) {
        heardTeammateModels[sender - 1].update(hearData);
        heardTeammates[sender - 1] = heardRecordOf(heardTeammateModels[sender - 1].getObject());
        if (sender == KICK_OFF_TAKER) {
            kickOffTakerKnown = true;
        }
    }
    // The goalkeeper's own report, heard back, is not taken: it tells what
    // the goalkeeper already holds, and an opponent out of its view would
    // then be reported again from the report, as if seen, for ever.
    if (ourTeam && sender == 1 && !hearData.isFallen() && !hearData.isFromSelf()) {
        for (const OtherPlayer& reported : hearData.getOpponentPositions()) {
            if (validNumber(reported.getId())) {
                heardOpponentModels[reported.getId() - 1].update(reported);
                heardOpponents[reported.getId() - 1] =
                    heardRecordOf(heardOpponentModels[reported.getId() - 1].getObject());
            }
        }
    }

    // A report the goalkeeper has not renewed for long no longer stands.
    // (The last heard message is handed over again in every cycle until the
    // next: its time, not the cycle's, dates the report.)
    const double gameTime = gameState.getGameTime();
    for (int i = 0; i < NUMBER_OF_PLAYERS; ++i) {
        if (heardOpponents[i].relevant && gameTime - heardOpponents[i].lastHeardTime > HEARD_OPPONENT_LIFETIME) {
            heardOpponentModels[i].getObject().setRelevant(false);
            heardOpponents[i].relevant = false;
        }
    }

    bool teammateSeen[NUMBER_OF_PLAYERS] = {};
    bool opponentSeen[NUMBER_OF_PLAYERS] = {};
    if (validNumber(agentNumber)) {
        teammateSeen[agentNumber - 1] = true;
    }
    for (perception::VisiblePlayer* player : visiblePlayers) {
        const int id = player->getId();
        if (!validNumber(id)) {
            continue;
        }
        if (player->getTeamName() == ourTeamName) {
            teammateSeen[id - 1] = true;
            if (id == KICK_OFF_TAKER) {
                kickOffTakerKnown = true;
            }
            teammateModels[id - 1].update(time, player, odometry, selfPose);
        } else {
            opponentSeen[id - 1] = true;
            opponentModels[id - 1].update(time, player, odometry, selfPose);
        }
    }
    // Vision comes in some cycles only. A player seen in the last vision
    // cycle is still in view until the next one: his tracker predicts him
    // and he stays as tracked. Every tracker that saw nothing this cycle is
    // told so (it follows the agent's odometry and gives up on its player
    // after long enough), and a player out of view is what was last heard
    // of him.
    const bool visionCycle = perception.receivedVisionUpdate();
    const int self = validNumber(agentNumber) ? agentNumber - 1 : -1;
    for (int i = 0; i < NUMBER_OF_PLAYERS; ++i) {
        if (!teammateSeen[i]) {
            teammateModels[i].update(time, nullptr, odometry, selfPose);
            if (visionCycle || !teammateInView[i]) {
                copyHeard(heardTeammates[i], teammateModels[i]);
            }
        }
        if (!opponentSeen[i]) {
            opponentModels[i].update(time, nullptr, odometry, selfPose);
            if (visionCycle || !opponentInView[i]) {
                copyHeard(heardOpponents[i], opponentModels[i]);
            }
        }
        if (visionCycle) {
            teammateInView[i] = teammateSeen[i] && i != self;
            opponentInView[i] = opponentSeen[i];
        }
    }

    Pose2D& ballPosition = ballModel.getObject().getPosition();
    const double bx = ballPosition.translation.x;
    const double by = ballPosition.translation.y;
    const double sx = selfPose.translation.x;
    const double sy = selfPose.translation.y;
    agentToBallDistance = planarDistance(sx, sy, bx, by);

    const Vector3<double> ownGoal = getOwnGoalPosition();
    for (int i = 0; i < NUMBER_OF_PLAYERS; ++i) {
        OtherPlayer& teammate = teammateModels[i].getObject();
        if (i + 1 != agentNumber && teammate.isRelevant()) {
            const Pose2D position = teammate.getPosition();
            const double px = position.translation.x;
            const double py = position.translation.y;
            teammates.push_back(&teammate);
            teammatesFromBall.emplace_back(planarDistance(px, py, bx, by), &teammate);
            teammatesFromSelf.emplace_back(planarDistance(px, py, sx, sy), &teammate);
        }
        OtherPlayer& opponent = opponentModels[i].getObject();
        if (opponent.isRelevant()) {
            const Pose2D position = opponent.getPosition();
            const double px = position.translation.x;
            const double py = position.translation.y;
            opponents.push_back(&opponent);
            opponentsFromOurGoal.emplace_back(planarDistance(px, py, ownGoal.x, ownGoal.y), &opponent);
            opponentsFromBall.emplace_back(planarDistance(px, py, bx, by), &opponent);
            opponentsFromSelf.emplace_back(planarDistance(px, py, sx, sy), &opponent);
        }
    }

    sortOpponentsFromOurGoal();
    sortOpponentsFromSelf();
    sortOpponentsFromBall();
    sortTeammatesFromSelf();
    sortTeammatesFromBall();
    syncClosestToBall();
    if (kickOffTakerKnown || agentNumber == KICK_OFF_TAKER) {
        kickOffTaker = KICK_OFF_TAKER;
    } else if (closestToBall != KICK_OFF_TAKER) {
        kickOffTaker = closestToBall;
    } else {
        // Named closest by team-mates, yet never heard or seen here: the
        // agent takes it when it sees itself nearest.
        kickOffTaker = selfIsClosestToBallPerceived() ? agentNumber : 0;
    }

    positioningModel.update(time, hearData, ourTeamName);

    gameSituation = 0;
    visibleBall = nullptr;
    visiblePlayers.clear();
    visibleFlags.clear();
    visibleGoalPosts.clear();
    visibleLines.clear();
}

WorldModel::HeardRecord WorldModel::heardRecordOf(const OtherPlayer& heard) {
    HeardRecord record;
    record.position = heard.getPosition();
    record.lastHeardTime = heard.getLastHeardTime();
    record.id = heard.getId();
    record.fallen = heard.isFallen();
    record.relevant = heard.isRelevant();
    return record;
}

void WorldModel::copyHeard(const HeardRecord& heard, OtherPlayerModel& model) {
    // As OtherPlayerModel::update does with a heard record.
    OtherPlayer& player = model.getObject();
    player.setPosition(heard.position);
    player.setId(heard.id);
    player.setLastHeardTime(heard.lastHeardTime);
    player.setIsFallen(heard.fallen);
    player.setRelevant(heard.relevant);
}

int WorldModel::sortFunction(const void* a, const void* b) {
    const double da = static_cast<const PlayerDistance*>(a)->first;
    const double db = static_cast<const PlayerDistance*>(b)->first;
    if (da < db) {
        return -1;
    }
    if (da == db) {
        return 0;
    }
    return 1;
}

void WorldModel::sortByDistance(std::vector<PlayerDistance>& list) {
    std::sort(list.begin(), list.end(),
              [](const PlayerDistance& a, const PlayerDistance& b) { return sortFunction(&a, &b) < 0; });
}

void WorldModel::sortTeammatesFromSelf() { sortByDistance(teammatesFromSelf); }
void WorldModel::sortOpponentsFromSelf() { sortByDistance(opponentsFromSelf); }
void WorldModel::sortOpponentsFromBall() { sortByDistance(opponentsFromBall); }
void WorldModel::sortOpponentsFromOurGoal() { sortByDistance(opponentsFromOurGoal); }

void WorldModel::sortTeammatesFromBall() {
    // The kick-off taker waiting for another player's touch is out of the
    // running, even as the only team-mate known.
    for (PlayerDistance& entry : teammatesFromBall) {
        if (keptOffBall != 0 && entry.second->getId() == keptOffBall) {
            entry.first += 1000.0;
        }
    }
    if (teammatesFromBall.size() < 2) {
        return;
    }
    const double halfLength = FieldDescription::FIELD_LENGTH / 2.0;
    const double halfWidth = FieldDescription::FIELD_WIDTH / 2.0;
    const double halfGoalArea = FieldDescription::GOAL_AREA_WIDTH / 2.0;
    // The goalkeeper's box in front of the own goal line at x = -halfLength.
    const double goalBoxX = -halfLength + FieldDescription::GOAL_AREA_LENGTH;
    const double goalBoxY = FieldDescription::GOAL_AREA_LENGTH;
    const double cornerReach = halfWidth - halfGoalArea; // 8.95

    Pose2D& ball = ballModel.getObject().getPosition();
    Pose2D& self = selfModel.getObject().getPosition();
    const double bx = ball.translation.x;
    const double by = ball.translation.y;
    const double sx = self.translation.x;
    const double sy = self.translation.y;

    for (PlayerDistance& entry : teammatesFromBall) {
        double d = entry.first;
        OtherPlayer* teammate = entry.second;
        // The goalkeeper leaves the ball to the others unless it is in his box.
        if (teammate->getId() == 1 && !(bx < goalBoxX && std::fabs(by) < goalBoxY)) {
            d += 1000.0;
        }
        if (teammate->isFallen() && d < 6.5) {
            d += 1.5;
        }
        if (std::fabs(by) > halfGoalArea) {
            if (bx < -halfLength + cornerReach) {
                const double cx = -halfLength;
                const double cy = by > 0 ? halfWidth : -halfWidth;
                if (planarDistance(sx, sy, cx, cy) > planarDistance(bx, by, cx, cy)) {
                    d += 1.0;
                }
            } else if (bx > halfLength - cornerReach) {
                const double cx = halfLength;
                const double cy = by > 0 ? halfWidth : -halfWidth;
                if (planarDistance(bx, by, cx, cy) > planarDistance(sx, sy, cx, cy)) {
                    d += 1.0;
                }
            }
        } else if (teammate->getPosition().translation.x > bx) {
            d += 1.0;
        }
        entry.first = d;
    }
    sortByDistance(teammatesFromBall);
}

void WorldModel::syncClosestToBall() {
    int counts[NUMBER_OF_PLAYERS] = {};
    for (int vote : closestToBallVotes) {
        if (validNumber(vote) && vote != keptOffBall) {
            ++counts[vote - 1];
        }
    }
    int best = 0;
    for (int i = 1; i < NUMBER_OF_PLAYERS; ++i) {
        if (counts[i] > counts[best]) {
            best = i;
        }
    }
    if (counts[best] == 0) {
        // Nothing heard yet: an agent that has itself seen the ball lately,
        // nearer than every team-mate it knows of, plays it.
        const representations::Ball& ball = ballModel.getObject();
        const bool seen = ball.getLastSeenTime() > 0.0 && time - ball.getLastSeenTime() < BALL_SEEN_LATELY;
        closestToBall = seen && selfIsClosestToBallPerceived() && validNumber(agentNumber) ? agentNumber : 1;
        return;
    }
    closestToBall = best + 1;
}

representations::Ball& WorldModel::getBall() { return ballModel.getObject(); }

representations::Self& WorldModel::getSelf() { return selfModel.getObject(); }

FieldDescription& WorldModel::getFieldDescription() { return fieldDescription; }

Vector3<double> WorldModel::getOwnGoalPosition() {
    // The own goal's posts are G1L/G2L for a team on the left, G1R/G2R otherwise.
    const bool left = ourPlaySide == PlaySide::LEFT;
    const Vector3<double>& a = fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G1L : GoalPostType::G1R);
    const Vector3<double>& b = fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G2L : GoalPostType::G2R);
    return (a + b) / 2.0;
}

Vector3<double> WorldModel::getTheirGoalPosition() {
    const bool left = ourPlaySide == PlaySide::LEFT;
    const Vector3<double>& a = fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G1R : GoalPostType::G1L);
    const Vector3<double>& b = fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G2R : GoalPostType::G2L);
    return (a + b) / 2.0;
}

int WorldModel::getPlayMode() const { return playMode; }

PlaySide::PLAY_SIDE WorldModel::getOurPlaySide() const { return ourPlaySide; }

PlaySide::PLAY_SIDE WorldModel::getTheirPlaySide() const { return theirPlaySide; }

representations::GameState& WorldModel::getGameState() { return gameState; }

std::string WorldModel::getOurTeamName() const { return ourTeamName; }

std::string WorldModel::getTheirTeamName() const { return theirTeamName; }

void WorldModel::setOurTeamName(std::string name) { ourTeamName = std::move(name); }

std::vector<OtherPlayer*>& WorldModel::getTeammates() { return teammates; }

std::vector<OtherPlayer*>& WorldModel::getOpponents() { return opponents; }

OtherPlayer* WorldModel::placeholder() {
    // Rebuilt on every use so that a caller writing through the pointer
    // cannot make it look like a real player later.
    missingPlayer = OtherPlayer();
    missingPlayer.setPosition(Pose2D(0.0, FAR_AWAY, FAR_AWAY));
    missingPlayer.setRelevant(false);
    return &missingPlayer;
}

OtherPlayer* WorldModel::getTeammate(int n) {
    if (n < 1 || n > static_cast<int>(teammates.size())) {
        return placeholder();
    }
    return teammates[n - 1];
}

OtherPlayer* WorldModel::getOpponent(int n) {
    if (n < 1 || n > static_cast<int>(opponents.size())) {
        return placeholder();
    }
    return opponents[n - 1];
}

OtherPlayer* WorldModel::getOurGoalie() { return getTeammate(1); }

OtherPlayer* WorldModel::getTheirGoalie() { return getOpponent(1); }

std::vector<WorldModel::PlayerDistance>& WorldModel::getOtherPlayersFromSelf() { return otherPlayersFromSelf; }
std::vector<WorldModel::PlayerDistance>& WorldModel::getOtherPlayersFromBall() { return otherPlayersFromBall; }
std::vector<WorldModel::PlayerDistance>& WorldModel::getTeammatesFromSelf() { return teammatesFromSelf; }
std::vector<WorldModel::PlayerDistance>& WorldModel::getTeammatesFromBall() { return teammatesFromBall; }
std::vector<WorldModel::PlayerDistance>& WorldModel::getOpponentsFromSelf() { return opponentsFromSelf; }
std::vector<WorldModel::PlayerDistance>& WorldModel::getOpponentsFromBall() { return opponentsFromBall; }
std::vector<WorldModel::PlayerDistance>& WorldModel::getOpponentsFromOurGoal() { return opponentsFromOurGoal; }

OtherPlayer* WorldModel::getOpponentClosestFromBall() {
    return opponentsFromBall.empty() ? placeholder() : opponentsFromBall.front().second;
}

OtherPlayer* WorldModel::getOpponentClosestFromSelf() {
    return opponentsFromSelf.empty() ? placeholder() : opponentsFromSelf.front().second;
}

OtherPlayer* WorldModel::getTeammateClosestFromBall() {
    return teammatesFromBall.empty() ? placeholder() : teammatesFromBall.front().second;
}

int WorldModel::getPlayerKeptOffBall() const { return keptOffBall; }

int WorldModel::getKickOffTaker() const { return kickOffTaker; }

bool WorldModel::selfIsClosestToBall() const { return closestToBall == agentNumber; }

bool WorldModel::teammateIsClosestToBall() const { return closestToBall != agentNumber; }

bool WorldModel::selfIsClosestToBallPerceived() {
    // Nobody is near a ball that is lost: its place is only where it was.
    if (!ballModel.getObject().isRelevant() || (keptOffBall != 0 && keptOffBall == agentNumber)) {
        return false;
    }
    return teammatesFromBall.empty() || !(teammatesFromBall.front().first < agentToBallDistance);
}

bool WorldModel::selfIsSecondClosestToBall() const {
    if (selfIsClosestToBall()) {
        return false;
    }
    if (teammatesFromBall.size() < 2) {
        return true;
    }
    return !(teammatesFromBall[1].first < agentToBallDistance);
}

bool WorldModel::selfIsThirdClosestToBall() const {
    if (teammatesFromBall.size() < 2) {
        return false;
    }
    if (!(agentToBallDistance > teammatesFromBall[1].first)) {
        return false;
    }
    return teammatesFromBall.size() < 3 || !(agentToBallDistance > teammatesFromBall[2].first);
}

bool WorldModel::isBallInOurGoalBox() {
    Pose2D& ball = ballModel.getObject().getPosition();
    return ball.translation.x < -FieldDescription::FIELD_LENGTH / 2.0 + FieldDescription::GOAL_AREA_LENGTH &&
           std::fabs(ball.translation.y) < FieldDescription::GOAL_AREA_LENGTH;
}

bool WorldModel::selfIsWithBall() {
    Pose2D& ball = ballModel.getObject().getLocalPosition();
    const double bearing = std::atan2(ball.translation.y, ball.translation.x);
    const double distance = std::sqrt(ball.translation.x * ball.translation.x + ball.translation.y * ball.translation.y);
    const double tenDegrees = 10.0 * M_PI / 180.0;
    return std::fabs(bearing) < tenDegrees && distance < 0.3;
}

std::vector<int> WorldModel::getMyRoleAssignmentVector() { return positioningModel.getMyRoleAssignmentVector(); }

void WorldModel::updateMyRoleAssignmentVector(std::vector<int> roleAssignmentVector) {
    positioningModel.setMyRoleAssignmentVector(roleAssignmentVector);
}

std::vector<int> WorldModel::getSynchronizedRoleAssignmentVector() {
    return positioningModel.getSynchronizedRoleAssignmentVector();
}

std::vector<std::vector<int>> WorldModel::getTeammatesRoleAssignmentVector() {
    return positioningModel.getTeammatesRoleAssignmentVector();
}

int WorldModel::getVisibleObjectsCounter() const { return visibleObjectsCounter; }

int WorldModel::getGameSituation() const { return gameSituation; }

void WorldModel::updateGameSituation() { gameSituation = 0; }

int WorldModel::getOpponentToTalk() const { return opponentToTalk; }

void WorldModel::newOpponentToTalk() {
    opponentToTalk = opponentToTalk + 4 <= NUMBER_OF_PLAYERS ? opponentToTalk + 4 : opponentToTalk - 7;
}

void WorldModel::resetLocalizer(Pose2D mean, Pose2D deviation) { selfModel.resetLocalizer(mean, deviation); }

} // namespace modeling
