#pragma once

// "Time.timeScale" (settable), "Time.time" and "Time.frameCount" of the current world, and the
// game clock's "Clock.now" (settable), for scenario scripts.
class TimeInspectables {
public:
    static void Register();
};
