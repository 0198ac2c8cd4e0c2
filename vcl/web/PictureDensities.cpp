/*
 * Names a picture's density copies by their ratio to 96 pixels per inch.
 */
#include "PictureDensities.h"

std::string DensityRatio(int pixelsPerInch) {
    std::string ratio = std::to_string(pixelsPerInch / 96);
    // Keeps one decimal, cut rather than rounded: 144 gives 1, with rest 48, and 48*10/96 = 5, so
    // "1.5".
    if (const int rest = pixelsPerInch % 96; rest != 0) ratio += "." + std::to_string(rest * 10 / 96);
    return ratio;
}

std::string PictureAtDensity(std::string_view picture, int pixelsPerInch) {
    const auto dot = picture.rfind('.');
    const std::string_view stem = picture.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? "" : picture.substr(dot);
    return std::string(stem) + "@" + DensityRatio(pixelsPerInch) + "x" + std::string(extension);
}
