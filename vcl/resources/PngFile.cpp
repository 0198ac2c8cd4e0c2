/*
 * Reads and writes PNG files through libpng's simplified API. ReadPng opens the file to learn its
 * size and whether it has alpha, asks for RGB or RGBA to match, sizes the buffer for that format
 * and has libpng fill it. WritePng passes the buffer back with the format its depth names.
 */
#include "PngFile.h"

#include <png.h>

bool ReadPng(const std::string& path, PngPixels& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    // Whatever the file's own colour type, libpng converts to the format asked for, so depth ends
    // as 3 or 4.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.depth = alpha ? 4 : 3;
    // PNG_IMAGE_SIZE reads image.format, so it must come after the format is set above.
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means packed rows, top first, width × depth bytes each.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, const PngPixels& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = picture.depth == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}
