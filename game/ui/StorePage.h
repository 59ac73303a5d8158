#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "sdk/store/StoreProduct.h"

// The menu's Store page: coin and diamond packs sold through the store. Each child of `packs` is
// one pack, named by its product id; its "Title", "Grant" and "Price" texts show the product as
// the store lists it, and its button calls BuyPack with the id. A pack is credited to the profile
// only when its purchase completes (PurchaseManager delivers it); then the purchase sound plays
// and a tool tip says what came ("+500 Coins").
class StorePage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StorePage";
    static void Describe(engine::FieldSet<StorePage>& fields) {
        fields.Field("packs", &StorePage::packs).Method("BuyPack", &StorePage::BuyPack);
    }

    // Bound to each pack's button, with its product id.
    void BuyPack(std::string productId);
    static std::string BoughtMessage(const sdk::store::Product& product);
    static constexpr const char* kPurchaseSound = "Purchase";

    engine::Handle<engine::GameObject> packs;

protected:
    void Start() override;

private:
    void ShowPacks() const;
};
