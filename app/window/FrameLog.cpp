/*
 * Timings gather in memory while the run goes on and become a text file only when Write is called,
 * so no file work falls between frames.
 */
#include "app/window/FrameLog.h"

#include <chrono>
#include <fstream>

#include "engine/system/ResidentMemory.h"

void FrameLog::FirstFrameShown() {
    if (firstFrameUnixMs_) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    firstFrameUnixMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void FrameLog::Frame(double milliseconds) { frames_.push_back(milliseconds); }

bool FrameLog::Write(const std::string& path, std::string& error) const {
    std::ofstream out(path);
    if (firstFrameUnixMs_) out << "first_frame_unix_ms " << *firstFrameUnixMs_ << '\n';
    for (const double frame : frames_) out << "frame_ms " << frame << '\n';
    if (const auto resident = engine::ResidentKilobytes()) out << "rss_kb " << *resident << '\n';
    // Flushing first lets the check below catch text that failed to reach the file, as well as a
    // file that never opened.
    out.flush();
    if (!out) {
        error = "cannot write the frame log " + path;
        return false;
    }
    return true;
}
