#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The pairs of colliders that touch, so that a contact is reported once, when it begins.
// Colliders leave it (Forget) before they can be freed, so the pointers never dangle.
template <class ColliderT>
class ContactList {
public:
    // Marks the pair as touching in `step`; true when it was not touching before.
    bool Touch(const ColliderT& a, const ColliderT& b, std::uint64_t step) {
        const auto [first, second] = Ordered(&a, &b);
        for (Pair& pair : pairs_)
            if (pair.first == first && pair.second == second) {
                pair.lastStep = step;
                return false;
            }
        pairs_.push_back({first, second, step});
        return true;
    }

    // Ends the contacts that did not touch in `step`: they can begin again later.
    void EndUntouched(std::uint64_t step) {
        std::erase_if(pairs_, [step](const Pair& pair) { return pair.lastStep != step; });
    }

    // Ends every contact of a collider that stops taking part.
    void Forget(const ColliderT& collider) {
        std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
    }

    std::size_t size() const { return pairs_.size(); }

private:
    struct Pair {
        const ColliderT* first;
        const ColliderT* second;
        std::uint64_t lastStep;
    };

    static std::pair<const ColliderT*, const ColliderT*> Ordered(const ColliderT* a, const ColliderT* b) {
        return std::less<const ColliderT*>()(a, b) ? std::pair{a, b} : std::pair{b, a};
    }

    std::vector<Pair> pairs_;
};

}  // namespace engine
