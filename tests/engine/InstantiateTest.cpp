/*
 * Checks what engine::Instantiate copies from a live object tree or from a JSON template, and
 * which hooks the copy runs and when. The fixture builds a Rifle tree whose references point both
 * into the tree and out of it, steps one frame and empties the journal. Each test then makes a
 * copy and reads its hooks from the journal. Copied probes keep their labels, so an entry such as
 * "scope.Awake" doesn't say by itself whether the original or the copy wrote it.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "FieldHolder.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vector3;
using Entries = Journal::Entries;

class InstantiateTest : public EngineTest {
protected:
    // Rifle (FieldHolder) with children Scope (probe "scope") and Strap (inactive, probe "strap"),
    // and a root Range beside it.
    InstantiateTest() {
        range = GameObject::Create("Range");
        rifle = GameObject::Create("Rifle");
        rifle->SetTag("MainCamera");
        rifle->SetLayer("UI");
        rifle->transform().SetLocalPosition({1, 2, 3});
        rifle->transform().SetLocalEulerAngles({0, 45, 0});
        rifle->transform().SetLocalScale({1, 2, 1});
        // Scope is made before Strap, which fixes them as children 0 and 1; the tests rely on
        // those indices.
        scope = &MakeChildProbe("Scope", *rifle);
        scope->label = "scope";
        Probe& strap = MakeChildProbe("Strap", *rifle);
        strap.label = "strap";
        strap.gameObject().SetActive(false);
        // Quiet probes leave out their per-frame entries, so the expected lists hold just Awake,
        // OnEnable and Start.
        for (Probe* probe : {scope, &strap}) probe->quiet = true;
        holder = rifle->AddComponent<FieldHolder>();
        holder->count = 4;
        holder->title = "bolt action";
        holder->offset = {0, 1, 0};
        holder->route = {{{1, 2, 3}, 0.5f}};
        holder->target = &scope->gameObject();
        holder->partner = scope;
        // One reference into the Rifle tree and one out of it, because copying treats the two
        // differently.
        holder->targets = {&scope->gameObject(), range};
        // Lets the originals run their Start now and drops what they recorded. Otherwise a later
        // Step would mix "scope.Start" of the original with that of the copy.
        Step();
        Journal::Take();
    }

    GameObject* range;
    GameObject* rifle;
    Probe* scope;
    FieldHolder* holder;
};

TEST_F(InstantiateTest, ACopyOfALiveObjectTakesItsPlacementFieldsAndChildren) {
    GameObject* copy = engine::Instantiate(*rifle);
    // Awake and OnEnable run inside Instantiate, before it returns, while Start waits for the next
    // frame.
    EXPECT_EQ(Journal::Take(), (Entries{"scope.Awake", "scope.OnEnable"})) << "the inactive strap sleeps";
    ASSERT_NE(copy, rifle);
    EXPECT_EQ(copy->name(), "Rifle");
    EXPECT_EQ(copy->tag(), "MainCamera");
    EXPECT_EQ(copy->layer(), "UI");
    EXPECT_EQ(copy->transform().localPosition(), rifle->transform().localPosition());
    EXPECT_EQ(copy->transform().localRotation(), rifle->transform().localRotation());
    EXPECT_EQ(copy->transform().localScale(), (Vector3{1, 2, 1}));
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->scene(), rifle->scene());
    ASSERT_EQ(copy->transform().childCount(), 2u);
    GameObject& copiedScope = copy->transform().GetChild(0)->gameObject();
    GameObject& copiedStrap = copy->transform().GetChild(1)->gameObject();
    EXPECT_EQ(copiedScope.name(), "Scope");
    EXPECT_FALSE(copiedStrap.activeSelf());

    // The copy has its own FieldHolder with equal values, so changing one does not touch the
    // other's fields.
    const FieldHolder& fields = *copy->GetComponent<FieldHolder>();
    EXPECT_NE(&fields, holder);
    EXPECT_EQ(fields.count, 4);
    EXPECT_EQ(fields.title, "bolt action");
    EXPECT_EQ(fields.offset, (Vector3{0, 1, 0}));
    ASSERT_EQ(fields.route.size(), 1u);
    EXPECT_EQ(fields.route[0].pause, 0.5f);
    EXPECT_EQ(fields.target.Get(), &copiedScope) << "references inside the copy point into the copy";
    EXPECT_EQ(fields.partner.Get(), copiedScope.GetComponent<Probe>());
    ASSERT_EQ(fields.targets.size(), 2u);
    EXPECT_EQ(fields.targets[0].Get(), &copiedScope);
    EXPECT_EQ(fields.targets[1].Get(), range) << "references outside stay where they were";
    EXPECT_EQ(copiedScope.GetComponent<Probe>()->label, "scope");

    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"scope.Start"}));
}

TEST_F(InstantiateTest, ASwitchedOffComponentIsCopiedSwitchedOff) {
    scope->SetEnabled(false);
    // Drops whatever switching the component off has recorded.
    Journal::Take();
    GameObject* copy = engine::Instantiate(scope->gameObject());
    // The object is active, so Awake runs, but a disabled component gets neither OnEnable nor, in
    // the frames after, Start.
    EXPECT_EQ(Journal::Take(), (Entries{"scope.Awake"}));
    EXPECT_FALSE(copy->GetComponent<Probe>()->enabled());
    Step(2);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST_F(InstantiateTest, ACopyUnderAParentKeepsItsLocalPlacementAndWaitsForAnActiveParent) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform().SetLocalPosition({100, 0, 0});
    shelf->SetActive(false);
    GameObject* copy = engine::Instantiate(scope->gameObject(), &shelf->transform());
    EXPECT_TRUE(Journal::Take().empty());
    EXPECT_EQ(copy->transform().parent(), &shelf->transform());
    // Shelf's 100 plus Scope's local zero. The offset that Rifle gave the original is not carried
    // over.
    EXPECT_EQ(copy->transform().position(), (Vector3{100, 0, 0}));

    // The hooks held back under the inactive Shelf run as soon as it is switched on, without a
    // Step.
    shelf->SetActive(true);
    EXPECT_EQ(Journal::Take(), (Entries{"scope.Awake", "scope.OnEnable"}));
}

TEST_F(InstantiateTest, ATemplateIsInstantiatedUnderAParent) {
    ContentFixture content;
    // The file has to be written before FindTemplate asks for it by name.
    content.Write("templates/Bullet.json", R"({"name": "Bullet", "position": [0, 0, 2],
      "components": [{"Probe": {"label": "bullet", "quiet": true}}]})");
    std::string error;
    const engine::Template* bullet = world.content().FindTemplate("Bullet", error);
    ASSERT_NE(bullet, nullptr) << error;
    GameObject* copy = engine::Instantiate(*bullet, &rifle->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Journal::Take(), (Entries{"bullet.Awake", "bullet.OnEnable"}));
    EXPECT_EQ(copy->transform().parent(), &rifle->transform());
    // The template's position is taken as local to the given parent, not as a place in the world.
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{0, 0, 2}));
    // The copy is appended after Scope and Strap, which makes it child 2.
    EXPECT_EQ(rifle->transform().GetChild(2), &copy->transform());
}

}  // namespace
}  // namespace enginetest
