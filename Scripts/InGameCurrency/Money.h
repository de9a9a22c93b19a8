#pragma once
// The player's money, reached through Money::Main.
#include "Scripts/InGameCurrency/Balance.h"

#include <memory>
#include <string>

class Money : public Balance {
public:
    static inline Money* Main = nullptr;
    // Binds Main to the registered currency record, with a new changed event.
    static void Init();
    static engine::Subscription OnChanged(std::function<void(int64_t)> action);
    static engine::Subscription OnChanged(const engine::Object* owner, std::function<void(int64_t)> action);

    // A positive amount adds; zero or less takes its size. Returns the same object.
    Money& operator+(int amount);
    Money& operator-(int amount);
    // The long money text of the balance.
    std::string ToString() const;

private:
    explicit Money(Velkor::Data::CurrencyData* record)
        : Balance(record, &Velkor::Data::CurrencyData::Money) {}
    static std::unique_ptr<Money>& storage();
};
