#include "Scripts/InGameCurrency/Money.h"

#include "framework/core/InGameCurrencyExtension.h"

std::string Money::ToString() const {
    return Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(value());
}
