#include "game/ui/StorePage.h"

#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/PopupHub.h"
#include "uifw/widgets/Text.h"
#include "uifw/text/Translations.h"

namespace {

// What a pack grants, as a pattern of the tables and its arguments.
std::pair<const char*, std::vector<std::string>> Grant(const sdk::store::Product& product) {
    if (product.coins > 0 && product.diamonds > 0)
        return {"{0} Coins + {1} Diamonds", {std::to_string(product.coins), std::to_string(product.diamonds)}};
    if (product.diamonds > 0) return {"{0} Diamonds", {std::to_string(product.diamonds)}};
    return {"{0} Coins", {std::to_string(product.coins)}};
}

std::string GrantText(const sdk::store::Product& product) {
    const auto [pattern, arguments] = Grant(product);
    return uifw::Translations::ComposeInDefault(pattern, arguments);
}

// Writes to every label with a matching object name, and does nothing when there is none.
void SetChildText(engine::GameObject& pack, std::string_view child, const std::string& text) {
    for (uifw::Text* label : pack.GetComponentsInChildren<uifw::Text>(true))
        if (label->gameObject().name() == child) label->text = text;
}

}  // namespace

void StorePage::Start() { ShowPacks(); }

// A pack whose product the store does not list is hidden, so nothing unsellable is offered.
void StorePage::ShowPacks() const {
    const engine::GameObject* root = packs.Get();
    if (!root) {
        engine::Log::Warning("StorePage on \"" + gameObject().name() + "\" has no packs");
        return;
    }
    for (engine::Transform* child : root->transform().children()) {
        engine::GameObject& pack = child->gameObject();
        const auto product = Monetize::PurchaseManager::FindProduct(pack.name());
        if (!product) {
            engine::Log::Warning("Store page: the store has no product \"" + pack.name() + "\"; its pack is hidden");
            pack.SetActive(false);
            continue;
        }
        SetChildText(pack, "Title", product->title);
        for (uifw::Text* label : pack.GetComponentsInChildren<uifw::Text>(true))
            if (label->gameObject().name() == "Grant") {
                auto [pattern, arguments] = Grant(*product);
                uifw::Translations::SayOn(*label, pattern, std::move(arguments));
            }
        SetChildText(pack, "Price", product->price);
    }
}

std::string StorePage::BoughtMessage(const sdk::store::Product& product) { return "+" + GrantText(product); }

// The store's purchase delivers the pack itself, so a pack paid while the page is gone still
// arrives; its answer needs no page either: the sound and the tool tip of what came.
void StorePage::BuyPack(std::string productId) {
    const auto product = Monetize::PurchaseManager::FindProduct(productId);
    const std::string bought = product ? BoughtMessage(*product) : std::string();
    Monetize::PurchaseManager::Buy(
        productId,
        [bought] {
            AudioManager::PlayIfPresent(kPurchaseSound);
            if (PopupHub* hub = PopupHub::Instance.Get(); hub && !bought.empty()) hub->OpenToolTip(bought);
        },
        nullptr);
}
