#pragma once
// What Money and Diamond share: a 64-bit balance in the currency record that never goes below
// zero, changed by add and take operators that raise a changed event and save the record.
#include "Scripts/Data/CurrencyData.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

class Balance {
public:
    explicit operator int64_t() const { return value(); }
    int64_t value() const { return record_ ? record_.Get()->*field_ : 0; }

    bool operator>(int amount) const { return value() > amount; }
    bool operator>=(int amount) const { return value() >= amount; }
    bool operator<(int amount) const { return value() < amount; }
    bool operator<=(int amount) const { return value() <= amount; }

    // Listeners tied to an owner are skipped once it is destroyed (labels of an unloaded scene).
    engine::Subscription Listen(std::function<void(int64_t)> action) {
        return changed_.Add(std::move(action));
    }
    engine::Subscription Listen(const engine::Object* owner, std::function<void(int64_t)> action) {
        return changed_.Add(owner, std::move(action));
    }

protected:
    Balance(Velkor::Data::CurrencyData* record, int64_t Velkor::Data::CurrencyData::*field)
        : record_(record), field_(field) {}
    // A negative amount counts by its size, like the operators.
    void add(int64_t amount);
    void take(int64_t amount);

private:
    void set(int64_t v);
    // Weak: the record set can be replaced (the cloud-save test scene does), and then Init binds again.
    engine::Handle<Velkor::Data::CurrencyData> record_;
    int64_t Velkor::Data::CurrencyData::*field_;
    engine::Event<int64_t> changed_;
};
