#include "ExactCompare.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "DecimalScan.h"

namespace {

// A non-negative integer of any size, with only what the comparison needs.
class BigUnsigned {
public:
    BigUnsigned() = default;

    // high × 2^64 + low
    BigUnsigned(std::uint64_t high, std::uint64_t low)
        : limbs_{static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                 static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)} {
        Trim();
    }

    bool IsZero() const { return limbs_.empty(); }

    // this = this × factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void MultiplyByPowerOfFive(std::int64_t exponent) {
        constexpr std::uint32_t kFiveToThe13 = 1220703125;
        for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFiveToThe13, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::int64_t bits) {
        if (IsZero() || bits == 0) return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const auto rest = static_cast<unsigned>(bits % 32);
        if (rest == 0) return;
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
        // From the most significant limb down, as std::lexicographical_compare_three_way would
        // (libc++ 13 has none).
        for (auto i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// A number as digits × 10^exponent.
struct Scaled {
    BigUnsigned digits;
    std::int64_t exponent = 0;
    std::int64_t digitCount = 0;  // significant digits in `digits`
};

// Exact however many digits the number has: its digits go into a big integer, not a long double.
Scaled ParseDecimal(std::string_view text) {
    constexpr std::int64_t kExponentLimit = 1'000'000'000;  // far beyond any finite number
    const DecimalParts parts = ScanDecimal(text);
    Scaled number;
    std::uint32_t chunk = 0, chunkScale = 1;
    const auto take = [&](char digit) {
        if (number.digitCount == 0 && digit == '0') return;  // leading zeros
        ++number.digitCount;
        chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
        chunkScale *= 10;
        if (chunkScale == 1'000'000'000) {
            number.digits.MultiplyAdd(chunkScale, chunk);
            chunk = 0;
            chunkScale = 1;
        }
    };
    for (const char digit : parts.whole) take(digit);
    for (const char digit : parts.fraction) {
        --number.exponent;
        take(digit);
    }
    number.digits.MultiplyAdd(chunkScale, chunk);
    std::int64_t exponent = 0;
    for (const char digit : parts.exponentDigits) exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
    number.exponent += parts.exponentSign == "-" ? -exponent : exponent;
    return number;
}

// A finite, non-negative binary number as mantissa × 2^exponent, the mantissa an integer.
struct Binary {
    BigUnsigned mantissa;
    std::int64_t exponent = 0;
    int bitCount = 0;  // bits of the mantissa
};

Binary Decompose(long double value) {
    constexpr int kBits = std::numeric_limits<long double>::digits;
    int exponent = 0;
    const long double whole = std::ldexp(std::frexp(value, &exponent), kBits);  // an integer
    const auto high = static_cast<std::uint64_t>(std::floor(std::ldexp(whole, -64)));
    const auto low = static_cast<std::uint64_t>(whole - std::ldexp(static_cast<long double>(high), 64));
    Binary binary;
    binary.mantissa = BigUnsigned(high, low);
    binary.exponent = exponent - kBits;
    binary.bitCount = kBits;
    return binary;
}

std::strong_ordering Compare(Scaled number, Binary value) {
    if (number.digits.IsZero() || value.mantissa.IsZero())
        return value.mantissa.IsZero() <=> number.digits.IsZero();  // false < true: zero is the lesser

    // Numbers whose orders of magnitude lie well apart are told apart without big arithmetic;
    // this also keeps the big numbers below as small as the values themselves.
    const double decimalOrder = static_cast<double>(number.exponent + number.digitCount);
    const double binaryOrder = static_cast<double>(value.exponent + value.bitCount) * 0.30102999566398120;
    if (decimalOrder > binaryOrder + 2) return std::strong_ordering::greater;
    if (decimalOrder < binaryOrder - 2) return std::strong_ordering::less;

    // digits × 5^k × 2^k against mantissa × 2^e, with both sides brought to whole numbers.
    const std::int64_t k = number.exponent, e = value.exponent, common = std::min(k, e);
    number.digits.MultiplyByPowerOfFive(std::max<std::int64_t>(k, 0));
    number.digits.ShiftLeft(k - common);
    value.mantissa.MultiplyByPowerOfFive(std::max<std::int64_t>(-k, 0));
    value.mantissa.ShiftLeft(e - common);
    return number.digits <=> value.mantissa;
}

}  // namespace

std::strong_ordering CompareExactly(std::string_view decimal, long double binary) {
    return Compare(ParseDecimal(decimal), Decompose(std::fabs(binary)));
}

std::strong_ordering CompareExactly(std::string_view decimal, std::uint64_t high, std::uint64_t low,
                                    std::int64_t exponent) {
    Binary value;
    value.mantissa = BigUnsigned(high, low);
    value.exponent = exponent;
    value.bitCount = high != 0 ? 64 + static_cast<int>(std::bit_width(high)) : static_cast<int>(std::bit_width(low));
    return Compare(ParseDecimal(decimal), value);
}
