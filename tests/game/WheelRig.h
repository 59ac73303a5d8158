#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "game/data/RewardAsset.h"
#include "game/meta/wheel/FortuneWheel.h"
#include "game/meta/wheel/Spinner.h"
#include "game/meta/wheel/WheelSector.h"

// A fortune wheel built as the popup builds one, without the popup: a spinner turning a disc of
// eight sectors (1 s to 720 degrees a second, 2 s down to 70), each sector with a prize of its
// own that the rig keeps, and the wheel component W on the root. The prizes are 100 coins of
// weight 1 each until a test changes them.
template <class W>
class WheelRig {
public:
    WheelRig() {
        root = engine::GameObject::Create("Wheel");
        disc = engine::GameObject::Create("Disc");
        disc->transform().SetParent(&root->transform());
        spinner = root->AddComponent<MiniGame::Spinner>();
        spinner->wheel = &disc->transform();
        spinner->speedUpDuration = 1;
        spinner->runningSpeed = 720;
        spinner->stopDuration = 2;
        spinner->sectorAmount = 8;
        wheel = root->AddComponent<W>();
        wheel->spinner = spinner;
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            prizes[i] = {"Prize " + std::to_string(i), MiniGame::RewardType::Coins, MiniGame::RewardType::Coins, 100, 1};
            auto* sector = engine::GameObject::Create("Sector " + std::to_string(i))->AddComponent<MiniGame::WheelSector>();
            sector->transform().SetParent(&disc->transform());
            sector->reward = MiniGame::RewardAssetRef(&prizes[i]);
            wheel->sectors.push_back(sector);
        }
    }

    // Every weight 0 but the sector's, so the draw is sure to land there.
    void OnlySector(std::size_t sector) {
        for (std::size_t i = 0; i < prizes.size(); ++i) prizes[i].weight = i == sector ? 1 : 0;
    }

    std::array<MiniGame::RewardAsset, 8> prizes;
    engine::GameObject* root = nullptr;
    engine::GameObject* disc = nullptr;
    MiniGame::Spinner* spinner = nullptr;
    W* wheel = nullptr;
};
