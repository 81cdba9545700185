/*
 * Computes where each body part is, relative to the torso, from the joint angles. The constructor
 * fills a table of parts, turns it into the robot's axes and links parents to children. After
 * that, update() carries poses outward from the torso, and the sole and centre of mass readers
 * work on the poses it left. It walks either a compact copy of the table, the links, or the table
 * itself by recursion; handing out a part for editing marks the copy as stale.
 */
#include "modeling/BodyModel.h"

#include "korvane_lib/math/MathUtils.h"

namespace modeling {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose3D;
using korvane_lib::math::RotationMatrix;
using korvane_lib::math::Vector3;
using representations::NaoJoints;

namespace {
// The cosine of 45 degrees, which gives the slanted hip axes unit length: 0.5 + 0.5 = 1.
const double SQRT_HALF = 0.7071067811865476;
}

// The order is binding: the parts must be complete before their axes are turned, and setPart
// replaces a whole record, so it would wipe out children added earlier. The tabled masses add up
// to 1.6171 for torso, neck and head, 0.91 for the arms and 2.08 for the legs, 4.6071 together.
// The links start stale, so the first update builds them.
BodyModel::BodyModel() : totalMass(0.0), links(), linksStale(true), partsInTreeOrder(false) {
    configureTorso();
    configureHead();
    configureLeftArm();
    configureRightArm();
    configureLeftLeg();
    configureRightLeg();
    configureCoordinateSystem();
    configureChildren();
    for (const BodyPartProperties& part : bodyParts) {
        totalMass += part.mass;
    }
}

// The translation leads from the parent's centre to this part's centre, and the anchor from this
// part's centre to its joint, both at zero joint angles. The record is stored under its own type
// number, which the loops over part numbers rely on.
void BodyModel::setPart(BodyPartType type, const char* name, BodyPartType parent,
                        const Vector3<double>& translation, double mass, const BoundingBox& box,
                        const char* jointName, NaoJoints::HINGE_JOINTS joint, const Vector3<double>& anchor,
                        const Vector3<double>& axis, double minDegrees, double maxDegrees) {
    bodyParts[type] = BodyPartProperties(
        name, type, parent, translation, mass, box,
        HingeJointProperties(jointName, joint, anchor, axis, MathUtils::degreesToRadians(minDegrees),
                             MathUtils::degreesToRadians(maxDegrees)));
}

// The table is written in the simulator's body axes (x to the robot's right,
// y forward, z up); configureCoordinateSystem turns it afterwards.

void BodyModel::configureTorso() {
    // The torso has no parent and no joint of its own: it is the root from which the other poses
    // are built.
    bodyParts[TORSO] = BodyPartProperties("torso", TORSO, NONE, Vector3<double>(0, 0, 0), 1.2171,
                                          BoundingBox(0.1, 0.1, 0.18), HingeJointProperties());
}

void BodyModel::configureHead() {
    setPart(NECK, "neck", TORSO, Vector3<double>(0, 0, 0.09), 0.05, BoundingBox(0.08, 0.015), "HJ1",
            NaoJoints::NECK_YAW, Vector3<double>(0, 0, 0), Vector3<double>(0, 0, 1), -120, 120);
    // The anchor puts the pitch joint 0.005 below the head's centre, so nodding also shifts the
    // centre slightly. From the neck's joint to this one it is 0.065 - 0.005 = 0.06.
    setPart(HEAD, "head", NECK, Vector3<double>(0, 0, 0.065), 0.35, BoundingBox(0.065), "HJ2",
            NaoJoints::NECK_PITCH, Vector3<double>(0, 0, -0.005), Vector3<double>(1, 0, 0), -45, 45);
}

void BodyModel::configureLeftArm() {
    const Vector3<double> upperarm(-0.01, 0.02, 0);
    const Vector3<double> lowerarm(0, 0.05, 0);
    setPart(LEFT_SHOULDER, "leftShoulder", TORSO, Vector3<double>(-0.098, 0, 0.075), 0.07, BoundingBox(0.01),
            "LAJ1", NaoJoints::LEFT_SHOULDER_PITCH, Vector3<double>(0, 0, 0), Vector3<double>(1, 0, 0), -120, 120);
    // Using the negated translation as anchor puts this joint at the shoulder's centre, so both
    // shoulder axes cross in one point while the arm's own centre lies off it.
    setPart(LEFT_UPPERARM, "leftUpperarm", LEFT_SHOULDER, upperarm, 0.15, BoundingBox(0.07, 0.08, 0.06), "LAJ2",
            NaoJoints::LEFT_SHOULDER_YAW, -upperarm, Vector3<double>(0, 0, 1), -1, 95);
    setPart(LEFT_ELBOW, "leftElbow", LEFT_UPPERARM, Vector3<double>(0.01, 0.07, 0.009), 0.035, BoundingBox(0.01),
            "LAJ3", NaoJoints::LEFT_ARM_ROLL, Vector3<double>(0, 0, 0), Vector3<double>(0, 1, 0), -120, 120);
    setPart(LEFT_LOWERARM, "leftLowerarm", LEFT_ELBOW, lowerarm, 0.2, BoundingBox(0.05, 0.11, 0.05), "LAJ4",
            NaoJoints::LEFT_ARM_YAW, -lowerarm, Vector3<double>(0, 0, 1), -90, 1);
}

void BodyModel::configureRightArm() {
    const Vector3<double> upperarm(0.01, 0.02, 0);
    const Vector3<double> lowerarm(0, 0.05, 0);
    setPart(RIGHT_SHOULDER, "rightShoulder", TORSO, Vector3<double>(0.098, 0, 0.075), 0.07, BoundingBox(0.01),
            "RAJ1", NaoJoints::RIGHT_SHOULDER_PITCH, Vector3<double>(0, 0, 0), Vector3<double>(1, 0, 0), -120,
            120);
    // Mirrors the left arm: sideways offsets change sign, and the yaw range -1 to 95 becomes -95
    // to 1. The pitch and roll ranges are the same on both sides.
    setPart(RIGHT_UPPERARM, "rightUpperarm", RIGHT_SHOULDER, upperarm, 0.15, BoundingBox(0.07, 0.08, 0.06),
            "RAJ2", NaoJoints::RIGHT_SHOULDER_YAW, -upperarm, Vector3<double>(0, 0, 1), -95, 1);
    setPart(RIGHT_ELBOW, "rightElbow", RIGHT_UPPERARM, Vector3<double>(-0.01, 0.07, 0.009), 0.035,
            BoundingBox(0.01), "RAJ3", NaoJoints::RIGHT_ARM_ROLL, Vector3<double>(0, 0, 0),
            Vector3<double>(0, 1, 0), -120, 120);
    setPart(RIGHT_LOWERARM, "rightLowerarm", RIGHT_ELBOW, lowerarm, 0.2, BoundingBox(0.05, 0.11, 0.05), "RAJ4",
            NaoJoints::RIGHT_ARM_YAW, -lowerarm, Vector3<double>(0, 0, 1), -1, 90);
}

void BodyModel::configureLeftLeg() {
    const Vector3<double> thigh(0, 0.01, -0.04);
    const Vector3<double> foot(0, 0.03, -0.04);
    // This axis is slanted by 45 degrees between the vertical and the sideways direction, so one
    // joint yaws and pitches the leg together. The right leg's axis differs in the sign of z.
    setPart(LEFT_HIP1, "leftHip1", TORSO, Vector3<double>(-0.055, -0.01, -0.115), 0.09, BoundingBox(0.01),
            "LLJ1", NaoJoints::LEFT_HIP_YAWPITCH, Vector3<double>(0, 0, 0),
            Vector3<double>(-SQRT_HALF, 0, -SQRT_HALF), -90, 1);
    setPart(LEFT_HIP2, "leftHip2", LEFT_HIP1, Vector3<double>(0, 0, 0), 0.125, BoundingBox(0.01), "LLJ2",
            NaoJoints::LEFT_HIP_ROLL, Vector3<double>(0, 0, 0), Vector3<double>(0, 1, 0), -25, 45);
    // With this anchor and the zero offset of the second hip part, the three hip joints share one
    // point.
    setPart(LEFT_THIGH, "leftThigh", LEFT_HIP2, thigh, 0.275, BoundingBox(0.07, 0.07, 0.14), "LLJ3",
            NaoJoints::LEFT_HIP_PITCH, -thigh, Vector3<double>(1, 0, 0), -25, 100);
    // The knee lies 0.12 below the hip joint and 0.005 in front of it: -0.125 + 0.045 - 0.04 =
    // -0.12 in z, and 0.005 - 0.01 + 0.01 = 0.005 in y.
    setPart(LEFT_SHANK, "leftShank", LEFT_THIGH, Vector3<double>(0, 0.005, -0.125), 0.225,
            BoundingBox(0.08, 0.07, 0.11), "LLJ4", NaoJoints::LEFT_KNEE_PITCH, Vector3<double>(0, -0.01, 0.045),
            Vector3<double>(1, 0, 0), -130, 1);
    setPart(LEFT_ANKLE, "leftAnkle", LEFT_SHANK, Vector3<double>(0, -0.01, -0.055), 0.125, BoundingBox(0.01),
            "LLJ5", NaoJoints::LEFT_FOOT_PITCH, Vector3<double>(0, 0, 0), Vector3<double>(1, 0, 0), -45, 75);
    setPart(LEFT_FOOT, "leftFoot", LEFT_ANKLE, foot, 0.2, BoundingBox(0.08, 0.16, 0.02), "LLJ6",
            NaoJoints::LEFT_FOOT_ROLL, -foot, Vector3<double>(0, 1, 0), -45, 25);
}

void BodyModel::configureRightLeg() {
    const Vector3<double> thigh(0, 0.01, -0.04);
    const Vector3<double> foot(0, 0.03, -0.04);
    setPart(RIGHT_HIP1, "rightHip1", TORSO, Vector3<double>(0.055, -0.01, -0.115), 0.09, BoundingBox(0.01),
            "RLJ1", NaoJoints::RIGHT_HIP_YAWPITCH, Vector3<double>(0, 0, 0),
            Vector3<double>(-SQRT_HALF, 0, SQRT_HALF), -90, 1);
    setPart(RIGHT_HIP2, "rightHip2", RIGHT_HIP1, Vector3<double>(0, 0, 0), 0.125, BoundingBox(0.01), "RLJ2",
            NaoJoints::RIGHT_HIP_ROLL, Vector3<double>(0, 0, 0), Vector3<double>(0, 1, 0), -45, 25);
    setPart(RIGHT_THIGH, "rightThigh", RIGHT_HIP2, thigh, 0.275, BoundingBox(0.07, 0.07, 0.14), "RLJ3",
            NaoJoints::RIGHT_HIP_PITCH, -thigh, Vector3<double>(1, 0, 0), -25, 100);
    setPart(RIGHT_SHANK, "rightShank", RIGHT_THIGH, Vector3<double>(0, 0.005, -0.125), 0.225,
            BoundingBox(0.08, 0.07, 0.11), "RLJ4", NaoJoints::RIGHT_KNEE_PITCH, Vector3<double>(0, -0.01, 0.045),
            Vector3<double>(1, 0, 0), -130, 1);
    setPart(RIGHT_ANKLE, "rightAnkle", RIGHT_SHANK, Vector3<double>(0, -0.01, -0.055), 0.125, BoundingBox(0.01),
            "RLJ5", NaoJoints::RIGHT_FOOT_PITCH, Vector3<double>(0, 0, 0), Vector3<double>(1, 0, 0), -45, 75);
    setPart(RIGHT_FOOT, "rightFoot", RIGHT_ANKLE, foot, 0.2, BoundingBox(0.08, 0.16, 0.02), "RLJ6",
            NaoJoints::RIGHT_FOOT_ROLL, -foot, Vector3<double>(0, 1, 0), -25, 45);
}

// Must run exactly once, since a second run would turn the table again. The left shoulder at
// (-0.098, 0, 0.075) becomes (0, 0.098, 0.075), with left now positive y. Joint angles and their
// limits need no change, because the axes turn along with the offsets.
void BodyModel::configureCoordinateSystem() {
    // From the simulator's axes to x forward, y left, z up: (x, y, z) -> (y, -x, z).
    RotationMatrix turn;
    turn.rotateZ(MathUtils::degreesToRadians(-90.0));
    for (BodyPartProperties& part : bodyParts) {
        part.translation = turn * part.translation;
        part.joint.anchor = turn * part.joint.anchor;
        part.joint.axis = turn * part.joint.axis;
        part.box.transform(turn);
    }
}

// Appends to the child lists, so a second call would enter each child twice and make
// updateBodyPart repeat whole branches.
void BodyModel::configureChildren() {
    for (int i = 0; i < NUM_BODY_PARTS; ++i) {
        const BodyPartType parent = bodyParts[i].parent;
        if (parent >= 0 && parent < NUM_BODY_PARTS) {
            bodyParts[parent].children.push_back(static_cast<BodyPartType>(i));
        }
    }
}

// Copies what the flat loop in update() needs and works out the constant joint offsets in advance.
// It also checks whether that loop may be used at all: the torso must be a root and each later
// part must have a parent with a lower number.
void BodyModel::buildLinks() {
    partsInTreeOrder = !(bodyParts[TORSO].parent >= 0 && bodyParts[TORSO].parent < NUM_BODY_PARTS);
    for (int i = 0; i < NUM_BODY_PARTS; ++i) {
        const BodyPartProperties& properties = bodyParts[i];
        Link& link = links[i];
        link.joint = properties.joint.joint;
        link.parent = properties.parent;
        link.axis = properties.joint.axis;
        link.anchor = properties.joint.anchor;
        link.mass = properties.mass;
        if (properties.parent >= 0 && properties.parent < NUM_BODY_PARTS) {
            link.jointInParent =
                properties.translation + properties.joint.anchor - bodyParts[properties.parent].joint.anchor;
        }
        // If part 3 hung on part 5, a pass in number order would read part 5's pose from the
        // previous update; one such case sends the whole body to the recursion.
        if (i > 0 && !(properties.parent >= 0 && properties.parent < i)) {
            partsInTreeOrder = false;
        }
    }
    linksStale = false;
}

void BodyModel::update(NaoJoints& joints) {
    if (linksStale) {
        buildLinks();
    }
    if (!partsInTreeOrder) {
        updateBodyPart(TORSO, joints);
        return;
    }
    // The same steps as updateBodyPart from the torso down, in number order.
    for (int part = TORSO + 1; part < NUM_BODY_PARTS; ++part) {
        const Link& link = links[part];
        // Already computed in this pass, because the parent's number is lower.
        const Pose3D& parentJoint = transformsAtJoint[link.parent];
        const RotationMatrix rotation(link.axis, joints.getValue(link.joint));

        Pose3D& atJoint = transformsAtJoint[part];
        atJoint.rotation = parentJoint.rotation * rotation;
        // The joint's place depends on the parent's rotation alone, as turning about a joint does
        // not move the joint itself.
        atJoint.translation = parentJoint.rotation * link.jointInParent + parentJoint.translation;

        Pose3D& atCenter = transformsAtCenter[part];
        atCenter.rotation = atJoint.rotation;
        // The anchor points from centre to joint, so going back along it, turned with the part,
        // gives the centre.
        atCenter.translation = atJoint.translation - atJoint.rotation * link.anchor;
    }
}

// Handles a part before its children, so the parent's joint pose is ready whatever the numbering.
// It reads the table directly and does not need the links.
void BodyModel::updateBodyPart(BodyPartType part, NaoJoints& joints) {
    if (part < 0 || part >= NUM_BODY_PARTS) {
        return;
    }
    const BodyPartProperties& properties = bodyParts[part];
    const BodyPartType parent = properties.parent;
    if (parent >= 0 && parent < NUM_BODY_PARTS) {
        const Pose3D& parentJoint = transformsAtJoint[parent];
        const double angle = joints.getValue(properties.joint.joint);
        const RotationMatrix rotation(properties.joint.axis, angle);
        // Taking off the parent's anchor changes the starting point from the parent's centre to
        // its joint, where the parent's pose is kept.
        const Vector3<double> jointInParent =
            properties.translation + properties.joint.anchor - bodyParts[parent].joint.anchor;

        Pose3D& atJoint = transformsAtJoint[part];
        atJoint.rotation = parentJoint.rotation * rotation;
        atJoint.translation = parentJoint.rotation * jointInParent + parentJoint.translation;

        Pose3D& atCenter = transformsAtCenter[part];
        atCenter.rotation = atJoint.rotation;
        atCenter.translation = atJoint.translation - atJoint.rotation * properties.joint.anchor;
    }
    for (BodyPartType child : properties.children) {
        updateBodyPart(child, joints);
    }
}

// Refers to the model's own pose, which the next update overwrites. The part number is used
// directly as an index, so it must name a real part.
Pose3D& BodyModel::getTransformAtCenter(BodyPartType part) { return transformsAtCenter[part]; }

Pose3D& BodyModel::getTransformAtJoint(BodyPartType part) { return transformsAtJoint[part]; }

// Goes half the foot box's height down along the foot's own vertical, so the point stays on the
// sole when the foot is tilted; the rotation is the foot's.
Pose3D BodyModel::soleOf(BodyPartType foot) const {
    const Pose3D& centre = transformsAtCenter[foot];
    const double height = bodyParts[foot].box.getHeight();
    return Pose3D(centre.rotation, centre.translation + centre.rotation * Vector3<double>(0, 0, -height / 2.0));
}

Pose3D BodyModel::getLeftLegEndEffectorTransform() const { return soleOf(LEFT_FOOT); }

Pose3D BodyModel::getRightLegEndEffectorTransform() const { return soleOf(RIGHT_FOOT); }

// The mean of the part centres weighted by mass, in the same torso-based frame as the poses and
// valid for the angles of the last update.
Vector3<double> BodyModel::computeCenterOfMass() const {
    Vector3<double> weighted;
    for (int i = 0; i < NUM_BODY_PARTS; ++i) {
        // The links hold the masses unless a record was handed out since they were built.
        weighted += transformsAtCenter[i].translation * (linksStale ? bodyParts[i].mass : links[i].mass);
    }
    return weighted / totalMass;
}

// The caller may change the record through this reference, so the links count as stale from here
// until the next update rebuilds them. A change made through a reference kept beyond that update
// goes unnoticed by the links; fetch the part again before each edit.
BodyPartProperties& BodyModel::getBodyPart(BodyPartType part) {
    linksStale = true;
    return bodyParts[part];
}

} // namespace modeling
