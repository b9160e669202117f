#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/boardgen/board_shape.h"

namespace tavora::boardgen {

// One board to make: its name, its outline and how many pieces to cut it into.
struct BoardPlan {
    std::string name;  // UTF-8; must fit Windows-1250
    Shape shape;
    int pieces = 0;
};

// One package: the text file it goes to, its name and author, the seed its
// boards are cut with, and its boards in the order they are played.
struct PackagePlan {
    std::string file;
    std::string name;
    std::string author;
    uint32_t seed = 0;
    std::vector<BoardPlan> boards;
};

// The packages shipped with the game, from the easiest to the hardest.
std::vector<PackagePlan> shippedPackages();

}  // namespace tavora::boardgen
