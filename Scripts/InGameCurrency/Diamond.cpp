#include "Scripts/InGameCurrency/Diamond.h"

#include "framework/core/InGameCurrencyExtension.h"

std::string Diamond::ToString() const {
    return Velkor::Core::Extensions::InGameCurrencyExtension::ToGroupedNumber(value());
}
