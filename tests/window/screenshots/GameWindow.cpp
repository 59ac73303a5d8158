#include "GameWindow.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/engine/FileText.h"


namespace {

constexpr const char* kEnterRange =
    "key Escape\n"
    "press \"Main Menu/Canvas/Home/Modes/Content/Training\"\n"
    "frames 3\n";

bool HasXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// The GL driver is unloaded before a sanitised build looks for leaks, so what it keeps to the
// end shows as leaks of no known module; the game's own code is leak-checked by the other tests.
std::string SanitizerOptions() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return "ASAN_OPTIONS=" + Quoted(std::string(asan ? asan : "") + ":detect_leaks=0") + " ";
}

}  // namespace

std::optional<std::string> GameWindow::Unavailable() {
    if (HasXvfbRun()) return std::nullopt;
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return std::nullopt;
    return "neither xvfb-run nor a display (install xvfb and xauth)";
}

std::optional<PngImage> GameWindow::Take(const Shot& shot, std::string& output) {
    const std::string run = std::to_string(++runs_);
    const std::string script = dir_.File("script" + run + ".txt");
    const std::string picture = dir_.File("shot" + run + ".png");
    const std::string log = dir_.File("output" + run + ".txt");
    // A scripted window starts as a headless run does, on the menu alone; the range is one card
    // away, and entering it puts the menu away.
    std::ofstream(script) << (shot.onRange ? kEnterRange : "") << shot.script;
    const std::string data = dir_.File("data" + run);
    if (!shot.dataFiles.empty()) std::filesystem::create_directories(data);
    for (const auto& [name, text] : shot.dataFiles) std::ofstream(data + "/" + name, std::ios::binary) << text;

    // A game that hangs is ended, so the test fails instead of waiting for ever.
    std::string command = "timeout 120 env SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy " +
                          SanitizerOptions() + (shot.desktopGl ? "SNIPER_GL=core " : "") + Quoted(SNIPER_EXECUTABLE) +
                          " --data-dir " + Quoted(data) +
                          " --content " + Quoted(content_) + " --seed 1 --no-vsync" +
                          " --width " + std::to_string(shot.width) + " --height " + std::to_string(shot.height) +
                          " --script " + Quoted(script) + " --frames " + std::to_string(shot.frames) +
                          " --screenshot " + Quoted(picture);
    if (HasXvfbRun()) command = "xvfb-run -a -s '-screen 0 1920x1080x24' " + command;
    const int status = std::system((command + " >" + Quoted(log) + " 2>&1").c_str());
    output = FileText(log);
    if (status != 0) {
        output = "the game failed (" + std::to_string(status) + "): " + output;
        return std::nullopt;
    }
    std::string error;
    auto image = PngImage::Read(picture, error);
    if (!image) output += error;
    return image;
}
