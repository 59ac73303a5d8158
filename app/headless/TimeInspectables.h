#pragma once

// "Time.timeScale" (settable), "Time.time" and "Time.frameCount" of the current world, for
// scenario scripts.
class TimeInspectables {
public:
    static void Register();
};
