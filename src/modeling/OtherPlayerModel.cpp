/*
 * Keeps one player's record up to date from two kinds of source. Tracking cycles run the tracker,
 * with or without a sighting, and store its estimate in the record; the heard and record overloads
 * write the record directly and leave the tracker untouched.
 */
#include "modeling/OtherPlayerModel.h"

#include <algorithm>

#include "modeling/TrackedObjectEstimate.h"
#include "perception/VisiblePlayer.h"

namespace modeling {

using korvane_lib::math::Pose2D;

OtherPlayerModel::OtherPlayerModel() : lastUpdateTime(0.0), trackerStep(0.02), tracker(), player() {}

OtherPlayerModel::OtherPlayerModel(int id) : OtherPlayerModel() { player.setId(id); }

void OtherPlayerModel::update(double time, perception::VisiblePlayer* seen, Pose2D& odometry, Pose2D& selfPose) {
    if (seen != nullptr) {
        tracker.update(trackerStep, seen, odometry);
        player.setLastSeenTime(time);
    } else {
        tracker.update(trackerStep, odometry);
    }

    TrackedObjectEstimate::store(player, tracker, selfPose);
    // setPosition marks the record relevant; the tracker decides.
    player.setRelevant(!tracker.hasLostPlayer());
    lastUpdateTime = time;
    // Without a sighting there are no parts to measure, so the fallen flag keeps its last value.
    if (seen != nullptr) {
        updateFallen(seen);
    }
}

void OtherPlayerModel::update(representations::HearData heard) {
    player.setPosition(Pose2D(0.0, heard.getHeardAgentXPosition(), heard.getHeardAgentYPosition()));
    player.setId(heard.getUniformNumber());
    player.setLastHeardTime(heard.getTime());
    player.setIsFallen(heard.isFallen());
    // Has to follow setPosition, which marks the record relevant; a sender who reports himself
    // fallen ends up not relevant.
    player.setRelevant(!heard.isFallen());
}

void OtherPlayerModel::update(representations::OtherPlayer record) {
    player.setPosition(record.getPosition());
    player.setId(record.getId());
    player.setLastHeardTime(record.getLastHeardTime());
    player.setIsFallen(record.isFallen());
    player.setRelevant(record.isRelevant());
}

void OtherPlayerModel::updateFallen(perception::VisiblePlayer* seen) {
    if (seen == nullptr) {
        return;
    }
    const auto& parts = seen->getAllBodyParts();
    // One or two parts say too little about posture, so the player counts as upright.
    if (parts.size() < 3) {
        player.setIsFallen(false);
        return;
    }
    double highest = -1000.0;
    double lowest = 1000.0;
    for (const auto& part : parts) {
        highest = std::max(highest, part.second.z);
        lowest = std::min(lowest, part.second.z);
    }
    // Part heights from 0.05 to 0.20 span 0.15 and mean fallen; 0.05 to 0.50 span 0.45 and mean
    // upright.
    player.setIsFallen(highest - lowest < FALLEN_HEIGHT_SPAN);
}

representations::OtherPlayer& OtherPlayerModel::getObject() { return player; }

} // namespace modeling
