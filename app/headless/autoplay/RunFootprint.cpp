/*
 * Samples the sizes of the world's, the SDK's and the game's stores, with the process's memory,
 * into one plain record. It only reads, so samples taken at different moments can be compared.
 */
#include "app/headless/autoplay/RunFootprint.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "app/headless/ObjectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/ReadCSV.h"
#include "sdk/core/HandOver.h"

RunFootprint RunFootprint::Take(engine::World& world) {
    RunFootprint footprint;
    footprint.residentKilobytes = ResidentKilobytes();
    footprint.objects = world.objectCount();
    footprint.scenes = world.scenes().size();
    footprint.routines = world.routines().ActiveCount();
    std::string ignored;
    // Without that object the popup count stays 0, and the lookup's message is dropped.
    if (const engine::GameObject* popups = ObjectPaths::Find(world, "Main Menu/Popups", ignored))
        footprint.popups = popups->transform().children().size();
    footprint.handOvers = sdk::HandOver::Pending();
    footprint.historyRows = ReadCSV::historyList.size();
    return footprint;
}

std::optional<long> RunFootprint::ResidentKilobytes() {
    // statm: total and resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return std::nullopt;
    // The page size is brought to kilobytes first: with 4096-byte pages, 2500 pages make 10000.
    return residentPages * (::sysconf(_SC_PAGESIZE) / 1024);
}
