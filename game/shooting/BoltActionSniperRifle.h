#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "uifw/widgets/Text.h"

class BulletDemo;

// The player's rifle on the arms "arms_sniper_01 ": holding the pointer raises it and zooms,
// releasing fires through the scope's centre; it keeps the ammunition, the effects and the
// animation flags, and the breath and weapon sway with the target hint.
// (Contract of the rifle: fields in declaration order; the rifle's developer completes it.)
class BoltActionSniperRifle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BoltActionSniperRifle";
    static void Describe(engine::FieldSet<BoltActionSniperRifle>& fields);

    struct weaponAttachmentRenderers {
        engine::Handle<engine::MeshRenderer> silencerRenderer;
        static void Describe(engine::FieldSet<weaponAttachmentRenderers>& fields);
    };
    struct prefabs {
        engine::TemplateRef casingPrefab;
        static void Describe(engine::FieldSet<prefabs>& fields);
    };
    struct spawnpoints {
        float casingDelayTimer = 0;
        engine::Handle<engine::Transform> casingSpawnPoint;
        static void Describe(engine::FieldSet<spawnpoints>& fields);
    };
    struct soundClips {
        engine::AudioClipRef shootSound, silencerShootSound, takeOutSound, holsterSound, aimSound;
        static void Describe(engine::FieldSet<soundClips>& fields);
    };

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Camera> gunCamera;  // the player's first-person view
    // ... the rifle's developer lists every other field here ...
    engine::Handle<engine::Camera> camera;  // the scope camera
};
