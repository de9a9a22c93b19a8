#include "Scripts/InGameCurrency/MoneyText.h"

#include "Scripts/InGameCurrency/Money.h"
#include "framework/core/InGameCurrencyExtension.h"

using Velkor::Core::Extensions::InGameCurrencyExtension;

void MoneyText::Awake() {
    text = GetComponent<engine::ui::Text>();
}

void MoneyText::Start() {
    if (!Money::Main) return;
    // Tied to this label: a label destroyed with its scene hears no more changes.
    Money::OnChanged(this, [this](int64_t v) { Show(v); });
    Show(Money::Main->value());
}

void MoneyText::Show(int64_t balance) {
    if (!text) return;
    text->text = Format == MoneyFormat::Short ? InGameCurrencyExtension::ToShortMoney(balance)
                                              : InGameCurrencyExtension::ToMoney(balance);
}
