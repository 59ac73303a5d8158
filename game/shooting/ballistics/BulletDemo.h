#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

// The shot solver on the rifle arms: turns an aim point into a landing point from the distance,
// the equipped rifle's muzzle velocity and the wind, freezes the targets and launches the bullet.
// It keeps every bullet's score, announces it on the shot bus 2 s after delivery and leaves a
// blinking mark on each scoring target the bullet touched.
class BulletDemo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BulletDemo";
    static constexpr std::string_view kArmsObjectName = "arms_sniper_01 ";
    static void Describe(engine::FieldSet<BulletDemo>& fields);

    // Shared by every solver for the whole run; a new run starts from 1, 100, 2 and 1.
    static float g;            // gravity of the drop term
    static float ValueAwake;   // muzzle velocity, taken from the equipped rifle at every shot
    static float ValueWind;    // wind speed, latched when a solver first becomes active
    static float ResistAngle;  // air resistance in percent

    // Shots
    void Fire(engine::Vector3 targetPoiont, engine::GameObject* target);
    // How far a shot over `distance` lands from its aim point, as Fire takes it off: x is DH, y is
    // DV. A player who reads the wind and the drop aims by the same reckoning.
    static engine::Vector2 Deflection(float distance, float muzzleVelocity, float windSpeed, int angleWind);
    void SpawnObject(engine::Vector3 pos);

    // Scores and marks
    void AddScore(int num);
    void IsSpawen();
    void ClearTarget();
    void ClearBulletTrace();

    // Wind and targets
    void RandomGrade();
    void SetAWImage();
    void GetTargets();
    void StopTarget();
    void MoveTarget();

    static void RegisterInspectables();

    int AngleWind = 1;  // whole degrees
    engine::Handle<engine::Transform> playerPos;
    engine::TemplateRef spawnObj;
    engine::Vector3 returnPoiont;
    engine::Handle<engine::GameObject> target;
    float DistanceTarget = 100;
    float DV = 0;
    float DH = 0;
    std::vector<engine::Handle<engine::GameObject>> targetsList;
    engine::TemplateRef bulletTrace;  // the bullet-hole mark
    std::vector<int> computerScoreList;  // every delivered score, in delivery order
    int scoreListIndex = 0;              // delivered scores whose marks have been handled
    std::vector<engine::Handle<engine::GameObject>> tempTarget;  // target bodies the current bullet touched
    std::vector<engine::Handle<engine::GameObject>> bulletTraceList;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTargetsMoving(bool moving);
    engine::Vector3 MuzzlePosition() const;
    engine::Routine AnnounceScore(int num);
    engine::Routine PlaceMarks();
    void PlaceMark(const engine::GameObject& body);
};
