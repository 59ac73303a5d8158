#pragma once

// "Network.reachability" for scenario scripts: the engine's network stand-in as "none",
// "carrier" or "local", settable to any of them.
class NetworkInspectables {
public:
    static void Register();
};
