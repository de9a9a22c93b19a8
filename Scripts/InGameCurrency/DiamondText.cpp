#include "Scripts/InGameCurrency/DiamondText.h"

#include "Scripts/InGameCurrency/Diamond.h"
#include "framework/core/InGameCurrencyExtension.h"

void DiamondText::Awake() {
    text = GetComponent<engine::ui::Text>();
}

void DiamondText::Start() {
    if (!Diamond::Main) return;
    Diamond::OnChanged(this, [this](int64_t v) { Show(v); });
    Show(Diamond::Main->value());
}

void DiamondText::Show(int64_t balance) {
    if (text) text->text = Velkor::Core::Extensions::InGameCurrencyExtension::ToGroupedNumber(balance);
}
