#pragma once
// The player's diamonds, reached through Diamond::Main.
#include "Scripts/InGameCurrency/BalanceOf.h"

#include <string>

class Diamond : public BalanceOf<Diamond, &Velkor::Data::CurrencyData::Diamond> {
    friend class BalanceOf<Diamond, &Velkor::Data::CurrencyData::Diamond>;

public:
    // The balance with digit groups and no unit.
    std::string ToString() const;

private:
    using BalanceOf::BalanceOf;
};
