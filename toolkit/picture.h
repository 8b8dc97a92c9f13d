// A picture as the picture boxes hold it: 24-bit pixels, passed between boxes by sharing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qvn::toolkit {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace qvn::toolkit
