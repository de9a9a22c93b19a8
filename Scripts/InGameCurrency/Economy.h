#pragma once
// The fixed price table of the pond business.

struct Economy {
    static constexpr int LUMBO_UNLOCK_PRICE = 10000;
    static constexpr int LUMBO_UNLOCK_PRICE_INCREMENT = 5000;
    static constexpr int TERPAL_UNLOCK_PRICE = 50000;
    static constexpr int TERPAL_UNLOCK_PRICE_INCREMENT = 10000;
    static constexpr int TERPAL_SLOT_UNLOCK_PRICE = 10000;
    static constexpr int LOKET_ENTER_HOUR_PRICE = 15;
    static constexpr int AQUARIUM_CAPACITY_PRICE = 50000;
    static constexpr int AQUARIUM_UNLOCK_PRICE = 100000;
};
