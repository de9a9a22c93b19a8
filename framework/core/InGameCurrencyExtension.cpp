/*
 * Builds money texts in two steps: grouped or plain turns a sign and an unsigned magnitude into
 * digits, then WithUnit adds the unit. Splitting off the sign lets signed and unsigned amounts
 * share one path. The unit, its position and the suffixes are shared static settings read at each
 * call, so a change affects only texts built afterwards.
 */
#include "framework/core/InGameCurrencyExtension.h"

namespace Velkor::Core::Extensions {

namespace {
constexpr char kGroupSeparator = '.';

// The magnitude of a signed amount without overflow at the lowest value.
uint64_t magnitudeOf(int64_t val) {
    // For -5 the cast gives 2^64 - 5, the complement is 4, and adding one gives 5. Negating the
    // signed value instead would overflow at the minimum.
    return val < 0 ? ~static_cast<uint64_t>(val) + 1u : static_cast<uint64_t>(val);
}

std::string grouped(bool negative, uint64_t magnitude) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
        // at i = 1 (six left) and i = 4 (three left), giving 1.234.567. The i > 0 test stops 123
        // from becoming .123.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += kGroupSeparator;
        out += digits[i];
    }
    return out;
}

std::string plain(bool negative, uint64_t magnitude) {
    return (negative ? "-" : "") + std::to_string(magnitude);
}
} // namespace

void InGameCurrencyExtension::SetMoneyIdentifier(std::string identifier) {
    moneyIdentifier_ = std::move(identifier);
}

void InGameCurrencyExtension::SetMoneyIdentifierPosition(bool atStartOfNumber) {
    IdentifierAtStart = atStartOfNumber;
}

void InGameCurrencyExtension::SetNumberNameIdentifier(std::string thousands, std::string millions,
                                                      std::string billions) {
    thousandIdentifier_ = std::move(thousands);
    millionIdentifier_ = std::move(millions);
    billionIdentifier_ = std::move(billions);
}

// The space appears only when the unit comes last.
std::string InGameCurrencyExtension::WithUnit(const std::string& number) {
    return IdentifierAtStart ? moneyIdentifier_ + number : number + " " + moneyIdentifier_;
}

std::string InGameCurrencyExtension::ToMoney(int32_t val) {
    return ToMoney(static_cast<int64_t>(val));
}

std::string InGameCurrencyExtension::ToMoney(int64_t val) {
    return WithUnit(grouped(val < 0, magnitudeOf(val)));
}

std::string InGameCurrencyExtension::ToMoney(uint64_t val) {
    return WithUnit(grouped(false, val));
}

std::string InGameCurrencyExtension::Short(bool negative, uint64_t magnitude) {
    if (negative || magnitude < 1000u) return WithUnit(plain(negative, magnitude));
    if (magnitude < 1000000u) return WithUnit(grouped(false, magnitude / 1000u) + thousandIdentifier_);
    if (magnitude < 1000000000u) return WithUnit(grouped(false, magnitude / 1000000u) + millionIdentifier_);
    // There is no larger suffix, so grouping matters here: 1500000000000 gives 1.500 before the
    // billion suffix.
    return WithUnit(grouped(false, magnitude / 1000000000u) + billionIdentifier_);
}

std::string InGameCurrencyExtension::ToShortMoney(int32_t val) {
    return Short(val < 0, magnitudeOf(val));
}

std::string InGameCurrencyExtension::ToShortMoney(int64_t val, CurrencyIdentifierPosition, bool) {
    return Short(val < 0, magnitudeOf(val));
}

std::string InGameCurrencyExtension::ToShortMoney(uint64_t val, CurrencyIdentifierPosition, bool) {
    return Short(false, val);
}

std::string InGameCurrencyExtension::ToGroupedNumber(int64_t val) {
    return grouped(val < 0, magnitudeOf(val));
}

} // namespace Velkor::Core::Extensions
