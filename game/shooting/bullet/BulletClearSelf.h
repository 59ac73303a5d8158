#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

class BulletDemo;

// The bullet camera: once its bullet is gone it zooms in to a field of view of 5, goes 1 s later
// and lets the targets move again. Whenever it goes, it hands the player's view and the fire
// permission back.
class BulletClearSelf : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BulletClearSelf";
    static constexpr float kZoomedFieldOfView = 5;
    static constexpr float kLingerSeconds = 1;
    static void Describe(engine::FieldSet<BulletClearSelf>& fields);

    bool isParent = false;  // still waiting for its bullet to go
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::Camera> selfCamera;
    float changeSpeed = 2;  // degrees of field of view per second
    engine::Handle<BulletDemo> bullet;
    engine::Handle<engine::Camera> gunCam;  // the player's view, given back at the end

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ZoomIn();
    void FinishWatching();
};
