#pragma once

// Told after every change of the coin balance; reads GameData::Coins() itself.
class CoinChangeListener {
public:
    virtual void OnCoinChange() = 0;

protected:
    ~CoinChangeListener() = default;
};
