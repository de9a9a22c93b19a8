#pragma once
// The shared shape of Money and Diamond: one object reached through Main, bound to the currency
// record by Init, with add and take operators that return the same object.
#include "Scripts/InGameCurrency/Balance.h"
#include "framework/instance/Instance.h"

#include <memory>

template <class Self, int64_t Velkor::Data::CurrencyData::*Field> class BalanceOf : public Balance {
public:
    static inline Self* Main = nullptr;

    // Binds Main to the registered currency record, with a new changed event.
    static void Init() {
        storage().reset(new Self(Instance::Get<Velkor::Data::CurrencyData>()));
        Main = storage().get();
    }
    static engine::Subscription OnChanged(std::function<void(int64_t)> action) {
        return Main->Listen(std::move(action));
    }
    static engine::Subscription OnChanged(const engine::Object* owner, std::function<void(int64_t)> action) {
        return Main->Listen(owner, std::move(action));
    }

    // A positive amount adds; zero or less takes its size. Returns the same object.
    Self& operator+(int amount) {
        if (amount > 0)
            add(amount);
        else
            take(amount);
        return static_cast<Self&>(*this);
    }
    Self& operator-(int amount) {
        take(amount);
        return static_cast<Self&>(*this);
    }

protected:
    explicit BalanceOf(Velkor::Data::CurrencyData* record) : Balance(record, Field) {}

private:
    static std::unique_ptr<Self>& storage() {
        static std::unique_ptr<Self> s;
        return s;
    }
};
