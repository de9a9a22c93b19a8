// Every screen of the pond map on each of its tabs, in the states a player meets (a fresh start,
// nothing at all, and a full storage with the largest counts, the highest balances and a
// 20-character nickname, every slider at its end, fry in the tank and a dish cooking), as the window would
// draw it: every drawn node lies inside its window and every window inside the screen, every text fits its
// box in the font the window draws with, and every text stands out from what is drawn behind it.
//
// Contrast: the WCAG ratio of a text's colour (blended by its alpha) against the colour of the
// filled nodes behind its middle (translucent ones blended over the nearest opaque one) must be
// at least 3:1. That is WCAG's floor for large text and for controls; the screens' texts are
// 18 to 32 px at the 1280 × 720 reference, mostly button labels and prices read at a glance,
// and a white label on a white button (1:1) or a yellow one on pale paper (about 1.5:1) fails it.
#include "EveryScreen.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "Scripts/UI/BoatSkinChangeMenu.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/PlayerSkinChangeMenu.h"
#include "Scripts/UI/SettingsMenu.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MultiPanelMenu.h"

#if LUMBO_HAS_WINDOW
#include "engine/window/UiDrawer.h"
#include <SDL_ttf.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using engine::ui::Rect;

namespace {

// Layout wraps and the checks measure by the font the window draws with, as the window's drawer
// has it measure; without the font (or a window build) the toolkit's fixed cell stands in.
class FontMeasure {
public:
    FontMeasure() {
#if LUMBO_HAS_WINDOW
        path_ = UiDrawer::FindFont();
        if (path_.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return;
        started_ = true;
        ui::TextMetrics::SetMeasure([this](std::string_view line, float fontSize, bool bold, bool italic) {
            const int pixels = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 256);
            const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
            TTF_Font*& f = fonts_[{pixels, style}];
            if (!f && (f = TTF_OpenFont(path_.c_str(), pixels))) {
                TTF_SetFontStyle(f, style);
                TTF_SetFontKerning(f, 1);
            }
            int w = 0, h = 0;
            const std::string text(line);
            return f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 ? static_cast<float>(w) : -1.f;
        });
#endif
    }
    ~FontMeasure() {
#if LUMBO_HAS_WINDOW
        if (!started_) return;
        ui::TextMetrics::SetMeasure(nullptr);
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
        TTF_Quit();
#endif
    }
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

private:
#if LUMBO_HAS_WINDOW
    std::string path_;
    bool started_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
#endif
};

double linear(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Color c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}
std::string rgb(Color c) {
    std::ostringstream s;
    s.precision(2);
    s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return s.str();
}

bool inside(const Rect& r, const Rect& outer) {
    return r.xMin() >= outer.xMin() - 0.5f && r.yMin() >= outer.yMin() - 0.5f &&
           r.xMax() <= outer.xMax() + 0.5f && r.yMax() <= outer.yMax() + 0.5f;
}

constexpr double MinContrast = 3.0;

struct ScreensOnPondMap : testing_support::PondMap {
    FontMeasure font; // before the boot, so the first layout wraps by it
    // Each fault with where it was seen: the screen, the state, the tab and the screen size.
    std::map<std::string, std::vector<std::string>> faults;

    void SetUp() override { BootToPondMap(); }
    void TearDown() override {
        Screen::Reset();
        PondMap::TearDown();
    }

    // The drawn parts of the screen under `root`, checked as the window would show them now;
    // returns the number of texts checked.
    int check(const std::string& root, const std::string& where) {
        int texts = 0;
        const std::vector<ui::UiDrawItem> list = d->world().GetSystem<ui::UiSystem>().CollectDrawList();
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        const std::size_t depth = static_cast<std::size_t>(std::count(root.begin(), root.end(), '/')) + 3;
        auto fault = [&](const std::string& path, const std::string& what) {
            faults[root.substr(root.rfind('/') + 1) + ": " + path.substr(root.size() + 1) + " " + what]
                .push_back(where);
        };
        for (std::size_t k = 0; k < list.size(); ++k) {
            const ui::UiDrawItem& item = list[k];
            GameObject* node = item.node.Get();
            if (!node) continue;
            const std::string path = UiDriver::PathOf(node);
            if (path.rfind(root + "/", 0) != 0) continue;
            // The window this node belongs to: the menu node's child above it. The dark
            // background over the rest of the screen is no window.
            std::vector<std::string> parts;
            for (std::size_t at = 0, next; at != std::string::npos;
                 at = next == std::string::npos ? next : next + 1)
                parts.push_back(path.substr(at, (next = path.find('/', at)) - at));
            if (parts.size() <= depth - 1) continue;
            if (parts[depth - 1] == "DarkBG") continue;
            std::string windowPath;
            for (std::size_t i = 0; i < depth; ++i)
                windowPath += (i ? "/" : "") + parts[i];
            Rect r = item.screenRect;
            if (item.clipped) {
                if (!(r.xMin() < item.clip.xMax() && item.clip.xMin() < r.xMax() &&
                      r.yMin() < item.clip.yMax() && item.clip.yMin() < r.yMax()))
                    continue; // scrolled out of its list: not drawn
                r = r.Intersect(item.clip);
            }
            if (r.width <= 0.5f || r.height <= 0.5f) continue;
            const Rect window = ui::RectTransform::Of(ui->Find(windowPath))->screenRect();
            if (windowPath == path) {
                if (!inside(r, screen)) fault(path, "runs off the screen");
            } else if (!inside(r, window)) {
                fault(path, "lies outside its window " + parts[depth - 1]);
            }
            if (item.kind != ui::UiDrawItem::Kind::Text) continue;
            ++texts;
            checkText(list, k, *node, path, windowPath, fault);
        }
        return texts;
    }

    template <class Fault>
    void checkText(const std::vector<ui::UiDrawItem>& list, std::size_t k, GameObject& node,
                   const std::string& path, const std::string& windowPath, Fault&& fault) {
        const ui::UiDrawItem& item = list[k];
        const auto* text = node.GetComponent<ui::Text>();
        if (!text || !item.lines || item.lines->empty()) return;
        const Rect box = text->rectTransform()->rect();
        const float size = static_cast<float>(text->fontSize);
        const float lineH = ui::TextMetrics::LineHeight(size, text->lineSpacing);
        float widest = 0;
        for (const std::string& line : *item.lines)
            widest = std::max(widest, ui::TextMetrics::Width(line, size, text->bold(), text->italic()));
        const std::string quoted = "\"" + text->PlainText() + "\"";
        if (widest > box.width + 0.5f)
            fault(path, quoted + " is " + std::to_string(int(widest)) + " px wide in a box of " +
                            std::to_string(int(box.width)));
        // The window draws a line while three quarters of it fit; the rest are cut off.
        const auto lines = static_cast<float>(item.lines->size());
        if (lines > 1 && std::floor(box.height / lineH + 0.25f) < lines)
            fault(path, quoted + " needs " + std::to_string(int(lines)) + " lines in a box of " +
                            std::to_string(int(box.height)) + " px");
        else if (lines == 1 && lineH > box.height / 0.75f + 0.5f)
            fault(path, quoted + " is taller than its box");
        // A word too long for its line is broken in the middle.
        std::istringstream words(text->PlainText());
        for (std::string word; words >> word;)
            if (ui::TextMetrics::Width(word, size, text->bold(), text->italic()) > box.width + 0.5f) {
                fault(path, quoted + ": the word \"" + word + "\" does not fit its line");
                break;
            }

        // What lies behind the middle of the drawn lines.
        const Rect& r = item.screenRect;
        const float scale = box.height > 0 ? r.height / box.height : 1.f;
        const float inkH = lineH * lines * scale;
        const float alignY = ui::AlignmentOnAxis(item.alignment, 1);
        const float alignX = ui::AlignmentOnAxis(item.alignment, 0);
        const float inkW = widest * scale;
        const Vector2 mid{r.x + (r.width - inkW) * alignX + inkW / 2,
                          r.yMax() - (r.height - inkH) * alignY - inkH / 2};
        // Nothing drawn later covers its lines (a slider's handle over its value), and it lies
        // wholly on each filled node behind it, not across an edge (half on the handle, half on
        // the track). Pictures are left out: a count sits on a picture's clear corner.
        const Rect ink{mid.x - inkW / 2 + 1, mid.y - inkH / 2 + 1, std::max(inkW - 2, 0.f),
                       std::max(inkH - 2, 0.f)};
        auto overlaps = [&](const ui::UiDrawItem& other) {
            Rect o = other.screenRect;
            if (other.clipped) o = o.Intersect(other.clip);
            return o.width > 0 && o.height > 0 && ink.xMin() < o.xMax() && o.xMin() < ink.xMax() &&
                   ink.yMin() < o.yMax() && o.yMin() < ink.yMax();
        };
        for (std::size_t j = 0; j < list.size(); ++j) {
            const ui::UiDrawItem& other = list[j];
            if (j == k || other.kind != ui::UiDrawItem::Kind::Image || other.color.a < 0.5f || !other.node ||
                !other.sprite.empty() || !overlaps(other))
                continue;
            // A panel of its own over the window (a purchase panel over the list) may cover it.
            if (j > k && UiDriver::PathOf(other.node.Get()).rfind(windowPath, 0) == 0) {
                fault(path, quoted + " is covered by " + other.node->name());
                return;
            }
            // What lies behind the window is hidden by it.
            if (!inside(ink, other.screenRect) &&
                UiDriver::PathOf(other.node.Get()).rfind(windowPath, 0) == 0) {
                fault(path, quoted + " lies across the edge of " + other.node->name());
                return;
            }
        }
        std::vector<Color> behind; // topmost first
        bool opaque = false;
        for (std::size_t j = k; j-- > 0 && !opaque;) {
            const ui::UiDrawItem& under = list[j];
            if (under.kind != ui::UiDrawItem::Kind::Image || under.color.a <= 0.f) continue;
            if (!under.screenRect.Contains(mid) || (under.clipped && !under.clip.Contains(mid))) continue;
            if (under.imageType == ui::ImageType::Filled && under.fillAmount < 1.f) continue;
            if (!under.sprite.empty()) {
                // A count in a picture's corner lies on its clear margin, over the cell; a text
                // over the middle of a picture lies on the picture itself.
                const Rect& p = under.screenRect;
                const Rect body{p.x + p.width / 4, p.y + p.height / 4, p.width / 2, p.height / 2};
                if (body.Contains(mid)) {
                    fault(path, quoted + " is drawn over the picture " +
                                    (under.node ? under.node->name() : std::string("?")));
                    return;
                }
                continue;
            }
            behind.push_back(under.color);
            opaque = under.color.a >= 0.99f;
        }
        if (!opaque) {
            fault(path, quoted + " has no filled node behind it");
            return;
        }
        Color back = behind.back();
        for (auto it = behind.rbegin() + 1; it != behind.rend(); ++it)
            back = over(*it, back);
        for (const ui::TextRun& run : text->Runs()) {
            Color c = run.color;
            c.a *= ui::GroupStateOf(&node).alpha;
            if (c.a <= 0.f || run.text.find_first_not_of(" \n") == std::string::npos) continue;
            const double ratio = contrast(over(c, back), back);
            if (ratio < MinContrast) {
                std::ostringstream s;
                s.precision(3);
                s << quoted << " in " << rgb(c) << " on " << rgb(back) << " contrasts " << ratio << ":1";
                fault(path, s.str());
            }
        }
    }

    Velkor::Data::CurrencyData* wallet() { return Instance::Find<Velkor::Data::CurrencyData>(); }
};

} // namespace

TEST_F(ScreensOnPondMap, EveryScreenOnEveryTabFitsItsWindowAndItsTextsFitAndReadInEveryState) {
    World& w = d->world();
    std::vector<testing_support::ScreenToOpen> screens = testing_support::EveryScreen(w);
    // An item that cannot be sold opens its panel over the storage's grid.
    testing_support::AfterOpening(screens, "Storage", [] {
        auto* inv = Instance::Find<Inventory>();
        const auto& items = inv->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Item && !items[i].Item->Sellable) {
                inv->ShowClickedItem(static_cast<int>(i));
                break;
            }
    });
    // A fry in the tank: its panel opens over the tab.
    testing_support::AfterOpening(screens, "FishTankScreen", [&] {
        const std::string fry = "UI/Menus/FishTankScreen/Menu/Window/Panels/FishPanel/SmallFishSlots/Fry0";
        d->Frame();
        if (!ui->IsVisible(fry + "/Icon")) return;
        ASSERT_TRUE(ui->Click(fry));
        d->Frame();
        EXPECT_TRUE(ui->IsVisible("UI/Menus/FishTankScreen/Menu/Window/Panels/FishPanel/FryInfo"));
    });
    ASSERT_FALSE(HasFatalFailure());
    auto* storage = Instance::Find<Inventory>();
    ASSERT_NE(storage, nullptr);
    auto emptyStorage = [&] {
        for (int i = static_cast<int>(storage->Items().size()) - 1; i >= 0; --i)
            if (!storage->Items()[static_cast<std::size_t>(i)].IsEmpty())
                Inventory::Take(i, storage->Items()[static_cast<std::size_t>(i)].Count);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> states = {
        {"a fresh start", [] {}},
        {"nothing at all",
         [&] {
             emptyStorage();
             wallet()->Money = 0;
             wallet()->Diamond = 0;
         }},
        {"everything",
         [&] {
             // Every kind of item at the largest count it stacks to (999 at most), then the rest
             // of the storage filled; the highest balances a save may hold; the longest nickname.
             for (const InventoryItem* item : storage->References)
                 Inventory::Add(item, std::min(999, item->StackLimit()));
             const InventoryItem* most =
                 *std::max_element(storage->References.begin(), storage->References.end(),
                                   [](const InventoryItem* a, const InventoryItem* b) {
                                       return a->StackLimit() < b->StackLimit();
                                   });
             while (static_cast<int>(storage->Items().size()) < Inventory::MAX_SLOT_COUNT &&
                    Inventory::Add(most, std::min(999, most->StackLimit()))) {
             }
             wallet()->Money = 999'999'999'999'999;
             wallet()->Diamond = 999'999'999'999'999;
             // A fry growing in the first tank, a dish cooking at the first stall.
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(w.FindObjectOfType<FishTank>()->FryFromStorage(
                               -1, Inventory::Ref<SmallFishItem>("BibitLele")),
                           StorageMove::Result::Done);
             EXPECT_TRUE(w.FindObjectOfType<Warung>()->TryCook(0));
             auto* settings = Instance::Find<SettingsMenu>();
             settings->SetPlayerNickname("WWWWWWWWWWWWWWWWWWWW");
             settings->AutoSaveRateSlider->SetValue(settings->AutoSaveRateSlider->maxValue());
         }},
    };
    for (const auto& [state, enter] : states) {
        enter();
        d->Frames(2);
        for (const testing_support::ScreenToOpen& s : screens) {
            s.open();
            d->Seconds(1); // opened and its opening played
            const std::string root = "UI/Menus/" + s.name;
            ASSERT_TRUE(ui->Exists(root)) << root;
            auto* tabbed = ui->Find(root)->GetComponent<Velkor::UI::MultiPanelMenu>();
            const int tabs = tabbed ? static_cast<int>(tabbed->ToolbarButtons.size()) : 0;
            for (int tab = -1; tab < tabs; ++tab) {
                std::string where = state;
                if (tab >= 0) {
                    ui::Button* button = tabbed->ToolbarButtons[static_cast<std::size_t>(tab)].Get();
                    ASSERT_NE(button, nullptr);
                    button->Press();
                    d->Seconds(0.5);
                    where += ", tab " + std::to_string(tab);
                }
                for (auto [sw, sh] : {std::pair{1280, 720}, std::pair{800, 600}}) {
                    Screen::SetSize(sw, sh);
                    d->Frame();
                    const std::string at = where + " at " + std::to_string(sw) + " x " + std::to_string(sh);
                    EXPECT_GT(check(root, at), 2) << s.name << " in " << at << ": hardly a text drawn";
                }
                Screen::Reset();
                d->Frame();
            }
            for (const auto& entry : Instance::Find<Velkor::UI::MenuManager>()->Menus)
                if (auto* screen = entry.Get(); screen && screen->Active()) screen->Close();
            d->Frames(2);
        }
    }
    // One line a fault, with the first place it was seen and how many more.
    std::string all;
    for (const auto& [fault, seen] : faults)
        all += fault + " (" + seen.front() +
               (seen.size() > 1 ? " and " + std::to_string(seen.size() - 1) + " more" : "") + ")\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The popups and panels a purchase opens, as a player meets them: the pond shop's currency
// chooser, its confirmation and its answer, the refusal with no money, and the fish shop's
// purchase panel.
TEST_F(ScreensOnPondMap, ThePurchasePopupsFitTheirWindowsAndTheirTextsFitAndRead) {
    ASSERT_FALSE(HasFatalFailure());
    const std::string popups = "UI/Popups";
    auto checkPopup = [&](const std::string& step) {
        d->Seconds(1);
        const std::vector<std::string> open = ui->ChildNames(popups);
        ASSERT_FALSE(open.empty()) << step << ": no popup";
        for (auto [sw, sh] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            Screen::SetSize(sw, sh);
            d->Frame();
            EXPECT_GT(check(popups, step), 1) << step;
        }
        Screen::Reset();
        d->Frame();
    };
    auto pressInPopup = [&](const std::string& button) {
        const std::vector<std::string> open = ui->ChildNames(popups);
        ASSERT_FALSE(open.empty());
        ASSERT_TRUE(ui->Click(popups + "/" + open.back() + "/Window/Buttons/" + button)) << button;
        d->Frame();
    };
    const std::string buy = "UI/Menus/LumboShop/LumboShopMenu/Window/LumboPanel/List/SingleSlot/Buy";
    Instance::Find<LumboShopMenu>()->Show();
    d->Seconds(1);
    ASSERT_TRUE(ui->Click(buy));
    checkPopup("the currency chooser");
    pressInPopup("Button2"); // the money road
    checkPopup("the confirmation");
    pressInPopup("Button1");
    checkPopup("the answer");
    for (const std::string& name : ui->ChildNames(popups))
        if (ui->Exists(popups + "/" + name + "/Window/Close"))
            ui->Click(popups + "/" + name + "/Window/Close");
    d->Seconds(1);

    wallet()->Money = 0;
    wallet()->Diamond = 0;
    ASSERT_TRUE(ui->Click(buy));
    d->Frame();
    pressInPopup("Button2");
    pressInPopup("Button1");
    checkPopup("the refusal");
    for (const std::string& name : ui->ChildNames(popups))
        if (ui->Exists(popups + "/" + name + "/Window/Close"))
            ui->Click(popups + "/" + name + "/Window/Close");
    for (const auto& entry : Instance::Find<Velkor::UI::MenuManager>()->Menus)
        if (auto* screen = entry.Get(); screen && screen->Active()) screen->Close();
    d->Seconds(1);

    Instance::Find<FishShopMenu>()->Show();
    d->Seconds(1);
    ASSERT_TRUE(ui->Click("UI/Menus/FishShop/FishShopMenu/Window/FishPanel/BundleList/BundleSlot/Buy"));
    d->Seconds(1);
    for (auto [sw, sh] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Screen::SetSize(sw, sh);
        d->Frame();
        check("UI/Menus/FishShop", "the purchase panel");
    }

    std::string all;
    for (const auto& [fault, seen] : faults)
        all += fault + " (" + seen.front() + ")\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}
