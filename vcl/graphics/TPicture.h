#pragma once

#include <string>
#include <string_view>
#include <vector>

// A picture embedded in the program (decoded from its PNG file when the program was built),
// shown at its natural size: rows of pixels from the top, Depth() bytes a pixel (3 RGB, 4 RGBA
// where the picture has transparency). It reads straight from the embedded pixels: nothing is
// copied, but for a picture resampled to another size, which holds its own. What shows it on a
// screen is the platform's business.
class TPicture {
public:
    TPicture() = default;
    TPicture(TPicture&&) noexcept = default;
    TPicture& operator=(TPicture&&) noexcept = default;

    // The embedded picture of that file name ("schematic.png"); throws Exception when absent.
    static TPicture FromResource(std::string_view name);

    // The same picture resampled smoothly to `width` × `height` (an empty one stays empty).
    TPicture Scaled(int width, int height) const;

    bool Empty() const { return pixels_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    const unsigned char* Pixels() const { return pixels_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    int width_ = 0, height_ = 0, depth_ = 0;
    const unsigned char* pixels_ = nullptr;  // the embedded pixels, or own_'s
    std::vector<unsigned char> own_;         // a resampled picture's
};
