#include "Scripts/InGameCurrency/Money.h"

#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"

std::unique_ptr<Money>& Money::storage() {
    static std::unique_ptr<Money> m;
    return m;
}

void Money::Init() {
    storage().reset(new Money(Instance::Get<Velkor::Data::CurrencyData>()));
    Main = storage().get();
}

engine::Subscription Money::OnChanged(std::function<void(int64_t)> action) {
    return Main->Listen(std::move(action));
}
engine::Subscription Money::OnChanged(const engine::Object* owner, std::function<void(int64_t)> action) {
    return Main->Listen(owner, std::move(action));
}

Money& Money::operator+(int amount) {
    if (amount > 0)
        add(amount);
    else
        take(amount);
    return *this;
}

Money& Money::operator-(int amount) {
    take(amount);
    return *this;
}

std::string Money::ToString() const {
    return Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(value());
}
