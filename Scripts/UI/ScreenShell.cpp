/*
 * Keeps a table from screen names to functions that open a tab, so one screen can open another
 * without including it. ShortagePopup's confirm button runs the caller's step and then TopUp,
 * which looks the market up through ShowTab.
 */
#include "Scripts/UI/ScreenShell.h"
#include "Scripts/UI/ShopPurse.h"

#include "Scripts/InGameCurrency/Money.h"
#include "engine/core/Log.h"
#include "framework/ui/MenuManager.h"

namespace Rivadan::UI {

std::map<std::string, std::function<bool(int)>>& ScreenShell::openers() {
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed map.
    static std::map<std::string, std::function<bool(int)>> map;
    return map;
}

bool ScreenShell::ShowTab(const std::string& name, int tab) {
    auto it = openers().find(name);
    return it != openers().end() && it->second && it->second(tab);
}

bool ScreenShell::TopUp() {
    if (ShowTab(MarketName, TopUpTab)) return true;
    engine::Log::Info("Topup: no market in this scene yet; tab " + std::to_string(TopUpTab) + " not opened");
    return false;
}

bool ScreenShell::TryPay(int64_t price) {
    // A price above the 32-bit range is taken in parts, never truncated.
    return ShopPurse::Pay<Money>(price);
}

void ScreenShell::ShortagePopup(const std::string& title, const std::string& text,
                                std::function<void()> beforeTopUp) {
    Velkor::UI::MenuManager::Popup(Velkor::UI::PopupMenuType::TextButton, title, text, "", "Topup Yuk",
                                   "Batal",
                                   [beforeTopUp] {
                                       // Calling an empty std::function throws, and empty is the
                                       // default argument.
                                       if (beforeTopUp) beforeTopUp();
                                       TopUp();
                                   },
                                   {});
}

} // namespace Rivadan::UI
