#pragma once
// The player's money, reached through Money::Main.
#include "Scripts/InGameCurrency/BalanceOf.h"

#include <string>

class Money : public BalanceOf<Money, &Velkor::Data::CurrencyData::Money> {
    friend class BalanceOf<Money, &Velkor::Data::CurrencyData::Money>;

public:
    // The long money text of the balance.
    std::string ToString() const;

private:
    using BalanceOf::BalanceOf;
};
