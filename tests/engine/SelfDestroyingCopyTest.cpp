/*
 * Exercises what Instantiate and AddComponent hand back when a component destroys itself, or its
 * whole object, inside its own Awake or OnEnable. The fixture keeps one live OneOnly on "First"; a
 * second one counts the live instances as it wakes and destroys its object at once. The
 * parameterized cases share one test body: the maker must yield null, only the first OneOnly may
 * remain, and one more frame must run. Two further tests cover partial destruction, where the copy
 * or the object itself survives.
 */
#include <functional>
#include <string>

#include "EngineTest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;

// Allows one copy of itself: a second one destroys its whole object at once as it wakes, as a
// hub that survives scene loads does.
class OneOnly : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "OneOnly";
    // Describing the field is what lets the SecondLate template set it from its JSON.
    static void Describe(engine::FieldSet<OneOnly>& fields) { fields.Field("inOnEnable", &OneOnly::inOnEnable); }
    bool inOnEnable = false;  // destroys in OnEnable rather than in Awake

protected:
    void Awake() override {
        if (!inOnEnable) RefuseASecond();
    }
    void OnEnable() override {
        if (inOnEnable) RefuseASecond();
    }

private:
    void RefuseASecond() {
        // The count includes the caller: the first instance sees 1 and stays, a second sees 2 and
        // goes. Both hooks end with this call, so no member is touched after the object is
        // destroyed.
        if (engine::FindObjectsOfType<OneOnly>().size() > 1) engine::DestroyImmediate(&gameObject());
    }
};

// Destroys only itself as it wakes; its object stays.
class GoneAtOnce : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GoneAtOnce";

protected:
    void Awake() override { engine::World::Current().DestroyImmediate(*this); }
};

// A live OneOnly on "First", and templates of a second one. Public: the cases make copies through it.
class SelfDestroyingCopyTest : public EngineTest {
public:
    SelfDestroyingCopyTest() {
        engine::TypeRegistry::Register<OneOnly>();
        engine::TypeRegistry::Register<GoneAtOnce>();
        // Made before any copy, so its OneOnly wakes alone and survives.
        first = GameObject::Create("First");
        first->AddComponent<OneOnly>();
        content.Write("templates/Second.json", R"({"name": "Second", "components": [{"OneOnly": {}}]})");
        content.Write("templates/SecondLate.json",
                      R"({"name": "SecondLate", "components": [{"OneOnly": {"inOnEnable": true}}]})");
        // Only the child "Second" carries a OneOnly, so the root and "Part" have no reason to go.
        content.Write("templates/Holder.json",
                      R"({"name": "Holder", "children": [{"name": "Part"}, {"name": "Second", "components": [{"OneOnly": {}}]}]})");
    }

    const engine::Template& TemplateNamed(const std::string& name) {
        std::string error;
        const engine::Template* found = world.content().FindTemplate(name, error);
        EXPECT_NE(found, nullptr) << error;
        return *found;
    }
    // Looks at root objects only. A copy left under a parent would not show here; the test's
    // FindObjectsOfType check covers that case.
    std::size_t RootsNamed(const std::string& name) const {
        std::size_t count = 0;
        for (const GameObject* root : first->scene()->rootObjects()) count += root->name() == name;
        return count;
    }

    ContentFixture content;
    GameObject* first = nullptr;
};

struct CopyCase {
    const char* name;
    std::function<GameObject*(SelfDestroyingCopyTest&)> make;
    const char* rootName;  // of the copy that must not be left
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class SelfDestroyingCopyCaseTest : public SelfDestroyingCopyTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(SelfDestroyingCopyCaseTest, GivesNoneWhenTheCopyDestroyedItselfAsItWoke) {
    GameObject* copy = GetParam().make(*this);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<OneOnly>(), std::vector<OneOnly*>{first->GetComponent<OneOnly>()});
    // A copy of the live object would also be called "First", so one root of that name is right
    // there and two would be a leftover. The std::string makes this compare text, not pointers.
    EXPECT_EQ(RootsNamed(GetParam().rootName), GetParam().rootName == std::string("First") ? 1u : 0u);
    Step();  // the frame goes on without the copy
}

INSTANTIATE_TEST_SUITE_P(
    Copies, SelfDestroyingCopyCaseTest,
    ::testing::Values(
        CopyCase{"TemplateDestroyedInAwake", [](auto& t) { return engine::Instantiate(t.TemplateNamed("Second")); }, "Second"},
        CopyCase{"TemplateDestroyedInOnEnable",
                 [](auto& t) { return engine::Instantiate(t.TemplateNamed("SecondLate")); }, "SecondLate"},
        CopyCase{"TemplateUnderAParent",
                 [](auto& t) { return engine::Instantiate(t.TemplateNamed("Second"), &t.first->transform()); }, "Second"},
        CopyCase{"CopyOfALiveObject", [](auto& t) { return engine::Instantiate(*t.first); }, "First"},
        CopyCase{"AddedComponent",
                 [](auto&) {
                     // The new component takes `second` down with it, so that pointer is passed on
                     // only when AddComponent returned a component.
                     GameObject* second = GameObject::Create("Second");
                     return second->AddComponent<OneOnly>() ? second : nullptr;
                 },
                 "Second"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfDestroyingCopyTest, ACopyWhoseChildDestroyedItselfIsHandedBackWithoutThatChild) {
    GameObject* copy = engine::Instantiate(TemplateNamed("Holder"));
    ASSERT_NE(copy, nullptr);
    // No frame runs between the copy and this check, so the child must already be detached when
    // Instantiate returns.
    ASSERT_EQ(copy->transform().childCount(), 1u);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name(), "Part");
}

TEST_F(SelfDestroyingCopyTest, AComponentThatDestroyedOnlyItselfIsNoneAndItsObjectStays) {
    GameObject* object = GameObject::Create("Object");
    EXPECT_EQ(object->AddComponent<GoneAtOnce>(), nullptr);
    EXPECT_EQ(object->GetComponent<GoneAtOnce>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
}

}  // namespace
}  // namespace enginetest
