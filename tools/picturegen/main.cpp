// Writes every generated picture of the game into a folder: picturegen OUTPUT_FOLDER
// (scripts/make-pictures.sh regenerates content/pictures with it).

#include <filesystem>
#include <iostream>

#include "tools/picturegen/PictureBank.h"
#include "tools/picturegen/PngWriter.h"

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, while failures to make the folder or write a file exit
    // with 1.
    if (argc != 2) {
        std::cerr << "usage: picturegen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // With an error_code the call reports failure here instead of throwing, and a folder that
    // already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "picturegen: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    // The whole bank is drawn before the first file is written.
    const auto pictures = picturegen::PictureBank::All();
    for (const auto& picture : pictures) {
        const std::string path = (folder / (picture.name + ".png")).string();
        // The first failure ends the run, leaving the pictures already written in place.
        if (!picturegen::PngWriter::Write(path, picture.canvas)) {
            std::cerr << "picturegen: cannot write " << path << "\n";
            return 1;
        }
    }
    std::cout << "picturegen: " << pictures.size() << " pictures in " << folder.string() << "\n";
    return 0;
}
