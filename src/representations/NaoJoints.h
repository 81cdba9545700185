#ifndef REPRESENTATIONS_NAOJOINTS_H
#define REPRESENTATIONS_NAOJOINTS_H

#include <map>
#include <string>
#include <vector>

namespace perception {
class HingeJointPerceptor;
}

namespace representations {

/**
 * One value per hinge joint of the simulated Nao: angles in radians, or
 * speed commands in rad/s. A plain value type; every access by joint goes
 * through the HINGE_JOINTS index, never through the declaration order of the
 * members.
 */
class NaoJoints {
public:
    /**
     * Joint index order, shared by every joint table of the agent. The fixed
     * int underlying type makes any int value (such as NUM_HINGE_JOINTS, the
     * answer for an unknown joint name, or a negative one) a valid value of
     * the type, so out-of-range indices can be checked rather than being
     * undefined.
     */
    enum HINGE_JOINTS : int {
        NECK_YAW = 0,
        NECK_PITCH = 1,
        LEFT_SHOULDER_PITCH = 2,
        LEFT_SHOULDER_YAW = 3,
        LEFT_ARM_ROLL = 4,
        LEFT_ARM_YAW = 5,
        LEFT_HIP_YAWPITCH = 6,
        LEFT_HIP_ROLL = 7,
        LEFT_HIP_PITCH = 8,
        LEFT_KNEE_PITCH = 9,
        LEFT_FOOT_PITCH = 10,
        LEFT_FOOT_ROLL = 11,
        RIGHT_SHOULDER_PITCH = 12,
        RIGHT_SHOULDER_YAW = 13,
        RIGHT_ARM_ROLL = 14,
        RIGHT_ARM_YAW = 15,
        RIGHT_HIP_YAWPITCH = 16,
        RIGHT_HIP_ROLL = 17,
        RIGHT_HIP_PITCH = 18,
        RIGHT_KNEE_PITCH = 19,
        RIGHT_FOOT_PITCH = 20,
        RIGHT_FOOT_ROLL = 21,
        NUM_HINGE_JOINTS = 22
    };

    NaoJoints();
    /// Element i becomes joint i; missing joints stay 0, extra elements are ignored.
    NaoJoints(std::vector<double> values);
    /// The measured angles of one message's hinge-joint percepts (see assign).
    NaoJoints(std::vector<perception::HingeJointPerceptor> hingeJoints);

    /**
     * All joints 0, then each percept's angle at the joint its server name
     * names; a name that is not a joint name is skipped and a joint reported
     * twice keeps the later angle.
     */
    void assign(std::vector<perception::HingeJointPerceptor>& hingeJoints);

    void clear();

    NaoJoints operator+(const NaoJoints& other) const;
    NaoJoints operator-(const NaoJoints& other) const;
    NaoJoints operator*(double factor) const;
    /// Element-wise product.
    NaoJoints operator*(const NaoJoints& other) const;
    NaoJoints& operator*=(const NaoJoints& other);
    void scale(double factor);

    /// Largest magnitude over all joints but the two neck joints.
    double lInfiniteNorm() const;

    /// The joint's value; 0 for an index outside 0..21.
    double getValue(HINGE_JOINTS joint) const;
    /// Sets the joint; an index outside 0..21 changes nothing.
    void setValue(HINGE_JOINTS joint, double value);

    /// Direction sign (-1, 0 or +1) of every joint; neck joints are 0.
    static NaoJoints getNaoDirectionsFixing();
    /// Left-right mirror; both neck joints become 0.
    static NaoJoints getSimetricPositions(NaoJoints joints);

    /// All 22 joints, iterated in index order.
    std::map<HINGE_JOINTS, double> getAsMap() const;

    /// One "label value" line per joint, values with 17 significant digits.
    std::string toString() const;
    /// The 22 values, each followed by a blank, in default stream format.
    std::string toSimpleString() const;

    /// Label of a joint in toString ("" outside 0..21).
    static std::string getLabel(HINGE_JOINTS joint);
    /// Key of a joint in the keyframe files ("" outside 0..21).
    static std::string getKeyframeKey(HINGE_JOINTS joint);

    double neckPitch;
    double neckYaw;

    double leftShoulderPitch;
    double leftShoulderYaw;
    double leftArmRoll;
    double leftArmYaw;

    double rightShoulderPitch;
    double rightShoulderYaw;
    double rightArmRoll;
    double rightArmYaw;

    double leftHipYawPitch;
    double leftHipRoll;
    double leftHipPitch;
    double leftKneePitch;
    double leftFootPitch;
    double leftFootRoll;

    double rightHipYawPitch;
    double rightHipRoll;
    double rightHipPitch;
    double rightKneePitch;
    double rightFootPitch;
    double rightFootRoll;

private:
    static bool isJoint(HINGE_JOINTS joint);
    double& at(int index);
    double at(int index) const;
};

}  // namespace representations

#endif
