/*
 * Hands the service component classes to the engine's type registry, then lets FirebaseManager and
 * AdManager add their own inspectable values. A new service component needs a Register line here,
 * and a RegisterInspectables call if it has such values.
 */
#include "game/services/ServiceTypes.h"

#include "engine/content/ComponentType.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAds.h"
#include "game/services/BannerClearance.h"
#include "game/services/FacebookScript.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SocialLoginButton.h"
#include "game/services/TorvoTracking.h"

void RegisterServiceTypes() {
    engine::TypeRegistry::Register<Monetize::AdManager>();
    engine::TypeRegistry::Register<AdmobAds>();
    engine::TypeRegistry::Register<BannerClearance>();
    engine::TypeRegistry::Register<FirebaseManager>();
    engine::TypeRegistry::Register<TorvoTracking>();
    engine::TypeRegistry::Register<FacebookScript>();
    engine::TypeRegistry::Register<SocialLoginButton>();
    FirebaseManager::RegisterInspectables();
    Monetize::AdManager::RegisterInspectables();
}
