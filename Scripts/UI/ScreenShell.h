#pragma once
// What every screen shares when it asks the player to pay: the money check, the shortage popup
// and the top-up that opens the market on its diamonds-to-money tab.
//
// The market is a tabbed screen of its own; it makes itself reachable here with
// RegisterTabScreen<MarketMenu>() (its opener then finds it through Instance by its class name).
// Until a market is registered and alive, TopUp only logs.
#include "framework/instance/Instance.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Rivadan::UI {

class ScreenShell {
public:
    static constexpr int TopUpTab = 3;
    static constexpr const char* MarketName = "MarketMenu";

    // The one way to the top-up: MarketMenu.Show(3) once a market is there, else a log line.
    // True when the market opened.
    static bool TopUp();

    // Lets TopUp (and anyone else by name) open a tabbed screen T that has Show(int).
    template <class T> static void RegisterTabScreen() {
        openers()[T::StaticTypeName()] = [](int tab) {
            T* screen = Instance::Find<T>();
            if (!screen) return false;
            screen->Show(tab);
            return true;
        };
    }
    static void UnregisterTabScreen(const std::string& name) { openers().erase(name); }
    // Opens the registered screen of that class name on a tab; false when none is there.
    static bool ShowTab(const std::string& name, int tab);

    // Money.Main at least price: takes it and answers true. Otherwise changes nothing.
    static bool TryPay(int64_t price);
    // The shortage answer: only "Topup Yuk" and the close control. beforeTopUp runs first (a
    // screen that closes itself before the market opens passes its Close).
    static void ShortagePopup(const std::string& title, const std::string& text,
                              std::function<void()> beforeTopUp = {});

private:
    static std::map<std::string, std::function<bool(int)>>& openers();
};

} // namespace Rivadan::UI
