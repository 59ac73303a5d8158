#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a run measures of itself, for the frame-time benchmark: when the first frame of the
// range was on the screen (wall clock, so a script that started the game can subtract its own
// start), how long each frame took, and the resident memory at the end.
class FrameLog {
public:
    void FirstFrameShown();            // the first call counts
    void Frame(double milliseconds);
    // Lines "first_frame_unix_ms N", "frame_ms X" (one per frame), "rss_kb N".
    bool Write(const std::string& path, std::string& error) const;

private:
    std::optional<std::int64_t> firstFrameUnixMs_;
    std::vector<double> frames_;
};
