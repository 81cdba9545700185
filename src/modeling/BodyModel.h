#ifndef MODELING_BODYMODEL_H
#define MODELING_BODYMODEL_H

#include "korvane_lib/math/Pose3D.h"
#include "korvane_lib/math/Vector3.h"
#include "modeling/BodyPartProperties.h"
#include "modeling/BodyPartType.h"
#include "representations/NaoJoints.h"

namespace modeling {

/**
 * Kinematic model of the simulated humanoid: 23 rigid parts in a tree
 * rooted at the torso, joined by the 22 hinge joints. From the joint angles
 * it computes, relative to the torso (x forward, y to the robot's left,
 * z up), a frame at every part's joint and at its centre, the centre of mass
 * and the two sole frames. The geometry is that of body type 0 for every
 * agent.
 */
class BodyModel {
public:
    BodyModel();
    virtual ~BodyModel() = default;

    /** Recomputes every transform from the angles (radians); no allocation. */
    void update(representations::NaoJoints& joints);
    /** Recomputes a part's two transforms from its parent's, then its children's. */
    void updateBodyPart(BodyPartType part, representations::NaoJoints& joints);

    korvane_lib::math::Pose3D& getTransformAtCenter(BodyPartType part);
    korvane_lib::math::Pose3D& getTransformAtJoint(BodyPartType part);
    /** Sole frames (0.01 m below the foot's centre along the foot's z axis), relative to the torso. */
    korvane_lib::math::Pose3D getLeftLegEndEffectorTransform() const;
    korvane_lib::math::Pose3D getRightLegEndEffectorTransform() const;
    /** Centre of mass of the whole body in the torso frame. */
    korvane_lib::math::Vector3<double> computeCenterOfMass() const;
    /**
     * The part's record. Changes made through it are used from the next
     * update() on; a reference kept across an update() and changed after it
     * is not seen (ask again).
     */
    BodyPartProperties& getBodyPart(BodyPartType part);

private:
    void configureTorso();
    void configureHead();
    void configureLeftArm();
    void configureRightArm();
    void configureLeftLeg();
    void configureRightLeg();
    void configureCoordinateSystem();
    void configureChildren();

    void setPart(BodyPartType type, const char* name, BodyPartType parent,
                 const korvane_lib::math::Vector3<double>& translation, double mass, const BoundingBox& box,
                 const char* jointName, representations::NaoJoints::HINGE_JOINTS joint,
                 const korvane_lib::math::Vector3<double>& anchor, const korvane_lib::math::Vector3<double>& axis,
                 double minDegrees, double maxDegrees);
    korvane_lib::math::Pose3D soleOf(BodyPartType foot) const;
    // What update() reads of each part, side by side: the records themselves
    // are long (names, box, limits, a child list on the heap).
    struct Link {
        representations::NaoJoints::HINGE_JOINTS joint;
        BodyPartType parent;
        korvane_lib::math::Vector3<double> jointInParent; // translation + own anchor - parent's anchor
        korvane_lib::math::Vector3<double> axis;
        korvane_lib::math::Vector3<double> anchor;
        // The part's mass, beside what the update reads, for the centre of mass.
        double mass;
    };
    void buildLinks();

    BodyPartProperties bodyParts[NUM_BODY_PARTS];
    korvane_lib::math::Pose3D transformsAtJoint[NUM_BODY_PARTS];
    korvane_lib::math::Pose3D transformsAtCenter[NUM_BODY_PARTS];
    double totalMass;
    Link links[NUM_BODY_PARTS];
    // The links are built again before the next update (a record was handed out).
    bool linksStale;
    // Every part but the torso has a parent of a lower number, so that an
    // update in number order sees each parent done first (as the walk down
    // the child lists from the torso would).
    bool partsInTreeOrder;
};

} // namespace modeling

#endif
