#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// The shot solver on the rifle arms: turns an aim point into a landing point from the distance,
// the equipped rifle's muzzle velocity and the wind, freezes the targets and launches the bullet.
class BulletDemo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BulletDemo";
    static constexpr std::string_view kArmsObjectName = "arms_sniper_01 ";
    static void Describe(engine::FieldSet<BulletDemo>& fields);

    // Shared by every solver for the whole run.
    static inline float g = 1;             // gravity of the drop term
    static inline float ValueAwake = 100;  // muzzle velocity, taken from the equipped rifle at every shot
    static inline float ValueWind = 2;     // wind speed, latched when a solver first becomes active
    static inline float ResistAngle = 1;   // air resistance in percent

    // Shots
    void Fire(engine::Vector3 targetPoiont, engine::GameObject* target);
    void SpawnObject(engine::Vector3 pos);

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

protected:
    void Start() override;

private:
    void SetTargetsMoving(bool moving);
    engine::Vector3 MuzzlePosition() const;
};
