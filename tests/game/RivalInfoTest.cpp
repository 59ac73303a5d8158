/*
 * Exercises the random drawing of a rival's name and avatar, the records that keep repository
 * entries from repeating, and what happens to stored records that cannot be read. The fixture
 * builds a live rival with small repositories, and two helpers repeat a draw until it comes from a
 * repository, checking meanwhile that plain draws leave the record as it was. Tests seed the
 * random generator before drawing. Records go through engine::Prefs and are read when the rival
 * starts, so a test that wants a stored value must write it before building the rival.
 */
#include "game/modes/pvp/RivalInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Random.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/Picture.h"

namespace {

using PlayerInfo::RivalInfo;

// A generated name is the seven characters of the prefix and eight lowercase hex digits, 15 in
// all, as in "Vuviro 0a1b2c3d". The digit search starts at 7 to skip the prefix. The repository
// names used here do not have this form, so the check tells the two kinds apart.
bool IsGenerated(const std::string& name) {
    return name.size() == 15 && name.starts_with("Vuviro ") &&
           name.find_first_not_of("0123456789abcdef", 7) == std::string::npos;
}

// A rival identity of its own: the given names replace the table's, pictures named as given.
class RivalInfoTest : public GameWorldFixture {
protected:
    RivalInfo& MakeRival(const std::vector<std::string>& names, const std::vector<std::string>& avatars) {
        engine::GameObject* object = engine::GameObject::Create("Rival Info");
        // Kept inactive while the avatars are filled in, so the component first becomes active
        // with them in place.
        object->SetActive(false);
        auto* rival = object->AddComponent<RivalInfo>();
        rival->defaultAvatar = Picture("default");
        for (const std::string& avatar : avatars) rival->avatarRepo.push_back(Picture(avatar));
        object->SetActive(true);
        // Assigned after activation, so it overwrites whatever activation put in the list, and
        // before the frame that runs Start.
        rival->nameRepo = names;
        Frames(1);  // Start: the stored records
        return *rival;
    }
    uifw::PictureRef Picture(const std::string& name) {
        // One pixel of four zero bytes; the tests look at the name alone.
        pictures_.push_back(std::make_unique<uifw::Picture>(name, 1, 1, std::vector<std::uint8_t>(4)));
        return uifw::PictureRef(pictures_.back().get());
    }
    // Draws names until one comes from the repository.
    static std::string NextRepositoryName(RivalInfo& rival) {
        // A repository draw comes about 21 times in 101, so a thousand misses in a row mean broken
        // drawing, not bad luck. The bound keeps such a fault from hanging the test.
        for (int tries = 0; tries < 1000; ++tries) {
            const std::size_t before = rival.NameRecord().size();
            rival.GenName();
            if (!IsGenerated(rival.RivalName())) return rival.RivalName();
            EXPECT_EQ(rival.NameRecord().size(), before) << "a generated name touched the record";
        }
        ADD_FAILURE() << "no repository draw in 1000";
        return {};
    }
    static std::string NextRepositoryAvatar(RivalInfo& rival) {
        for (int tries = 0; tries < 1000; ++tries) {
            // The whole list is compared here, not just its length, so a changed order or entry
            // would show too.
            const std::vector<std::string> before = rival.AvatarRecord();
            rival.GenAvatar();
            if (rival.RivalAvatar()->name() != "default") return rival.RivalAvatar()->name();
            EXPECT_EQ(rival.AvatarRecord(), before) << "the default avatar touched the record";
        }
        ADD_FAILURE() << "no repository draw in 1000";
        return {};
    }

    // Owns the pictures whose raw pointers the references are made from. Each sits behind a
    // unique_ptr, so its address holds while the vector grows.
    std::vector<std::unique_ptr<uifw::Picture>> pictures_;
};

// The parameter is the random seed: the rules below must hold for whatever order the draws come
// in.
class RivalInfoSeedTest : public RivalInfoTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(RivalInfoSeedTest, RepositoryNamesDoNotRepeatUntilAllAreGivenThenStartOver) {
    engine::Random::Seed(GetParam());
    RivalInfo& rival = MakeRival({"Ash", "Birch", "Cedar"}, {"a1"});
    std::set<std::string> given;
    for (int draw = 0; draw < 3; ++draw) given.insert(NextRepositoryName(rival));
    // A repeated name would leave fewer than three in the set.
    EXPECT_EQ(given, (std::set<std::string>{"Ash", "Birch", "Cedar"}));
    EXPECT_EQ(rival.NameRecord().size(), 3u);

    // The fourth draw finds every name recorded, so the record is emptied and then holds this name
    // alone, in memory and in the stored JSON list.
    const std::string fourth = NextRepositoryName(rival);
    EXPECT_TRUE(given.contains(fourth)) << fourth;
    EXPECT_EQ(rival.NameRecord(), std::vector<std::string>{fourth});
    EXPECT_EQ(engine::Prefs::GetString(RivalInfo::kNameRecordKey, ""), "[\"" + fourth + "\"]");
}

TEST_P(RivalInfoSeedTest, AFullyRecordedAvatarRepositoryStartsOverWithItsFirstAvatar) {
    engine::Random::Seed(GetParam());
    RivalInfo& rival = MakeRival({"Ash"}, {"a1", "a2", "a3"});
    // Full, but in another order than the repository, so that "a1" can only be the repository's
    // first and not the record's.
    rival.SetAvatarRecord({"a3", "a1", "a2"});
    EXPECT_EQ(NextRepositoryAvatar(rival), "a1");
    EXPECT_EQ(rival.AvatarRecord(), std::vector<std::string>{"a1"});
    const std::string second = NextRepositoryAvatar(rival);
    EXPECT_NE(second, "a1");
    EXPECT_EQ(rival.AvatarRecord(), (std::vector<std::string>{"a1", second}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RivalInfoSeedTest, testing::Values(1u, 2u, 77u, 4096u));

// 80 draws in 101 fall to the plain identity, for names and avatars alike and each on its own
// draw: all four pairings come up.
TEST_F(RivalInfoTest, FourDrawsInFiveArePlainAndNameAndAvatarAreDrawnApart) {
    engine::Random::Seed(9);
    RivalInfo& rival = MakeRival({"Ash", "Birch", "Cedar"}, {"a1", "a2"});
    // 4040 is 40 times 101, which makes the expected count, 4040 * 80 / 101, exactly 3200.
    constexpr int kDraws = 4040;
    int plainNames = 0, plainAvatars = 0;
    std::set<std::pair<bool, bool>> pairings;
    for (int draw = 0; draw < kDraws; ++draw) {
        rival.GenAvatar();
        rival.GenName();
        const bool plainName = IsGenerated(rival.RivalName());
        const bool plainAvatar = rival.RivalAvatar()->name() == "default";
        plainNames += plainName;
        plainAvatars += plainAvatar;
        pairings.insert({plainName, plainAvatar});
    }
    // Expected 3200 of 4040 each, standard deviation about 26: a bound of four of them.
    EXPECT_NEAR(plainNames, 3200, 104);
    EXPECT_NEAR(plainAvatars, 3200, 104);
    EXPECT_EQ(pairings.size(), 4u);
}

TEST_F(RivalInfoTest, RecordsAreKeptForTheNextRun) {
    engine::Random::Seed(3);
    RivalInfo& first = MakeRival({"Ash", "Birch", "Cedar"}, {"a1", "a2"});
    const std::string name = NextRepositoryName(first);
    const std::string avatar = NextRepositoryAvatar(first);
    // Built while the first rival still exists, so the records must have been stored at the draws
    // and not on its destruction.
    RivalInfo& next = MakeRival({"Ash", "Birch", "Cedar"}, {"a1", "a2"});
    EXPECT_EQ(next.NameRecord(), std::vector<std::string>{name});
    EXPECT_EQ(next.AvatarRecord(), std::vector<std::string>{avatar});
}

TEST_F(RivalInfoTest, TheShippedNameTableAddsItsNamesAfterTheScenesOwn) {
    Load("Main Menu");
    const RivalInfo* rival = RivalInfo::Instance.Get();
    ASSERT_NE(rival, nullptr);
    EXPECT_GE(rival->nameRepo.size(), 60u);
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(rival->nameRepo.begin(), rival->nameRepo.end()).size(), rival->nameRepo.size())
        << "a name is listed twice";
    EXPECT_GE(rival->avatarRepo.size(), 12u);
    EXPECT_TRUE(rival->defaultAvatar);
}

// One unreadable record: the suffix of the test's name, the key it is stored under and the stored
// text.
struct DamagedCase {
    const char* name;
    const char* key;
    const char* stored;
};

class RivalInfoDamagedTest : public RivalInfoTest, public testing::WithParamInterface<DamagedCase> {};

// The copy's key is the one the log names.
std::string DamagedKeyInLog(const std::vector<std::string>& log) {
    for (const std::string& line : log) {
        const std::size_t at = line.find("kept it under \"");
        if (at == std::string::npos) continue;
        // 15 is the length of the searched text including its opening quote, so the key runs from
        // here to the next quote.
        const std::size_t start = at + 15;
        return line.substr(start, line.find('"', start) - start);
    }
    // An empty key fails the caller's prefix check, so a missing log line is reported there.
    return {};
}

TEST_P(RivalInfoDamagedTest, IsKeptAsideAndTheRecordStartsEmpty) {
    const DamagedCase& damaged = GetParam();
    // Stored before the rival is built, because the record is read at its Start.
    engine::Prefs::SetString(damaged.key, damaged.stored);
    RivalInfo& rival = MakeRival({"Ash"}, {"a1"});
    EXPECT_TRUE(rival.NameRecord().empty());
    EXPECT_TRUE(rival.AvatarRecord().empty());
    const std::string copyKey = DamagedKeyInLog(traces_.Records("log"));
    EXPECT_TRUE(copyKey.starts_with(std::string(damaged.key) + ".damaged-")) << copyKey;
    EXPECT_EQ(engine::Prefs::GetString(copyKey, ""), damaged.stored);
    EXPECT_EQ(engine::Prefs::GetString(damaged.key, ""), "[]");
    rival.GenName();  // the game goes on with the fresh record
    rival.GenAvatar();
}

// The first text does not parse, two parse but are not lists, and two are lists with an element
// that is not a string.
const DamagedCase kDamagedCases[] = {
    {"NameRecordNotJson", RivalInfo::kNameRecordKey, "[\"Ash\", "},
    {"NameRecordNotAList", RivalInfo::kNameRecordKey, "{\"Ash\": 1}"},
    {"NameRecordOfNumbers", RivalInfo::kNameRecordKey, "[1, 2]"},
    {"AvatarRecordWithANull", RivalInfo::kAvatarRecordKey, "[\"a1\", null]"},
    {"AvatarRecordAString", RivalInfo::kAvatarRecordKey, "\"a1\""},
};

INSTANTIATE_TEST_SUITE_P(Stored, RivalInfoDamagedTest, testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
