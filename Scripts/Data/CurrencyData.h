/*
 * A saved record of two 64-bit balances; a new one starts from the defaults, 90000 and 20.
 */
#pragma once
// The two balances; changed only through Money and Diamond.
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <cstdint>

namespace Velkor::Data {

class CurrencyData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(CurrencyData)
public:
    int64_t Money = 90000;
    int64_t Diamond = 20;
    // The upper limit of 1e15 is still exact in a double, which holds whole numbers up to about
    // 9e15.
    ENGINE_SERIALIZABLE(CurrencyData, Money, Diamond)
    ENGINE_FIELD_RANGES({"Money", 0, 1e15}, {"Diamond", 0, 1e15})

    CurrencyData() {
        SetKey("CurrencyData");
        SetName("Keuangan");
    }
};

} // namespace Velkor::Data
