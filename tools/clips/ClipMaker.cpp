#include "clips/ClipMaker.h"

#include "platform/character/LimbSolver.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>

namespace clips {
namespace {

using namespace character;

using core::Quat;
using core::Vec3;

constexpr float kKeysPerSecond = 30;
constexpr float kAnkleHeight = 0.085f; // The ankle above a flat sole.

// How far a leg of the skeleton reaches from the hip's joint to the ankle, a little short of straight so that the
// knee never locks.
constexpr float kLegReach = 0.85f;

// The upper body turns this far to the right of the legs, as a rifleman stands: the left shoulder forward, so that
// the left hand reaches the handguard.
constexpr float kBladeDegrees = 30;

// The gun's grip from the chest's joint, in the frame of the way the legs face, and the point behind it that rests in
// the shoulder, about which the gun turns to aim.
constexpr Vec3 kGripFromChest{0.15f, 0.1f, 0.282f};
constexpr Vec3 kShoulderFromGrip{0, 0.04f, -0.28f};

// How far the aim poses look up and down. The aim layer blends towards them by the share of this that the soldier
// looks, so a pose kept short of straight up keeps the blend close to the true angle.
constexpr float kAimDegrees = 60;

// What a clip decides at one moment. Angles are Euler degrees (pitch, yaw, roll); positions are in model space.
struct Posture {
    Vec3 hips{0, 1.0f, 0};
    Vec3 hipsTurn;
    Vec3 spine{2, kBladeDegrees * 0.5f, 0};
    Vec3 chest{2, kBladeDegrees * 0.5f, 0};
    Vec3 neck{-2, -kBladeDegrees * 0.4f, 0};
    Vec3 head{4, -kBladeDegrees * 0.6f, 0};
    std::array<Vec3, 2> ankles{Vec3{-0.1f, kAnkleHeight, 0}, Vec3{0.1f, kAnkleHeight, 0}}; // Left, right.
    std::array<Vec3, 2> feet;                                                              // Their turns.
    Vec3 gripOffset;    // Added to the grip's place, in model space.
    Vec3 gunTurn;       // About the grip.
    float aimPitch = 0; // About the shoulder; positive looks down.
};

// One track's keys as they are written.
struct Keys {
    std::string path;
    std::string property;
    std::vector<std::array<float, 4>> keys; // Time and three values.
};

struct BonePose {
    Quat rotation;
    Vec3 position;
};

class PoseSolver {
public:
    explicit PoseSolver(const Skeleton& skeleton) : skeleton_(skeleton) {}

    // Local rotations of the driven bones, and the local positions of the hips and the weapon's aim.
    std::map<std::string, BonePose> solve(const Posture& posture) const {
        std::map<std::string, BonePose> local;
        const Quat hips = core::fromEuler(posture.hipsTurn);
        local["Hips"] = {hips, posture.hips};
        const Quat spineLocal = core::fromEuler(posture.spine);
        const Quat chestLocal = core::fromEuler(posture.chest);
        local["Spine"] = {spineLocal, {}};
        local["Spine1"] = {chestLocal, {}};
        local["Neck"] = {core::fromEuler(posture.neck), {}};
        local["Head"] = {core::fromEuler(posture.head), {}};

        const Quat spine = hips * spineLocal;
        const Vec3 spineAt = posture.hips + hips * offset("Spine");
        const Quat chest = spine * chestLocal;
        const Vec3 chestAt = spineAt + spine * offset("Spine1");

        for (const std::string side : {"Left", "Right"}) {
            const std::size_t index = side == "Left" ? 0 : 1;
            const std::string thigh = side + "UpLeg";
            const std::string shin = side + "Leg";
            const std::string foot = side + "Foot";
            const Vec3 hip = posture.hips + hips * offset(thigh);
            const Quat footTurn = core::fromEuler(posture.feet[index]);
            const Vec3 kneeWay = footTurn * core::kForward;
            const LimbReach leg = reach(hip, length(thigh), length(shin), posture.ankles[index], kneeWay);
            const Vec3 hingeRest = glm::cross(direction(thigh), core::kForward);
            const Quat thighWorld = rotationBetweenFrames(direction(thigh), hingeRest, leg.middle - hip, leg.hinge);
            const Quat shinWorld = rotationBetweenFrames(direction(shin), hingeRest, leg.end - leg.middle, leg.hinge);
            local[thigh] = {glm::inverse(hips) * thighWorld, {}};
            local[shin] = {glm::inverse(thighWorld) * shinWorld, {}};
            local[foot] = {glm::inverse(shinWorld) * footTurn, {}};
        }

        // The gun follows the chest's height and lean but keeps the legs' heading, then turns about the shoulder.
        const Quat heading = core::fromEuler({0, posture.hipsTurn.y, 0});
        Vec3 grip = chestAt + heading * kGripFromChest + posture.gripOffset;
        Quat gun = heading * core::fromEuler(posture.gunTurn);
        const Vec3 pivot = grip + gun * kShoulderFromGrip;
        const Quat aim = core::angleAxis(posture.aimPitch, heading * core::kRight);
        grip = pivot + aim * (grip - pivot);
        gun = aim * gun;
        local["WeaponAim"] = {glm::inverse(chest) * gun, glm::inverse(chest) * (grip - chestAt)};
        return local;
    }

private:
    Vec3 offset(const std::string& name) const {
        const Bone& bone = skeleton_.bone(name);
        return bone.position - skeleton_.bones()[static_cast<std::size_t>(bone.parent)].position;
    }
    float length(const std::string& name) const { return skeleton_.length(skeleton_.find(name)); }
    Vec3 direction(const std::string& name) const { return skeleton_.direction(skeleton_.find(name)); }

    const Skeleton& skeleton_;
};

// Angles that go on smoothly from the last key rather than jumping by a turn.
Vec3 continued(Vec3 euler, const std::optional<Vec3>& previous) {
    if (!previous) {
        for (int axis = 0; axis < 3; ++axis)
            if (euler[axis] > 180) euler[axis] -= 360;
        return euler;
    }
    for (int axis = 0; axis < 3; ++axis)
        euler[axis] = (*previous)[axis] + core::deltaAngle((*previous)[axis], euler[axis]);
    return euler;
}

struct ClipPlan {
    std::string file;
    float length = 1;
    bool loops = true;
    std::optional<float> naturalSpeed;
    std::function<Posture(float)> pose; // From the time in seconds.
    std::vector<float> footsteps;
    std::vector<Keys> extra; // Tracks beyond the body's pose.
};

const std::vector<std::string> kPosedBones{"Hips",    "Spine",    "Spine1",     "Neck",     "Head",      "LeftUpLeg",
                                           "LeftLeg", "LeftFoot", "RightUpLeg", "RightLeg", "RightFoot", "WeaponAim"};

std::string number(float value) {
    if (std::abs(value) < 5e-5f) return "0";
    return fmt::format("{:.4f}", value);
}

std::string writeTrack(const Keys& track) {
    std::vector<std::string> keys;
    for (const auto& key : track.keys) {
        std::vector<std::string> values{number(key[0])};
        const std::size_t count = track.property == "position" || track.property == "rotation" ? 3 : 1;
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(number(key[i + 1]));
        keys.push_back(fmt::format("[{}]", fmt::join(values, ", ")));
    }
    return fmt::format("        {{\"path\": \"{}\", \"property\": \"{}\", \"keys\": [{}]}}", track.path, track.property,
                       fmt::join(keys, ", "));
}

MadeClip make(const ClipPlan& plan, const PoseSolver& solver, const std::vector<std::string>& bones) {
    const int count = std::max(1, static_cast<int>(std::round(plan.length * kKeysPerSecond)));
    std::map<std::string, Keys> rotations;
    std::map<std::string, Keys> positions;
    std::map<std::string, std::optional<Vec3>> last;
    for (int step = 0; step <= count; ++step) {
        const float time = plan.length * static_cast<float>(step) / static_cast<float>(count);
        const auto local = solver.solve(plan.pose(time));
        for (const std::string& bone : bones) {
            const BonePose& pose = local.at(bone);
            const Vec3 euler = continued(core::toEuler(pose.rotation), last[bone]);
            last[bone] = euler;
            Keys& rotation = rotations[bone];
            rotation.path = bone;
            rotation.property = "rotation";
            rotation.keys.push_back({time, euler.x, euler.y, euler.z});
            if (bone == "Hips" || bone == "WeaponAim") {
                Keys& position = positions[bone];
                position.path = bone;
                position.property = "position";
                position.keys.push_back({time, pose.position.x, pose.position.y, pose.position.z});
            }
        }
    }
    std::vector<std::string> tracks;
    for (const std::string& bone : bones) {
        if (positions.contains(bone)) tracks.push_back(writeTrack(positions[bone]));
        tracks.push_back(writeTrack(rotations[bone]));
    }
    for (const Keys& track : plan.extra)
        tracks.push_back(writeTrack(track));
    std::vector<std::string> events;
    for (const float time : plan.footsteps)
        events.push_back(fmt::format("{{\"time\": {}, \"name\": \"Footstep\"}}", number(time)));

    std::string text = "{\n";
    text +=
        fmt::format("    \"wrap\": \"{}\",\n    \"length\": {},\n", plan.loops ? "Loop" : "Once", number(plan.length));
    if (plan.naturalSpeed) text += fmt::format("    \"naturalSpeed\": {},\n", number(*plan.naturalSpeed));
    text += fmt::format("    \"tracks\": [\n{}\n    ]", fmt::join(tracks, ",\n"));
    if (!events.empty()) text += fmt::format(",\n    \"events\": [{}]", fmt::join(events, ", "));
    text += "\n}\n";
    return {plan.file, std::move(text)};
}

float smooth(float t) { return t * t * (3 - 2 * t); }
float wave(float phase) { return std::cos(2 * core::kPi * phase); }

// A gait: each foot bears the body for `stance` of the cycle, moving back under it at the gait's speed, then swings
// forward through the air.
struct Gait {
    std::string file;
    Vec3 travel{0, 0, 1}; // The way the body moves, in model space.
    float speed = 1.6f;   // m/s over the ground.
    float cycle = 1.0f;   // Seconds for a step of each foot.
    float stance = 0.55f;
    float lift = 0.11f;
    float hipHeight = 0.96f; // Of the hips' joint, at its lowest.
    float bob = 0.025f;      // Up at mid-stance for a walk; a run (negative) sinks there.
    float sway = 0.015f;
    float pelvisTurn = 5;
    float lean = 4;
    float width = 0.11f;
    float swingBulge = 0; // Forward, for a side step whose feet would cross.
    float footTurn = 0;   // Degrees each foot turns while it swings, for turning in place.
};

ClipPlan gaitPlan(const Gait& gait) {
    ClipPlan plan{.file = gait.file, .length = gait.cycle, .naturalSpeed = gait.speed};
    plan.footsteps = {0, gait.cycle * 0.5f};
    // The hips sink as far as the longest reach of a planted foot needs.
    const float stride = gait.speed * gait.stance * gait.cycle; // Ground covered while a foot is planted.
    const float lowest = kAnkleHeight + std::sqrt(kLegReach * kLegReach - stride * stride * 0.25f);
    const float hipHeight = std::min(gait.hipHeight, lowest);
    plan.pose = [gait, stride, hipHeight](float time) {
        Posture posture;
        const float phase = time / gait.cycle;
        for (int foot = 0; foot < 2; ++foot) {
            const float own = std::fmod(phase + (foot == 0 ? 0.0f : 0.5f), 1.0f);
            const float side = foot == 0 ? -1.0f : 1.0f;
            Vec3 ankle{side * gait.width, kAnkleHeight, 0};
            float pitch = 0;
            float turn = 0;
            if (own < gait.stance) {
                ankle += gait.travel * (stride * (0.5f - own / gait.stance));
                turn = gait.footTurn * (0.5f - own / gait.stance);
            } else {
                const float u = (own - gait.stance) / (1 - gait.stance);
                const float arc = std::sin(core::kPi * u);
                ankle += gait.travel * (stride * (smooth(u) - 0.5f));
                ankle.y += gait.lift * arc;
                ankle.z += gait.swingBulge * arc;
                pitch = 50 * arc * (0.45f - u) * gait.speed / (gait.speed + 1);
                turn = gait.footTurn * (smooth(u) - 0.5f);
            }
            posture.ankles[static_cast<std::size_t>(foot)] = ankle;
            posture.feet[static_cast<std::size_t>(foot)] = {pitch, side * 6 + turn, 0};
        }
        const float midStance = gait.stance * 0.5f;
        const float hipJoint = 0.05f; // The hips' bone stands this far above the hips' joints.
        posture.hips = {gait.sway * wave(phase - midStance) * -1.0f,
                        hipHeight + hipJoint + gait.bob * 0.5f * (1 + wave(2 * (phase - midStance))), 0};
        const float twist = gait.pelvisTurn * std::sin(2 * core::kPi * phase);
        posture.hipsTurn = {0, twist, 0};
        posture.spine = {gait.lean * 0.6f, kBladeDegrees * 0.5f - twist * 0.6f, 0};
        posture.chest = {gait.lean * 0.4f, kBladeDegrees * 0.5f - twist * 0.4f, 0};
        posture.head = {4 - gait.lean, -kBladeDegrees * 0.6f, 0};
        posture.gunTurn = {-1, -twist * 0.2f, 0};
        return posture;
    };
    return plan;
}

Posture standing(float time, float breathCycle) {
    Posture posture;
    const float breath = std::sin(2 * core::kPi * time / breathCycle);
    posture.hips.y = 0.995f + 0.003f * breath;
    posture.ankles = {Vec3{-0.13f, kAnkleHeight, 0.07f}, Vec3{0.12f, kAnkleHeight, -0.08f}};
    posture.feet = {Vec3{0, -12, 0}, Vec3{0, 28, 0}};
    posture.hipsTurn = {0, 8, 0};
    posture.spine = {1.5f + 0.5f * breath, kBladeDegrees * 0.5f - 8, 0};
    posture.chest = {1.5f - 1.2f * breath, kBladeDegrees * 0.5f, 0};
    posture.head = {5 + 0.6f * breath, -kBladeDegrees * 0.6f, 0};
    posture.gunTurn = {0.4f * breath, -8, 0};
    return posture;
}

// Keeps the legs' heading but lets the gun point straight ahead when the hips are turned.
Posture aimAhead(Posture posture) {
    posture.gunTurn.y -= posture.hipsTurn.y;
    return posture;
}

Posture crouching(float time) {
    Posture posture = standing(time, 3.2f);
    posture.hips = {0, 0.64f, -0.05f};
    posture.hipsTurn = {0, 8, 0};
    posture.ankles = {Vec3{-0.14f, kAnkleHeight, 0.2f}, Vec3{0.13f, kAnkleHeight + 0.03f, -0.22f}};
    posture.feet = {Vec3{0, -10, 0}, Vec3{30, 25, 0}};
    posture.spine.x = 12;
    posture.chest.x = 8;
    posture.head.x = -10;
    return posture;
}

std::vector<ClipPlan> plans() {
    std::vector<ClipPlan> made;
    made.push_back({.file = "idle.json", .length = 3.2f, .pose = [](float t) { return aimAhead(standing(t, 3.2f)); }});
    made.push_back(
        {.file = "crouch_idle.json", .length = 3.2f, .pose = [](float t) { return aimAhead(crouching(t)); }});

    made.push_back(gaitPlan({.file = "walk_forward.json", .speed = 1.6f, .cycle = 0.9f, .stance = 0.5f}));
    made.push_back(gaitPlan({.file = "walk_back.json",
                             .travel = {0, 0, -1},
                             .speed = 1.8f,
                             .cycle = 0.8f,
                             .stance = 0.5f,
                             .lift = 0.09f,
                             .hipHeight = 0.93f,
                             .lean = 0}));
    made.push_back(gaitPlan({.file = "run.json",
                             .speed = 4.0f,
                             .cycle = 0.66f,
                             .stance = 0.34f,
                             .lift = 0.2f,
                             .hipHeight = 0.86f,
                             .bob = -0.03f,
                             .sway = 0.01f,
                             .pelvisTurn = 8,
                             .lean = 10}));
    for (const float way : {-1.0f, 1.0f}) {
        made.push_back(gaitPlan({.file = way < 0 ? "strafe_left.json" : "strafe_right.json",
                                 .travel = {way, 0, 0},
                                 .speed = 2.8f,
                                 .cycle = 0.7f,
                                 .stance = 0.4f,
                                 .lift = 0.1f,
                                 .hipHeight = 0.86f,
                                 .bob = 0.015f,
                                 .sway = 0,
                                 .pelvisTurn = 2,
                                 .lean = 3,
                                 .width = 0.13f,
                                 .swingBulge = 0.09f}));
        made.push_back(gaitPlan({.file = way < 0 ? "crouch_strafe_left.json" : "crouch_strafe_right.json",
                                 .travel = {way, 0, 0},
                                 .speed = 1.2f,
                                 .cycle = 0.9f,
                                 .stance = 0.55f,
                                 .lift = 0.08f,
                                 .hipHeight = 0.58f,
                                 .bob = 0.01f,
                                 .sway = 0,
                                 .pelvisTurn = 2,
                                 .lean = 14,
                                 .width = 0.15f,
                                 .swingBulge = 0.08f}));
        made.push_back(gaitPlan({.file = way < 0 ? "turn_left.json" : "turn_right.json",
                                 .speed = 0,
                                 .cycle = 0.8f,
                                 .stance = 0.5f,
                                 .lift = 0.07f,
                                 .hipHeight = 0.94f,
                                 .bob = 0.01f,
                                 .pelvisTurn = 0,
                                 .footTurn = 24 * way}));
    }
    made.push_back(gaitPlan({.file = "crouch_walk.json",
                             .speed = 1.44f,
                             .cycle = 1.05f,
                             .stance = 0.6f,
                             .lift = 0.09f,
                             .hipHeight = 0.58f,
                             .bob = 0.012f,
                             .sway = 0.01f,
                             .pelvisTurn = 4,
                             .lean = 16,
                             .width = 0.13f}));
    for (ClipPlan& plan : made) {
        if (!plan.naturalSpeed) continue;
        const auto gait = plan.pose;
        plan.pose = [gait](float t) { return aimAhead(gait(t)); };
    }

    made.push_back({.file = "jump.json", .length = 0.35f, .loops = false, .pose = [](float t) {
                        const float tuck = smooth(core::clamp01(t / 0.35f));
                        Posture posture = standing(0, 3.2f);
                        posture.hipsTurn = {};
                        posture.ankles = {Vec3{-0.11f, kAnkleHeight + 0.3f * tuck, 0.05f - 0.1f * tuck},
                                          Vec3{0.11f, kAnkleHeight + 0.22f * tuck, -0.12f * tuck}};
                        posture.feet = {Vec3{20 * tuck, -6, 0}, Vec3{30 * tuck, 6, 0}};
                        posture.spine.x = 6 * tuck;
                        return aimAhead(posture);
                    }});

    // The aim poses stand at their angle all along; the aim layer's weight says how much of them shows.
    for (const float pitch : {-kAimDegrees, kAimDegrees}) {
        made.push_back({.file = pitch < 0 ? "aim_up.json" : "aim_down.json", .length = 1, .pose = [pitch](float) {
                            Posture posture = aimAhead(standing(0, 3.2f));
                            posture.chest.x += pitch * 0.25f;
                            posture.neck.x += pitch * 0.3f;
                            posture.head.x += pitch * 0.45f;
                            posture.aimPitch = pitch;
                            return posture;
                        }});
    }

    // Deaths: the legs give way before physics takes the body.
    const auto death = [](std::string file, Vec3 hipsTravel, float sink, Vec3 bow) {
        return ClipPlan{.file = std::move(file), .length = 0.55f, .loops = false, .pose = [=](float t) {
                            const float fall = smooth(core::clamp01(t / 0.55f));
                            Posture posture = aimAhead(standing(0, 3.2f));
                            posture.hips += hipsTravel * fall;
                            posture.hips.y -= sink * fall;
                            posture.spine += bow * fall * 0.5f;
                            posture.chest += bow * fall * 0.5f;
                            posture.head += Vec3{bow.x * 0.8f, 0, bow.z} * fall;
                            posture.gripOffset = Vec3{0, -0.35f, -0.1f} * fall;
                            posture.gunTurn.x += 50 * fall;
                            return posture;
                        }};
    };
    made.push_back(death("death_forward.json", {0, 0, 0.12f}, 0.32f, {35, 0, 8}));
    made.push_back(death("death_backward.json", {0, 0, -0.16f}, 0.22f, {-30, 0, -6}));
    made.push_back(death("death_knees.json", {0, 0, 0.05f}, 0.46f, {22, 0, 12}));

    // The stage pose: the rifle carried low across the body, a slow breath and a slight shift of weight.
    made.push_back({.file = "stage_idle.json", .length = 4.8f, .pose = [](float t) {
                        Posture posture = aimAhead(standing(t, 4.8f));
                        const float shift = std::sin(2 * core::kPi * t / 4.8f * 0.5f);
                        posture.hips.x += 0.012f * shift;
                        posture.hips.y -= 0.005f;
                        posture.head = {8, -kBladeDegrees * 0.6f + 6 * shift, 2};
                        posture.aimPitch = 28;
                        posture.gripOffset = {-0.04f, -0.04f, -0.04f};
                        return posture;
                    }});
    return made;
}

// The gun's own motions, on the weapon hold under the aim, and the hands' cues for the `Soldier`.
std::vector<MadeClip> weaponClips() {
    const auto track = [](std::string path, std::string property, std::vector<std::array<float, 4>> keys) {
        return Keys{std::move(path), std::move(property), std::move(keys)};
    };
    const auto clip = [](std::string file, float length, bool loops, const std::vector<Keys>& tracks) {
        ClipPlan plan{.file = std::move(file), .length = length, .loops = loops};
        std::vector<std::string> written;
        written.reserve(tracks.size());
        for (const Keys& keys : tracks)
            written.push_back(writeTrack(keys));
        std::string text =
            fmt::format("{{\n    \"wrap\": \"{}\",\n    \"length\": {},\n    \"tracks\": [\n{}\n    ]\n}}\n",
                        loops ? "Loop" : "Once", number(length), fmt::join(written, ",\n"));
        return MadeClip{plan.file, std::move(text)};
    };
    std::vector<MadeClip> made;
    made.push_back(
        clip("fire.json", 0.12f, true,
             {track("WeaponHold", "position", {{{0, 0, 0, 0}, {0.025f, 0, 0.006f, -0.04f}, {0.12f, 0, 0, 0}}}),
              track("WeaponHold", "rotation", {{{0, 0, 0, 0}, {0.025f, -3.5f, 0, 0.8f}, {0.12f, 0, 0, 0}}})}));
    made.push_back(
        clip("reload.json", 2.0f, false,
             {track("WeaponHold", "position",
                    {{{0, 0, 0, 0}, {0.3f, 0.01f, -0.05f, -0.06f}, {1.7f, 0.01f, -0.05f, -0.06f}, {2.0f, 0, 0, 0}}}),
              track("WeaponHold", "rotation",
                    {{{0, 0, 0, 0},
                      {0.3f, -8, 0, 28},
                      {1.15f, -8, 0, 30},
                      {1.35f, -10, 0, 24},
                      {1.7f, -8, 0, 28},
                      {2.0f, 0, 0, 0}}}),
              track("", "leftReach",
                    {{{0, 0, 0, 0},
                      {0.25f, 0, 0, 0},
                      {0.5f, 1, 0, 0},
                      {0.6f, 1, 0, 0},
                      {0.9f, 2, 0, 0},
                      {1.1f, 2, 0, 0},
                      {1.35f, 1, 0, 0},
                      {1.6f, 1, 0, 0},
                      {1.85f, 0, 0, 0}}})}));
    made.push_back(clip(
        "weapon_switch.json", 0.9f, false,
        {track("WeaponHold", "position",
               {{{0, 0, 0, 0}, {0.4f, -0.05f, -0.3f, -0.12f}, {0.5f, -0.05f, -0.3f, -0.12f}, {0.9f, 0, 0, 0}}}),
         track("WeaponHold", "rotation", {{{0, 0, 0, 0}, {0.4f, 55, 10, 20}, {0.5f, 55, 10, 20}, {0.9f, 0, 0, 0}}})}));
    return made;
}

} // namespace

std::vector<MadeClip> makeSoldierClips(const character::Skeleton& skeleton) {
    const PoseSolver solver{skeleton};
    std::vector<MadeClip> made;
    for (const ClipPlan& plan : plans())
        made.push_back(make(plan, solver, kPosedBones));
    for (MadeClip& clip : weaponClips())
        made.push_back(std::move(clip));
    return made;
}

} // namespace clips
