#pragma once
// Our own pictures as pixels, decoded from resources/images when the program is built: the
// windows show them at once, with nothing to decode while the program starts. The same
// pictures are also compiled in as Qt resources (":/images/..."), under the same names.

#include <cstdint>
#include <span>

namespace resources {

struct Picture {
    const char* path; // as the resources name it: ":/images/quorvix.png"
    int width;
    int height;
    bool opaque;                 // plain RGB (0xffRRGGBB); otherwise premultiplied ARGB
    const std::uint32_t* pixels; // width * height, row by row
};

// Every picture, in the order of resources/CMakeLists.txt.
std::span<const Picture> pictures();

} // namespace resources
