#pragma once
// Prices of the shops' multi-unit purchases: totals in 64 bits (a unit price near the 32-bit
// limit times 20 must not wrap), and takes of such totals from a balance whose operations take
// 32-bit amounts.
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"

#include <cstdint>
#include <limits>

namespace ShopPurse {

inline int64_t Total(int unitPrice, int count) {
    return static_cast<int64_t>(unitPrice < 0 ? 0 : unitPrice) * static_cast<int64_t>(count < 0 ? 0 : count);
}

template <class B> bool CanPay(int64_t total) {
    return B::Main && total >= 0 && B::Main->value() >= total;
}

// Takes the total when the balance holds it; false (nothing taken) otherwise.
template <class B> bool Pay(int64_t total) {
    if (!CanPay<B>(total)) return false;
    constexpr int64_t chunk = std::numeric_limits<int>::max();
    while (total > 0) {
        const int64_t part = total < chunk ? total : chunk;
        B::Main->operator-(static_cast<int>(part));
        total -= part;
    }
    return true;
}

} // namespace ShopPurse
