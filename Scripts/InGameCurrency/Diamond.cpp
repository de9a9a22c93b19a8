#include "Scripts/InGameCurrency/Diamond.h"

#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"

std::unique_ptr<Diamond>& Diamond::storage() {
    static std::unique_ptr<Diamond> m;
    return m;
}

void Diamond::Init() {
    storage().reset(new Diamond(Instance::Get<Velkor::Data::CurrencyData>()));
    Main = storage().get();
}

engine::Subscription Diamond::OnChanged(std::function<void(int64_t)> action) {
    return Main->Listen(std::move(action));
}
engine::Subscription Diamond::OnChanged(const engine::Object* owner, std::function<void(int64_t)> action) {
    return Main->Listen(owner, std::move(action));
}

Diamond& Diamond::operator+(int amount) {
    if (amount > 0)
        add(amount);
    else
        take(amount);
    return *this;
}

Diamond& Diamond::operator-(int amount) {
    take(amount);
    return *this;
}

std::string Diamond::ToString() const {
    return Velkor::Core::Extensions::InGameCurrencyExtension::ToGroupedNumber(value());
}
