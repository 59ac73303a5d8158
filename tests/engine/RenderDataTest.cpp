/*
 * Loads renderers and their materials from JSON content and checks that renderers naming one
 * material share a single object, and that a material which cannot be used stops the object from
 * being made. The fixture writes the materials and a Rifle template first, and the tests look
 * templates up through the world's content and instantiate them. Particle systems are checked by
 * their counts, not by what is drawn.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/system/Log.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;

class RenderDataTest : public EngineTest {
protected:
    RenderDataTest() {
        engine::RegisterRenderTypes();
        content.Write("materials/Scope.json", R"({"color": [0, 1, 0, 0.5]})");
        // Three numbers: the tests expect the missing fourth to come out as 1.
        content.Write("materials/Glass.json", R"({"color": [0.2, 0.4, 0.6]})");
        content.Write("templates/Rifle.json", R"({"name": "Rifle", "components": [
            {"MeshRenderer": {"mesh": "Cylinder", "material": "Scope"}}],
          "children": [{"name": "Lens", "components": [{"MeshRenderer": {"mesh": "Disc", "material": "Scope"}}]},
                       {"name": "Stock", "components": [{"MeshRenderer": {"color": [0.5, 0.25, 0, 1]}}]},
                       {"name": "Window", "components": [{"MeshRenderer": {"material": "Glass"}}]}]})");
    }

    GameObject* Build(const std::string& name, std::string& error) {
        // The lookup alone fills error; a failure to instantiate also gives null, but leaves error
        // as it was.
        const engine::Template* found = world.content().FindTemplate(name, error);
        return found ? engine::Instantiate(*found) : nullptr;
    }
    static MeshRenderer& RendererOf(GameObject& root, std::string_view child) {
        // The named child must exist and carry a MeshRenderer, as both results are dereferenced;
        // an empty name means the root.
        GameObject& object = child.empty() ? root : root.transform().Find(child)->gameObject();
        return *object.GetComponent<MeshRenderer>();
    }

    ContentFixture content;
};

TEST_F(RenderDataTest, RenderersNamingAMaterialShareIt) {
    std::string error;
    GameObject* rifle = Build("Rifle", error);
    ASSERT_NE(rifle, nullptr) << error;
    GameObject* copy = engine::Instantiate(*rifle);
    MeshRenderer& body = RendererOf(*rifle, "");
    EXPECT_EQ(body.EffectiveColor(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(RendererOf(*rifle, "Window").EffectiveColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(RendererOf(*rifle, "Stock").EffectiveColor(), (Color{0.5f, 0.25f, 0, 1}));

    // Writes to the shared material, not to this renderer, so the body and lens of both rifles
    // turn red, while Window, on Glass, keeps its colour.
    body.material->color = {1, 0, 0, 1};  // as the rifle does to its scope
    for (GameObject* root : {rifle, copy})
        for (std::string_view part : {"", "Lens"})
            EXPECT_EQ(RendererOf(*root, part).EffectiveColor(), (Color{1, 0, 0, 1})) << part;
    EXPECT_EQ(RendererOf(*copy, "Window").EffectiveColor(), (Color{0.2f, 0.4f, 0.6f, 1}));

    std::string lookUpError;
    EXPECT_EQ(engine::Material::Find("Scope", world.content(), lookUpError), body.material.Get());
    const auto* field = body.type().FindField("material");
    ASSERT_NE(field, nullptr);
    // The inspected value is the material's name, as the content gives it, not its colour.
    EXPECT_EQ(field->get(body), engine::InspectValue(std::string("Scope")));
}

TEST_F(RenderDataTest, AMissingOrBadMaterialStopsTheObjectWithAMessage) {
    struct Case {
        std::string name;
        // Raw JSON put straight into the template, so names carry their own quotes and 3 is a
        // number.
        std::string material;  // as the renderer names it
        std::string file;      // content/materials/Bad.json, when not empty
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no such material", "\"Nowhere\"", "", "materials/Nowhere.json"},
        {"not a name", "3", "", "expected a name or null"},
        {"out of the folder", "\"../templates/Rifle\"", "", "not a content path"},
        {"no colour", "\"Bad\"", R"({"colour": [1, 0, 0]})", "a material is {\"color\""},
        {"colour not numbers", "\"Bad\"", R"({"color": [1, "red", 0]})", "color: expected a number at [1]"},
        {"not JSON", "\"Bad\"", "{color", "not valid JSON"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A template of its own per case (templates are kept once read; failed materials are not).
        const std::string lampName = "Lamp" + std::to_string(i);
        if (!c.file.empty()) content.Write("materials/Bad.json", c.file);
        content.Write("templates/" + lampName + ".json",
                      R"({"name": "Lamp", "components": [{"MeshRenderer": {"material": )" + c.material + "}}]}");
        // Cleared so that the message found below was logged by this case.
        traces.Clear();
        std::string error;
        const engine::Template* lamp = world.content().FindTemplate(lampName, error);
        // The template is found even when its material is bad; the failure comes when it is
        // instantiated.
        ASSERT_NE(lamp, nullptr) << error;
        EXPECT_EQ(engine::Instantiate(*lamp), nullptr) << c.name;
        EXPECT_TRUE(traces.Contains("log", c.message)) << c.name;
    }
}

TEST_F(RenderDataTest, AParticleSystemCountsWhatItEmitsAndWhatStillLives) {
    auto* sparks = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    sparks->lifetime = 0.09f;
    EXPECT_EQ(sparks->liveCount(), 0);
    Step();
    struct Row {
        int emit;  // before the frame's checks; 0 for none
        int emitted, live;
    };
    // Each row is checked before its step. The burst of row 0 is 4 x 0.02 = 0.08 s old in row 4,
    // under the lifetime of 0.09, and 0.1 s old in row 5, where the live count falls to 0 while
    // the emitted total stays.
    const std::vector<Row> rows = {
        {3, 3, 3},
        {0, 3, 3},   // 0.02 s later
        {0, 3, 3},
        {0, 3, 3},
        {0, 3, 3},   // 0.08 s
        {0, 3, 0},   // 0.1 s: gone
        {4, 7, 4},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].emit > 0) {
            sparks->Emit(rows[i].emit);
            EXPECT_EQ(sparks->lastEmitTime(), engine::Time::time());
        }
        EXPECT_EQ(sparks->emittedCount(), rows[i].emitted) << "row " << i;
        EXPECT_EQ(sparks->liveCount(), rows[i].live) << "row " << i;
        Step();
    }
    // Row 6's four are just 0.02 s old here, yet liveCount gives 2 + 5 = 7: a burst at a later
    // moment takes the place of the earlier one in that count. The emitted total keeps them, 7 + 2
    // + 5 = 14, and a negative count is logged and adds nothing.
    sparks->Emit(2);
    sparks->Emit(5);  // the same moment: one burst
    EXPECT_EQ(sparks->liveCount(), 7);
    sparks->Emit(-1);
    EXPECT_TRUE(traces.Contains("log", "cannot emit -1"));
    EXPECT_EQ(sparks->emittedCount(), 14);
}

}  // namespace
}  // namespace enginetest
