// Build-time tool: draws each of the program's pictures at the page's other densities
// (PictureDensities.h), resampled as the desktops resample a picture at their density (TPicture's
// Scaled at MulDiv of its size), so that the page shows them sharp at every device pixel ratio.
//
//     quarvel_scale_pictures OUTPUT_FOLDER file.png...
//
// writes OUTPUT_FOLDER/name@1.5x.png and so on. A file that is not a readable PNG stops the build.
#include <cstdio>
#include <string>

#include "MulDiv.h"
#include "PictureDensities.h"
#include "PngFile.h"
#include "Resample.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER file.png...\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        const std::string name = path.substr(path.find_last_of('/') + 1);
        PngPixels picture;
        std::string error;
        if (!ReadPng(path, picture, error)) {
            std::fprintf(
                stderr, "quarvel_scale_pictures: %s: not a readable PNG picture: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        for (const int density : kPictureDensities) {
            PngPixels scaled{
                MulDiv(picture.width, density, 96), MulDiv(picture.height, density, 96), picture.depth, {}};
            scaled.pixels = ResampleBilinear(picture.pixels.data(), picture.width, picture.height, picture.depth,
                                             picture.width * picture.depth, scaled.width, scaled.height);
            const std::string output = folder + "/" + PictureAtDensity(name, density);
            if (!WritePng(output, scaled, error)) {
                std::fprintf(stderr, "quarvel_scale_pictures: cannot write %s: %s\n", output.c_str(), error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
