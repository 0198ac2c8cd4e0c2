#pragma once

#include <array>
#include <string>
#include <string_view>

// The densities the page has each picture drawn at besides its own, as pixels per inch (the form
// is designed at 96): the device pixel ratios 1.5, 2 and 3, where the browser takes the copy drawn
// for its ratio, resampled as the desktops resample pictures. The build draws them
// (ScalePictures.cpp); the peers name them (srcset).
inline constexpr std::array<int, 3> kPictureDensities = {144, 192, 288};

// The file of `picture` ("schematic.png") drawn at `pixelsPerInch`: "schematic@2x.png".
std::string PictureAtDensity(std::string_view picture, int pixelsPerInch);
// The ratio as CSS writes it: "1.5", "2".
std::string DensityRatio(int pixelsPerInch);
