/*
 * Works out where a shot lands, launches the bullet there and handles the score and marks that
 * follow. Fire does the first part in one pass, from wind angle and muzzle velocity to the stored
 * landing point and the spawned bullet. AddScore queues a score for Update and separately starts
 * its delayed announcement. Update filters the touched bodies in tempTarget, and those that remain
 * are marked a frame later at the stored landing point. Gravity, velocity, wind speed and
 * resistance are static and shared between solvers, while the results of the last shot belong to
 * the instance.
 */
#include "game/shooting/ballistics/BulletDemo.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/Wind.h"
#include "game/shooting/bullet/BulletMoveTarget.h"
#include "sdk/haptics/Haptics.h"

namespace {

// These serve both as the initial values of the statics and as their reset values, so the first
// run and later ones start alike.
constexpr float kFirstGravity = 1;
constexpr float kFirstMuzzleVelocity = 100;
constexpr float kFirstWind = 2;
constexpr float kFirstResistance = 1;

void FirstSolverConstants() {
    BulletDemo::g = kFirstGravity;
    BulletDemo::ValueAwake = kFirstMuzzleVelocity;
    BulletDemo::ValueWind = kFirstWind;
    BulletDemo::ResistAngle = kFirstResistance;
}

const engine::RunState::Registration bulletDemoRunState("BulletDemo", &FirstSolverConstants);

}  // namespace

float BulletDemo::g = kFirstGravity;
float BulletDemo::ValueAwake = kFirstMuzzleVelocity;
float BulletDemo::ValueWind = kFirstWind;
float BulletDemo::ResistAngle = kFirstResistance;

void BulletDemo::Describe(engine::FieldSet<BulletDemo>& fields) {
    fields.Field("AngleWind", &BulletDemo::AngleWind)
        .Field("playerPos", &BulletDemo::playerPos)
        .Field("spawnObj", &BulletDemo::spawnObj)
        .Field("returnPoiont", &BulletDemo::returnPoiont)
        .Field("target", &BulletDemo::target)
        .Field("DistanceTarget", &BulletDemo::DistanceTarget)
        .Field("DV", &BulletDemo::DV)
        .Field("DH", &BulletDemo::DH)
        .Field("targetsList", &BulletDemo::targetsList)
        .Field("bulletTrace", &BulletDemo::bulletTrace)
        .Field("computerScoreList", &BulletDemo::computerScoreList)
        .Field("scoreListIndex", &BulletDemo::scoreListIndex)
        .Field("tempTarget", &BulletDemo::tempTarget)
        .Field("bulletTraceList", &BulletDemo::bulletTraceList);
}

void BulletDemo::Start() {
    // The wind speed is taken only here, while the angle is read again at every shot; a change of
    // speed after this point does not reach the solver by itself.
    RandomGrade();
    SetAWImage();
    GetTargets();
}

void BulletDemo::Fire(engine::Vector3 targetPoiont, engine::GameObject* hitTarget) {
    sdk::Haptics::Trigger(sdk::HapticKind::Selection);
    SetAWImage();
    // The targets are halted before the solution is computed, because the depth below is read from
    // the hit target's current position.
    StopTarget();
    const int rifle = GameData::EquipingWeaponIndex();
    // The index is checked against the table first; with no matching row the shot still goes ahead
    // at the previous velocity, which may come from another rifle or from the starting value.
    if (rifle >= 0 && static_cast<std::size_t>(rifle) < ReadCSV::gunConfig.size())
        ValueAwake = ReadCSV::gunConfig[static_cast<std::size_t>(rifle)].VA;
    else
        engine::Log::Error("no gun table row for rifle " + std::to_string(rifle) + "; the last muzzle velocity " +
                           std::to_string(ValueAwake) + " is used");
    // Kept for PlaceMark, which attaches the marks to this object; it may be null when the aim
    // point lies on no target.
    target = hitTarget;
    DistanceTarget = engine::Vector3::Distance(MuzzlePosition(), targetPoiont);

    const engine::Vector2 deflection = Deflection(DistanceTarget, ValueAwake, ValueWind, AngleWind);
    DV = deflection.y;
    DH = deflection.x;

    // With a hit target, the landing point takes the depth of that object's origin instead of the
    // depth of the aim point on its surface.
    const float depth = hitTarget ? hitTarget->transform().position().z : targetPoiont.z;
    returnPoiont = {targetPoiont.x - DH, targetPoiont.y - DV, depth};
    SpawnObject(returnPoiont);
}

// Flight time is distance over velocity, and gravity and wind act over that time. For distance
// 100, velocity 100, wind 2, angle 90, g 1 and resistance 1: t = 1, k = 0.99, dv = -(0.5 + 2) *
// 0.99 = -2.475 and dh is about 0.
engine::Vector2 BulletDemo::Deflection(float distance, float muzzleVelocity, float windSpeed, int angleWind) {
    // Single precision, in this order of operations: the landing point must match to the digit.
    const float t = distance / muzzleVelocity;
    // Degrees to radians. An angle of 0 makes the inner division infinite in IEEE arithmetic, so r
    // becomes 0 as it should.
    const float r = engine::kPi / (180.0f / static_cast<float>(angleWind));
    const float k = 1.0f - ResistAngle * 0.01f;
    const float dv = -((t * t) * (g * 0.5f) + std::sin(r) * windSpeed * t) * k;
    const float dh = -(windSpeed * t * std::cos(r)) * k;
    return {dh, dv};
}

// The bullet's destination is read from returnPoiont, so Fire must store the landing point before
// calling this.
void BulletDemo::SpawnObject(engine::Vector3) {
    const engine::Template* bullet = spawnObj.Get();
    if (!bullet) {
        engine::Log::Error("the solver has no bullet template; the shot flies unseen");
        return;
    }
    engine::GameObject* launched = engine::Instantiate(*bullet, playerPos.Get());
    if (!launched) return;
    launched->transform().SetPosition(MuzzlePosition());
    if (auto* flight = launched->GetComponent<BulletMoveTarget>()) flight->target = returnPoiont;
    else engine::Log::Error("the bullet template has no BulletMoveTarget; the bullet stays at the muzzle");
}

// ---- Scores and marks --------------------------------------------------------------------------

void BulletDemo::AddScore(int num) {
    // The list only grows; Update compares its size with scoreListIndex to find scores not yet
    // handled. Marks therefore do not wait for the announcement, which runs on its own timer.
    computerScoreList.push_back(num);
    StartCoroutine(AnnounceScore(num));
}

engine::Routine BulletDemo::AnnounceScore(int num) {
    co_await engine::WaitForSeconds{2};
    // A score of 0 is announced with false as the first argument, any other score with true.
    Pvp::PvpEventCtrl::NotifyPlayerBulletHit(num != 0, num);
}

void BulletDemo::Update() {
    // One delivered score a frame.
    if (computerScoreList.size() <= static_cast<std::size_t>(scoreListIndex)) return;
    // If two scores arrive in the same frame, the index goes from 0 to 1 in this update and from 1
    // to 2 in the next, so each gets its own pass.
    ++scoreListIndex;
    IsSpawen();
}

// The filtering must come first: PlaceMarks marks whatever is still in tempTarget.
void BulletDemo::IsSpawen() {
    ClearTarget();
    StartCoroutine(PlaceMarks());
}

// Drops bodies that no longer exist, have no TargetConfig or decline a mark, leaving only those to
// be marked.
void BulletDemo::ClearTarget() {
    // Asking is what breaks an "other" object, so every one is asked exactly once.
    std::erase_if(tempTarget, [](const engine::Handle<engine::GameObject>& handle) {
        const engine::GameObject* body = handle.Get();
        if (!body) return true;
        auto* config = body->GetComponentInChildren<TargetConfig>();
        if (!config) {
            engine::Log::Warning("\"" + body->Path() + "\" was hit but has no TargetConfig; it gets no mark");
            return true;
        }
        return !config->ComputeScores();
    });
}

engine::Routine BulletDemo::PlaceMarks() {
    co_await engine::NextFrame{};
    // Handles are resolved again here, since a body may have been destroyed during the wait.
    for (const auto& handle : tempTarget)
        if (const engine::GameObject* body = handle.Get()) PlaceMark(*body);
    // Emptied after marking, so the next score does not mark the same bodies again.
    tempTarget.clear();
}

void BulletDemo::PlaceMark(const engine::GameObject& body) {
    const engine::Template* mark = bulletTrace.Get();
    if (!mark) {
        engine::Log::Error("the solver has no bullet-hole template; the hit on \"" + body.Path() + "\" leaves no mark");
        return;
    }
    const engine::Transform* root = body.transform().parent();
    // The depth comes from the touched body's parent when it has one, otherwise from the body
    // itself; x and y come from the solver's landing point.
    const float depth = (root ? root->position() : body.transform().position()).z;
    engine::GameObject* placed = engine::Instantiate(*mark);
    if (!placed) return;
    placed->transform().SetPosition({returnPoiont.x, returnPoiont.y, depth});
    placed->transform().SetRotation(engine::Quaternion::Identity());
    // On the shot's target, whichever target was touched, so the mark moves with it.
    if (engine::GameObject* shot = target.Get()) placed->transform().SetParent(&shot->transform());
    // Recorded so that ClearBulletTrace can find the mark later, wherever it hangs in the scene.
    bulletTraceList.emplace_back(placed);
}

void BulletDemo::ClearBulletTrace() {
    for (const auto& handle : bulletTraceList) engine::Destroy(handle.Get());
    bulletTraceList.clear();
}

// Marks are attached to the shot's target and not to the solver, so they have to be removed
// explicitly when the solver goes.
void BulletDemo::OnDestroy() { ClearBulletTrace(); }

// Falls back to the solver's own position when no muzzle transform is set, so distance and launch
// point still agree with each other.
engine::Vector3 BulletDemo::MuzzlePosition() const {
    if (const engine::Transform* muzzle = playerPos.Get()) return muzzle->position();
    return transform().position();
}

void BulletDemo::RandomGrade() { ValueWind = Wind::speed; }

// The cast drops the fraction: a direction of 92.7 becomes 92.
void BulletDemo::SetAWImage() { AngleWind = static_cast<int>(Wind::Direction()); }

void BulletDemo::GetTargets() {
    // Cleared first, so calling this again rebuilds the list without duplicates, and a failed
    // search leaves it empty.
    targetsList.clear();
    engine::GameObject* targets = engine::GameObject::Find("Targets");
    if (!targets) {
        engine::Log::Warning("no active object named \"Targets\": the solver has no targets to stop");
        return;
    }
    for (TargetConfig* config : targets->GetComponentsInChildren<TargetConfig>())
        targetsList.emplace_back(&config->gameObject());
}

void BulletDemo::StopTarget() { SetTargetsMoving(false); }
void BulletDemo::MoveTarget() { SetTargetsMoving(true); }

// Changes only the patrol flag of each listed target; objects destroyed since the list was built
// are skipped.
void BulletDemo::SetTargetsMoving(bool moving) {
    for (const auto& handle : targetsList)
        if (engine::GameObject* object = handle.Get())
            if (auto* config = object->GetComponent<TargetConfig>()) config->isMove = moving;
}

namespace {

using engine::InspectValue;
using Indices = engine::Inspector::Indices;

constexpr const char* kNoneLoaded = "no BulletDemo is loaded (load a scene with the shot solver, such as Range)";

// The closures hold a reference to the value, so this suits only variables that live as long as
// the inspector entries, such as the statics. The setter returns an empty string on success and a
// message when the input is not a number.
void RegisterStatic(const char* name, float& value) {
    engine::Inspector::Register(
        name, [&value](Indices) -> std::optional<InspectValue> { return value; },
        [&value](Indices, const InspectValue& v) -> std::string {
            const auto f = engine::InspectAsFloat(v);
            if (!f) return "expected a number";
            value = *f;
            return {};
        });
}

// The solver of the loaded scene; reading it with none loaded says so.
template <class Read>
void RegisterOfLoaded(const std::string& name, Read read) {
    // The solver is looked up at each read, so entries can be registered before a scene is loaded
    // and hold no pointer to a solver that has gone.
    engine::Inspector::RegisterLookup(name, [read](Indices) -> engine::Inspector::Result {
        const BulletDemo* solver = engine::FindObjectOfType<BulletDemo>();
        if (!solver) return {std::nullopt, kNoneLoaded};
        return {InspectValue(read(*solver)), {}};
    });
}

}  // namespace

// The shared statics can be written through the inspector; the values of the loaded solver are
// registered for reading only.
void BulletDemo::RegisterInspectables() {
    RegisterStatic("BulletDemo.ValueAwake", ValueAwake);
    RegisterStatic("BulletDemo.ValueWind", ValueWind);
    RegisterStatic("BulletDemo.g", g);
    RegisterStatic("BulletDemo.ResistAngle", ResistAngle);
    RegisterOfLoaded("BulletDemo.AngleWind", [](const BulletDemo& s) { return s.AngleWind; });
    RegisterOfLoaded("BulletDemo.DistanceTarget", [](const BulletDemo& s) { return s.DistanceTarget; });
    RegisterOfLoaded("BulletDemo.DV", [](const BulletDemo& s) { return s.DV; });
    RegisterOfLoaded("BulletDemo.DH", [](const BulletDemo& s) { return s.DH; });
    RegisterOfLoaded("BulletDemo.returnPoiont.x", [](const BulletDemo& s) { return s.returnPoiont.x; });
    RegisterOfLoaded("BulletDemo.returnPoiont.y", [](const BulletDemo& s) { return s.returnPoiont.y; });
    RegisterOfLoaded("BulletDemo.returnPoiont.z", [](const BulletDemo& s) { return s.returnPoiont.z; });
    RegisterOfLoaded("BulletDemo.targetsList.count", [](const BulletDemo& s) { return static_cast<int>(s.targetsList.size()); });
    RegisterOfLoaded("BulletDemo.computerScoreList.count",
                     [](const BulletDemo& s) { return static_cast<int>(s.computerScoreList.size()); });
    RegisterOfLoaded("BulletDemo.bulletTraceList.count",
                     [](const BulletDemo& s) { return static_cast<int>(s.bulletTraceList.size()); });
    using Result = engine::Inspector::Result;
    engine::Inspector::RegisterLookup("BulletDemo.computerScoreList[]", [](Indices indices) -> Result {
        const BulletDemo* solver = engine::FindObjectOfType<BulletDemo>();
        if (!solver) return {std::nullopt, kNoneLoaded};
        // Exactly one index is accepted, from 0 up to the number of scores minus one; with three
        // scores, 2 is the last valid index.
        if (indices.size() != 1 || indices[0] < 0 ||
            static_cast<std::size_t>(indices[0]) >= solver->computerScoreList.size())
            return {};  // the index is out of range
        return {solver->computerScoreList[static_cast<std::size_t>(indices[0])], {}};
    });
}
