/*
 * Builds the year-end pass screen: a fixed list of checkpoints with two gifts each, a points bar,
 * and a row of reward slots that scrolls sideways. The checkpoints are stored on the menu first,
 * because both the bar's maximum and the number of slots are taken from that list. The slots are
 * laid out with blank icons, counts and thresholds, and their parent is handed to the menu along
 * with the points text and bar.
 */
#include "content/ui/EndYearPassScreen.h"

#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/ScriptableObjects/GameProduct.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/data/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

#include <string>

namespace content {

using namespace engine::ui;
using namespace content::widgets;
using engine::Color;

namespace {

const Color PremiumGold(0.96f, 0.80f, 0.35f, 1);
const Color FreeBlue(0.62f, 0.78f, 0.92f, 1);
const Color LockShade(0.15f, 0.12f, 0.1f, 0.6f);

// A reward column: its own button, then icon, lock, claim button and count badge.
void column(engine::Component* slot, const char* name, float y, Color color) {
    // `y` is the offset from the slot's centre. Later children draw over earlier ones, so the
    // order matters: the lock's shade covers the icon, while the claim button and the badge stay
    // visible on top of it.
    Image* cell = CreateImage(name, slot, {120, 130}, color);
    cell->rectTransform()->SetAnchoredPosition({0, y});
    auto* own = cell->gameObject()->AddComponent<Button>();
    own->targetGraphic = cell;
    Image* icon = CreateImage("Icon", cell, {84, 84});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->rectTransform()->SetAnchoredPosition({0, 14});
    Image* lock = CreateImage("Lock", cell, {120, 130}, LockShade);
    // Icon, shade and padlock let the pointer through, so a locked reward can still be clicked
    // through the cell's own button.
    lock->raycastTarget = false;
    Image* padlock = CreateImage("Padlock", lock, {44, 44});
    padlock->sprite = "Icon_Lock";
    padlock->raycastTarget = false;
    PlainButton("Claim", cell, "Klaim", {100, 36}, {0, -42}, Go);
    Image* badge = CreateImage("Badge", cell, {52, 30}, Ink);
    badge->raycastTarget = false;
    // The badge sits in the upper right corner: it reaches 30 + 26 = 56 of 60 across and 46 + 15 =
    // 61 of 65 up.
    badge->rectTransform()->SetAnchoredPosition({30, 46});
    Text* count = Label("Count", badge, "", 18, {52, 30}, {0, 0});
    count->color = Color::white();
}

void slot(engine::Component* list, int i) {
    // Alpha 0 makes this image invisible; it serves as the sized parent that the row lays out.
    Image* s = CreateImage("Slot" + std::to_string(i), list, {128, 340}, Color(0.9f, 0.86f, 0.76f, 0));
    s->raycastTarget = false;
    // In a slot of 340, from -170 to 170, the premium cell covers 35 to 165, the free cell -105 to
    // 25 and the threshold -158 to -122, so none of them overlap.
    column(s, "Premium", 100, PremiumGold);
    column(s, "Free", -40, FreeBlue);
    RectTransform* threshold = CreateNode("Threshold", s, {120, 36});
    threshold->SetAnchoredPosition({0, -140});
    Label("Text", threshold, "", 22, {120, 36}, {0, 0});
}

// Of a gift's two pointers, only the one that fits its type is filled: this helper sets the item
// and `product` sets the product.
Gift item(const engine::AssetDatabase& db, const char* key, int count) {
    return {GiftType::InventoryItem, db.Find<InventoryItem>(key), nullptr, count};
}
// Money has no asset, so the amount travels in the count: `money(5000)` is a gift with a count of
// 5000.
Gift money(int amount) {
    return {GiftType::Money, nullptr, nullptr, amount};
}
Gift product(const engine::AssetDatabase& db, const char* key, int count = 1) {
    return {GiftType::Other, nullptr, db.Find<GameProduct>(key), count};
}

} // namespace

// The order of the list is the order of the slots on the screen. Adding an entry adds a slot and
// also lengthens the points bar by 100.
std::vector<PassCheckpoint> PassCheckpoints(const engine::AssetDatabase& db) {
    return {
        {money(5000), item(db, "Pelet", 3)},
        {item(db, "PeletPremium", 2), money(2000)},
        {product(db, "PlayerSkin_Petani"), item(db, "Pelet", 5)},
        {money(15000), item(db, "NasiGoreng", 3)},
        {product(db, "Berlian_5"), money(5000)},
        {item(db, "PeletPremium", 5), item(db, "EsTeh", 4)},
        {product(db, "PlayerSkin_Kebaya"), money(10000)},
        {money(30000), item(db, "PeletPremium", 3)},
        {product(db, "BikeSkin_Bebek"), product(db, "Berlian_5")},
        {money(50000), product(db, "PlayerSkin_Nelayan")},
    };
}

EndYearPassMenu* BuildEndYearPassScreen(engine::Transform* menus, const engine::AssetDatabase& db) {
    auto* pass = AddScreen<EndYearPassMenu>(menus, "EndYearPass");
    // Must come before the bar and the slots, which both read the size of this list.
    pass->Checkpoints = PassCheckpoints(db);
    RectTransform* menuRoot = MenuRoot("EndYearPassMenu", pass);
    Image* window = Window(menuRoot, "Hadiah Akhir Tahun", {900, 640}, pass);

    Label("PointsLabel", window, "Poin Kado", 22, {160, 40}, {-330, 230});
    Text* points = Label("Points", window, "0", 30, {120, 44}, {-200, 230});
    pass->GiftCountText = points;
    Image* track = CreateImage("Progress", window, {420, 24}, Cell);
    track->rectTransform()->SetAnchoredPosition({110, 230});
    auto* bar = track->gameObject()->AddComponent<Slider>();
    // The slider only displays progress; the player can't drag it.
    bar->interactable = false;
    Image* fill = CreateImage("Fill", track, {420, 24}, Go);
    fill->raycastTarget = false;
    // A pivot on the left edge keeps the fill's start in place while it grows to the right, and
    // the zero size delta adds nothing beyond its anchors.
    fill->rectTransform()->SetPivot({0, 0.5f});
    fill->rectTransform()->SetSizeDelta({0, 0});
    bar->fillRect = fill->rectTransform();
    bar->SetMinValue(0);
    // The last checkpoint marks the end of the bar: ten entries give 100 * 9 = 900. The list must
    // not be empty, since the size is unsigned and 0 - 1 would wrap to a huge number.
    bar->SetMaxValue(static_cast<float>(100 * (pass->Checkpoints.size() - 1)));
    pass->GiftCountProgress = bar;
    Button* help = PlainButton("Help", window, "?", {48, 48}, {380, 230}, TabIdle);
    // The handle makes the click do nothing once the screen has been destroyed.
    help->onClick.AddPersistentListener([h = engine::Handle<EndYearPassMenu>(pass)] {
        if (h) h->Help();
    });
    // The row names belong to the window, left of the scroll area that begins at 50 - 370 = -320,
    // so they stay put while the slots move.
    Label("PremiumLabel", window, "Premium", 20, {100, 30}, {-385, 100});
    Label("FreeLabel", window, "Gratis", 20, {100, 30}, {-385, -40});

    Image* scroll = CreateImage("Scroll", window, {740, 380}, Color(0.9f, 0.86f, 0.76f, 1));
    scroll->rectTransform()->SetAnchoredPosition({50, -10});
    // Cuts off the slots that lie outside the scroll area.
    scroll->gameObject()->AddComponent<RectMask2D>();
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->vertical = false;
    RectTransform* list = CreateNode("List", scroll, {740, 360});
    // Anchored and pivoted on the left, the list starts at the first checkpoint and widens only to
    // the right.
    list->SetAnchors({0, 0.5f}, {0, 0.5f});
    list->SetPivot({0, 0.5f});
    list->SetAnchoredPosition({8, 0});
    auto* row = list->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    // The width follows the slots: ten of 128 with nine gaps of 8 make 1352, more than the 740 in
    // view, which is what gives the row something to scroll. The height stays as set.
    fitter->horizontalFit = FitMode::PreferredSize;
    scrollRect->content = list;
    // Child i of the list belongs to checkpoint i.
    for (std::size_t i = 0; i < pass->Checkpoints.size(); ++i)
        slot(list, static_cast<int>(i));
    pass->GiftSlotParent = list->transform();
    HandOver(pass, menuRoot);
    return pass;
}

} // namespace content
