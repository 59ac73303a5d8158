#pragma once

// Told after every change of the diamond balance; reads GameData::Diamonds() itself.
class DiamondChangeListener {
public:
    virtual void OnDiamondChange() = 0;

protected:
    ~DiamondChangeListener() = default;
};
