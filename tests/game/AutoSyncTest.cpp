/*
 * Checks that an element copies a name or an avatar from the player's or the rival's data at the
 * moment it is enabled, and does not follow later changes. The tests load the menu, which brings
 * the RivalInfo instance, then build elements and compare their text or picture with that source.
 */
#include "game/modes/pvp/AutoSync.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/data/UserInfo.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

namespace {

using PlayerInfo::AutoSync;
using PlayerInfo::Item;
using PlayerInfo::RivalInfo;

// Elements with AutoSync over the menu, whose profile page (the social login) was never opened.
class AutoSyncTest : public GameWorldFixture {
protected:
    // The element has both a text and an image, so one builder serves names and avatars.
    // infoSource is set while the object is inactive, since the copy is made as it becomes active.
    engine::GameObject& Element(Item item) {
        engine::GameObject* object = engine::GameObject::Create("Element");
        object->SetActive(false);
        object->AddComponent<uifw::Text>();
        object->AddComponent<uifw::Image>();
        object->AddComponent<AutoSync>()->infoSource = item;
        object->SetActive(true);
        return *object;
    }
    static std::string TextOf(engine::GameObject& element) { return element.GetComponent<uifw::Text>()->text; }
    static const uifw::Picture* PictureOf(engine::GameObject& element) {
        return element.GetComponent<uifw::Image>()->picture.Get();
    }
    // Needs a loaded scene that holds a RivalInfo, so Load comes before it.
    RivalInfo& Rival() { return *RivalInfo::Instance.Get(); }
};

TEST_F(AutoSyncTest, TheRivalsNameAndAvatarAreCopiedEachTimeTheElementIsEnabled) {
    Load("Main Menu");
    // A fixed seed makes the generated name and avatar the same in every run.
    engine::Random::Seed(4);
    Rival().GenAvatar();
    Rival().GenName();
    engine::GameObject& name = Element(Item::RivalName);
    engine::GameObject& avatar = Element(Item::RivalAvatar);
    EXPECT_EQ(TextOf(name), Rival().RivalName());
    EXPECT_EQ(PictureOf(avatar), Rival().RivalAvatar().Get());

    // GenName may draw the same name again, so it is repeated until the name differs; otherwise a
    // stale text and a fresh copy would look alike.
    const std::string shown = TextOf(name);
    while (Rival().RivalName() == shown) Rival().GenName();
    EXPECT_EQ(TextOf(name), shown) << "followed a change while enabled";
    name.SetActive(false);
    name.SetActive(true);
    EXPECT_EQ(TextOf(name), Rival().RivalName());
}

TEST_F(AutoSyncTest, BeforeTheSocialPageIsOpenedThePlayerShowsTheDefaultNameAndAvatar) {
    Load("Main Menu");
    EXPECT_EQ(TextOf(Element(Item::PlayerName)), PlayerInfo::UserInfo::GetUserName());
    // The default picture is held by RivalInfo, although it stands for the player here.
    EXPECT_EQ(PictureOf(Element(Item::PlayerAvatar)), Rival().defaultAvatar.Get());
}

TEST_F(AutoSyncTest, WithoutARivalInfoNothingIsCopied) {
    // No scene is loaded, so there is no instance to copy from, and the text keeps its empty start
    // value.
    engine::GameObject& element = Element(Item::PlayerName);
    EXPECT_EQ(TextOf(element), "");
}

}  // namespace
