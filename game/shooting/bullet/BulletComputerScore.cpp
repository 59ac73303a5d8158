/*
 * Collects ring contacts while the bullet lives and settles them once, when the component is
 * disabled. Each contact files the ring's points under its target's root name, and the first on a
 * target also reports that target's body to the solver. The solver is looked up in Start, so
 * contacts and the final score depend on that handle.
 */
#include "game/shooting/bullet/BulletComputerScore.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/system/Log.h"
#include "game/shooting/ScoreCall.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "sdk/haptics/Haptics.h"

namespace {

// The whole name has to be a number: "10" gives 10, while "10a" and an empty name give nothing.
std::optional<int> RingPoints(const std::string& name) {
    int points = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), points);
    if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
    return points;
}

// A ring sits under its ring group, under the target body, under the target root.
engine::Transform* Ancestor(engine::Transform& start, int levels) {
    engine::Transform* current = &start;
    for (int i = 0; i < levels && current; ++i) current = current->parent();
    return current;
}

}  // namespace

void BulletComputerScore::Describe(engine::FieldSet<BulletComputerScore>& fields) {
    fields.Field("temp", &BulletComputerScore::temp).Field("stoppedShort", &BulletComputerScore::stoppedShort);
}

void BulletComputerScore::Start() {
    if (engine::GameObject* arms = engine::GameObject::Find(BulletDemo::kArmsObjectName))
        temp = arms->GetComponent<BulletDemo>();
}

void BulletComputerScore::OnTriggerEnter2D(engine::Collider2D& other) {
    // Rings recorded before the stop stay in the dictionary and still count.
    if (stoppedShort) return;
    engine::Transform& ring = other.transform();
    engine::Transform* body = Ancestor(ring, 2);
    engine::Transform* root = Ancestor(ring, 3);
    const std::optional<int> points = RingPoints(ring.gameObject().name());
    // Checking the root covers the body as well, since the root is found through the body.
    if (!points || !root) {
        engine::Log::Warning("\"" + ring.gameObject().Path() +
                             "\" is no ring: a ring is named by its points and sits three levels below its target");
        return;
    }
    // Insertion succeeds only for a target's first ring, which keeps its body from being added to
    // the solver twice. Targets are told apart by root name alone, so two roots of the same name
    // share one entry.
    auto [entry, firstOnTarget] = dictionary.try_emplace(root->gameObject().name());
    entry->second.push_back(*points);
    if (firstOnTarget)
        if (BulletDemo* solver = temp.Get()) solver->tempTarget.emplace_back(&body->gameObject());
}

void BulletComputerScore::OnDisable() {
    // A bullet that touched no ring is a miss: delivered as 0, without a call or a tick.
    const int total = Total();
    HandToSolver(total);
    if (dictionary.empty()) return;
    ScoreCall::Announce(total);
    sdk::Haptics::Trigger(sdk::HapticKind::Selection);
}

int BulletComputerScore::Total() const {
    int total = 0;
    // No list is empty here, because an entry gets its first ring as soon as it is made. Rings 7
    // and 9 on one target and 10 on another total 19.
    for (const auto& [root, rings] : dictionary) total += *std::max_element(rings.begin(), rings.end());
    return total;
}

void BulletComputerScore::HandToSolver(int total) {
    if (BulletDemo* solver = temp.Get()) {
        solver->AddScore(total);
        return;
    }
    engine::Log::Warning("no shot solver on \"" + std::string(BulletDemo::kArmsObjectName) +
                         "\" takes the score " + std::to_string(total));
}
