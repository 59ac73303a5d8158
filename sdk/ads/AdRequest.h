#pragma once

namespace sdk::ads {

// What a load asks for. The game sends an empty request; targeting is not offered.
struct AdRequest {};

}  // namespace sdk::ads
