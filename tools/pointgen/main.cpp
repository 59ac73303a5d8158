// Writes the duel's aim-point templates into a folder: pointgen OUTPUT_FOLDER
// (scripts/make-points.sh regenerates them in content/templates).

#include <filesystem>
#include <iostream>

#include "tools/pointgen/DuelTargetPoints.h"
#include "tools/pointgen/RoomRivalPoints.h"
#include "tools/pointgen/TargetPointsFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pointgen OUTPUT_FOLDER\n";
        // Exit code 2 marks wrong usage, while 1 marks a folder or file that could not be written.
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "pointgen: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    // Reports its own failure, so the callers below only have to return.
    const auto write = [&folder](const std::string& name, const nlohmann::ordered_json& document) {
        const std::string path = (folder / (name + ".json")).string();
        if (pointgen::TargetPointsFile::Write(path, document)) return true;
        std::cerr << "pointgen: cannot write " << path << "\n";
        return false;
    };
    // The first failure ends the run, leaving files already written in place. On success there are
    // six: this one and one for each of rooms 1 to 5.
    if (!write("DuelTarget", pointgen::DuelTarget())) return 1;
    for (int room = 1; room <= pointgen::kRoomCount; ++room)
        if (!write("RoomRivalPoints" + std::to_string(room), pointgen::RoomRivalPoints(room))) return 1;
    std::cout << "pointgen: " << 1 + pointgen::kRoomCount << " templates in " << folder.string() << "\n";
    return 0;
}
