#pragma once
// The player's diamonds, reached through Diamond::Main.
#include "Scripts/InGameCurrency/Balance.h"

#include <memory>
#include <string>

class Diamond : public Balance {
public:
    static inline Diamond* Main = nullptr;
    static void Init();
    static engine::Subscription OnChanged(std::function<void(int64_t)> action);
    static engine::Subscription OnChanged(const engine::Object* owner, std::function<void(int64_t)> action);

    Diamond& operator+(int amount);
    Diamond& operator-(int amount);
    // The balance with digit groups and no unit.
    std::string ToString() const;

private:
    explicit Diamond(Velkor::Data::CurrencyData* record)
        : Balance(record, &Velkor::Data::CurrencyData::Diamond) {}
    static std::unique_ptr<Diamond>& storage();
};
