#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

class BulletDemo;

// The ring scorer on the bullet: its 2D trigger records every ring it touches, per target root.
// When it goes (with its bullet) it sums the highest ring of each target, calls the points and
// hands the total to the solver.
class BulletComputerScore : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BulletComputerScore";
    static void Describe(engine::FieldSet<BulletComputerScore>& fields);

    // The bullet was stopped before its landing point (a wall): the rings it comes to lie over
    // in x-y are behind the stop, so from now on none counts.
    void StopShort() { stoppedShort = true; }

    // Contacts: a ring is named by its points and sits three levels below its target's root.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    std::map<std::string, std::vector<int>> dictionary;  // target root name -> rings touched, in contact order
    engine::Handle<BulletDemo> temp;
    bool stoppedShort = false;

protected:
    void Start() override;
    void OnDisable() override;

private:
    int Total() const;
    void HandToSolver(int total);
};
