#pragma once

#include <optional>
#include <vector>

namespace art {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Boxes that do not overlap, in the order in which they were given, and the size of the area they take.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;
};

/// Places boxes of the given sizes in a small area with no side above the limit; nothing if they do not fit.
std::optional<Packing> Pack(const std::vector<Box>& boxes, int limit);

}  // namespace art
