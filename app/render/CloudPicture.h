#pragma once

#include <cstdint>
#include <vector>

// The sky's cloud noise: a square picture that tiles, soft puffs over four octaves, made once at
// start-up so the sky reads two texels a pixel instead of working the noise out.
class CloudPicture {
public:
    // RGBA, `size` a power of two; the noise in every channel, the same each run.
    static std::vector<std::uint8_t> Make(int size);
};
