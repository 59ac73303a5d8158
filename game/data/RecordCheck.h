#pragma once

#include <string>
#include <string_view>

// Checks the numbers of one authored record (a level, a room, a prize) against their ranges, in
// the order given; the first one outside is the fault, naming its field:
//   "reward: 2147483647 is outside 0 to 100000". Not-a-number and the infinities are outside
// every range. The caller puts the file and the record in front.
class RecordCheck {
public:
    // Ranges, both ends included
    RecordCheck& Whole(std::string_view field, long long value, long long low, long long high);
    RecordCheck& Float(std::string_view field, float value, float low, float high);
    // A rule between fields, `message` being the fault when it does not hold.
    RecordCheck& Rule(bool holds, std::string_view field, std::string_view message);

    // Empty while every number is inside.
    const std::string& fault() const { return fault_; }

private:
    std::string fault_;
};
