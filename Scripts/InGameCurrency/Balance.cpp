#include "Scripts/InGameCurrency/Balance.h"

#include "engine/core/Log.h"
#include "engine/core/Transcript.h"

#include <limits>

namespace {
int64_t magnitude(int64_t v) {
    return v < 0 ? (v == std::numeric_limits<int64_t>::min() ? INT64_MAX : -v) : v;
}
} // namespace

void Balance::add(int64_t amount) {
    int64_t a = magnitude(amount);
    int64_t cur = value();
    set(cur > std::numeric_limits<int64_t>::max() - a ? std::numeric_limits<int64_t>::max() : cur + a);
}

void Balance::take(int64_t amount) {
    int64_t a = magnitude(amount);
    int64_t cur = value();
    set(cur - a < 0 ? 0 : cur - a);
}

void Balance::set(int64_t v) {
    if (!record_) {
        engine::Log::Error("A balance was changed before its record was bound");
        return;
    }
    record_.Get()->*field_ = v;
    engine::Transcript::Write(
        std::string(field_ == &Velkor::Data::CurrencyData::Money ? "money " : "diamond ") +
        std::to_string(v));
    changed_.Invoke(v);
    record_->Save();
}
