/*
 * Resamples by first working out, for each output column and each output row, two neighbouring
 * source pixels and a weight in 256ths. Each output pixel then blends its four corner pixels with
 * the products of those weights. Formats without alpha blend each byte directly. With alpha, each
 * colour is weighted by its corner's opacity and divided by the total coverage.
 */
#include "Resample.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {
// Weights are in 256ths.
constexpr int kOne = 256;

// Where a pixel of the new row (or column) takes its colour from: two neighbouring source pixels
// and the weight of the second. Pixel centres line up: the new pixel d's centre lies at
// (d + ½) × from / to − ½ in the source.
struct Tap {
    int first, second, weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(to));
    for (int d = 0; d < to; ++d) {
        // The centre is in 256ths, and adding `to` rounds the division. Stretching 2 pixels to 6,
        // d = 2 gives (5 × 512 + 6) / 12 − 128 = 85, a third of the way from source pixel 0 to
        // pixel 1.
        const std::int64_t centre = ((2 * std::int64_t{d} + 1) * from * kOne + to) / (2 * std::int64_t{to}) - kOne / 2;
        // Output centres before the first source centre come out negative (d = 0 above gives −85)
        // and are held at pixel 0.
        const int at = static_cast<int>(std::max<std::int64_t>(centre, 0));
        const int first = std::min(at / kOne, from - 1);
        // Past the last source pixel both taps are the same, with weight 0. In the example, d = 5
        // lands at 341 and copies pixel 1 exactly.
        const int second = std::min(first + 1, from - 1);
        taps.push_back({first, second, first == second ? 0 : at % kOne});
    }
    return taps;
}
}  // namespace

std::vector<unsigned char> ResampleBilinear(const unsigned char* pixels, int width, int height, int depth,
                                            int lineBytes, int newWidth, int newHeight) {
    std::vector<unsigned char> out(
        static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * static_cast<std::size_t>(depth));
    // With any size zero or negative, the source is never read.
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0) return out;
    const bool alpha = depth == 2 || depth == 4;
    const int colours = alpha ? depth - 1 : depth;
    const std::vector<Tap> columns = Taps(width, newWidth), rows = Taps(height, newHeight);
    unsigned char* to = out.data();
    for (const Tap& row : rows) {
        const unsigned char* upper = pixels + static_cast<std::ptrdiff_t>(row.first) * lineBytes;
        const unsigned char* lower = pixels + static_cast<std::ptrdiff_t>(row.second) * lineBytes;
        for (const Tap& column : columns) {
            const std::ptrdiff_t left = std::ptrdiff_t{column.first} * depth,
                                 right = std::ptrdiff_t{column.second} * depth;
            const unsigned char* corner[4] = {upper + left, upper + right, lower + left, lower + right};
            // The corners' weights, in 65536ths.
            const int weight[4] = {(kOne - column.weight) * (kOne - row.weight), column.weight * (kOne - row.weight),
                                   (kOne - column.weight) * row.weight, column.weight * row.weight};
            if (!alpha) {
                for (int c = 0; c < colours; ++c) {
                    // The four weights always total 65536, so the sum stays within 65536 × 255 and
                    // fits an int.
                    const int sum = weight[0] * corner[0][c] + weight[1] * corner[1][c] + weight[2] * corner[2][c] +
                                    weight[3] * corner[3][c];
                    *to++ = static_cast<unsigned char>((sum + kOne * kOne / 2) / (kOne * kOne));
                }
                continue;
            }
            // Each corner counts by its weight and its opacity.
            std::int64_t opacity[4], coverage = 0;
            // Opacity is weight × alpha, so a fully transparent corner adds no colour however near
            // it is.
            for (int k = 0; k < 4; ++k) coverage += opacity[k] = std::int64_t{weight[k]} * corner[k][colours];
            // Each colour is the opacity-weighted mean, rounded; with no coverage at all the
            // colour is 0.
            for (int c = 0; c < colours; ++c) {
                std::int64_t sum = 0;
                for (int k = 0; k < 4; ++k) sum += opacity[k] * corner[k][c];
                *to++ = static_cast<unsigned char>(coverage ? (sum + coverage / 2) / coverage : 0);
            }
            // Alpha is coverage over 65536, rounded, which is the plain bilinear mean of the four
            // alphas.
            constexpr std::int64_t kFull = std::int64_t{kOne} * kOne;
            *to++ = static_cast<unsigned char>((coverage + kFull / 2) / kFull);
        }
    }
    return out;
}
