#ifndef MODELING_OTHERPLAYERMODEL_H
#define MODELING_OTHERPLAYERMODEL_H

#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation_player/PlayerTracker.h"
#include "representations/HearData.h"
#include "representations/OtherPlayer.h"

namespace perception {
class VisiblePlayer;
}

namespace modeling {

/**
 * One team-mate or opponent in the field frame: tracked while seen, or
 * taken from what was heard of him. Copyable; a copy duplicates the
 * tracker's state.
 */
class OtherPlayerModel {
public:
    OtherPlayerModel();
    explicit OtherPlayerModel(int id);
    virtual ~OtherPlayerModel() = default;

    /** Tracking cycle with a seen player (a null player is an unseen cycle). */
    void update(double time, perception::VisiblePlayer* player, korvane_lib::math::Pose2D& odometry,
                korvane_lib::math::Pose2D& selfPose);
    /** What a team-mate's message says of its sender. */
    void update(representations::HearData heard);
    /** Takes position, id, last heard time, fallen and relevant flags of the record. */
    void update(representations::OtherPlayer record);
    /** Fallen when the seen body parts (three or more) span less than 0.25 m in height. */
    void updateFallen(perception::VisiblePlayer* player);

    representations::OtherPlayer& getObject();

private:
    static constexpr double FALLEN_HEIGHT_SPAN = 0.25;

    // The scalars before the tracker: with its first members they share the
    // model's first cache line.
    double lastUpdateTime;
    double trackerStep;
    state_estimation_player::PlayerTracker tracker;
    representations::OtherPlayer player;
};

} // namespace modeling

#endif
