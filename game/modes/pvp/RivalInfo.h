#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/Picture.h"

namespace PlayerInfo {

// The duel rival's identity: a name and an avatar drawn afresh at each room entry. A draw falls
// to a generated name or the default avatar four times in five; otherwise it takes an entry of
// the repository that no earlier rival had, and starts over once every entry has been given.
// The records of given entries survive restarts in the profile store.
class RivalInfo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RivalInfo";
    static void Describe(engine::FieldSet<RivalInfo>& fields) {
        fields.Field("defaultAvatar", &RivalInfo::defaultAvatar)
            .Field("avatarRepo", &RivalInfo::avatarRepo)
            .Field("nameRepo", &RivalInfo::nameRepo);
    }

    // The one in the loaded scenes, set when it is created.
    static inline engine::Handle<RivalInfo> Instance;

    // Drawing a new rival; room entry draws the avatar first, then the name.
    void GenAvatar();
    void GenName();
    // "Vuviro " and 8 lowercase hex digits.
    static std::string RandomName();

    // The current rival: none (empty) until the first draw.
    const std::string& RivalName() const { return m_rivalName; }
    const uifw::PictureRef& RivalAvatar() const { return m_rivalAvatar; }

    // The records of repository entries given so far; setting one replaces it and saves it.
    const std::vector<std::string>& NameRecord() const { return m_nameRecord; }
    const std::vector<std::string>& AvatarRecord() const { return m_avatarRecord; }
    void SetNameRecord(std::vector<std::string> record);
    void SetAvatarRecord(std::vector<std::string> record);
    void SaveNameRecord() const;
    void SaveAvatarRecord() const;

    // "RivalInfo.m_rivalName", "RivalInfo.m_nameRecord.count" and "RivalInfo.m_avatarRecord.count",
    // read-only; they fail while no RivalInfo is loaded.
    static void RegisterInspectables();

    // The name table and the store keys of the records.
    static constexpr const char* kNameTable = "ConfigRivalName";
    static constexpr const char* kNameRecordKey = "NameRecord";
    static constexpr const char* kAvatarRecordKey = "AvatarRecord";
    // Draws of 0 to 100 up to this one fall to a generated name or the default avatar.
    static constexpr int kLastPlainDraw = 79;

    uifw::PictureRef defaultAvatar;         // also the player's picture before a social login
    std::vector<uifw::PictureRef> avatarRepo;  // an avatar is known by its picture's name
    std::vector<std::string> nameRepo;         // the scene's names, then the name table's

protected:
    void Awake() override;  // the name table
    void Start() override;  // the stored records

private:
    void LoadNameFromCsv();
    void InitNameRecord();
    void InitAvatarRecord();

    std::vector<std::string> m_nameRecord;
    std::vector<std::string> m_avatarRecord;
    std::string m_rivalName;
    uifw::PictureRef m_rivalAvatar;
};

}  // namespace PlayerInfo
