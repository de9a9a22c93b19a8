#pragma once
// Money texts: the long form with digit groups and the unit, the short form with a thousand,
// million or billion suffix. Digits are grouped with "." by hand, whatever the machine's
// locale, as the game is played in Indonesian.
//
//   long, unit after     1.500 VK      long, unit before    VK1.500
//   short, unit after    1k VK         short, unit before   VK1k
// The short form cuts toward zero (1.999.999 gives 1jt); below 1000, zero and negative
// amounts are written in full without groups. The settings are statics, set once at start-up.
#include <cstdint>
#include <string>

namespace Velkor::Core::Extensions {

enum class CurrencyIdentifierPosition { Front = 0, Back = 1 };

class InGameCurrencyExtension {
public:
    static void SetMoneyIdentifier(std::string identifier);
    static void SetMoneyIdentifierPosition(bool atStartOfNumber);
    static void SetNumberNameIdentifier(std::string thousands, std::string millions, std::string billions);

    static const std::string& MoneyIdentifier() { return moneyIdentifier_; }
    static const std::string& ThousandIdentifier() { return thousandIdentifier_; }
    static const std::string& MillionIdentifier() { return millionIdentifier_; }
    static const std::string& BillionIdentifier() { return billionIdentifier_; }

    static std::string ToMoney(int32_t val);
    static std::string ToMoney(int64_t val);
    static std::string ToMoney(uint64_t val);

    static std::string ToShortMoney(int32_t val);
    // The position and dot arguments are accepted and not read: the settings decide.
    static std::string
    ToShortMoney(int64_t val,
                 CurrencyIdentifierPosition identifierPosition = CurrencyIdentifierPosition::Back,
                 bool dot = false);
    static std::string
    ToShortMoney(uint64_t val,
                 CurrencyIdentifierPosition identifierPosition = CurrencyIdentifierPosition::Back,
                 bool dot = false);

    // The grouped number form without a unit (90000 gives 90.000).
    static std::string ToGroupedNumber(int64_t val);

private:
    static std::string WithUnit(const std::string& number);
    static std::string Short(bool negative, uint64_t magnitude);

    static inline bool IdentifierAtStart = false;
    static inline std::string moneyIdentifier_ = "VK";
    static inline std::string thousandIdentifier_ = "k";
    static inline std::string millionIdentifier_ = "jt";
    static inline std::string billionIdentifier_ = "M";
};

} // namespace Velkor::Core::Extensions
