#pragma once

// The ranges the numbers of authored records (levels, rooms, wheel prizes) must lie in, checked
// when each record is read. Far above anything the shipped content asks, and low enough that no
// sum the game makes of them (a duel prize doubled twice, a balance plus a reward) comes near
// the end of an int.
namespace RecordRanges {

// A campaign level
inline constexpr int kMaxLevelScore = 10000;    // its win and star scores
inline constexpr int kMaxLevelReward = 100000;  // coins for a win
inline constexpr int kMaxShotLimit = 100;       // bullets of a bullet-limited level
inline constexpr int kMaxTimeLimit = 3600;      // seconds of a time-limited level
inline constexpr int kMaxTargets = 100;

// A level's or a room's wind speed, as the solver takes it
inline constexpr float kMaxWindSpeed = 20.0f;

// A duel room
inline constexpr int kMaxRoomId = 99;          // names its scenes and its analytics event
inline constexpr int kMaxRoomFee = 1000000;    // a win pays twice the fee, a watched video doubles that
inline constexpr int kMaxPlayerLevel = 1000;   // its levels for the player and the rival
inline constexpr int kMaxShotDistance = 1000;  // the rifle's ray reaches this far

// A wheel prize
inline constexpr int kMaxPrizeAmount = 1000000;    // coins or diamonds
inline constexpr int kMaxPrizeWeight = 10000;      // its share of the wheel's draw
inline constexpr int kMaxOwnedItemCoins = 1000000;  // paid instead of an item the player owns already

}  // namespace RecordRanges
