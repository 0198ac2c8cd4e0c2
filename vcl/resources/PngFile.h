#pragma once

#include <string>
#include <vector>

// A PNG picture's pixels, for the build-time tools: rows from the top, 3 bytes a pixel (RGB), or
// 4 (RGBA) where the picture has transparency.
struct PngPixels {
    int width = 0, height = 0, depth = 0;
    std::vector<unsigned char> pixels;
};

// Reads the picture at `path`; false, with libpng's reason in `error`, where it is no readable PNG.
bool ReadPng(const std::string& path, PngPixels& picture, std::string& error);
// Writes the picture as a PNG file; false, with the reason in `error`, where it cannot.
bool WritePng(const std::string& path, const PngPixels& picture, std::string& error);
