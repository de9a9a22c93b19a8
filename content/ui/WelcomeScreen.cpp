/*
 * Builds the greeting window with its text and start button, and the index map of the same tree.
 * The text joins a fixed introduction to a description of the controls chosen by the platform the
 * game runs on. Both the start button and the window work on the WelcomeMenu made first, which is
 * handed over with its menu root at the end.
 */
#include "content/ui/WelcomeScreen.h"

#include "Scripts/UI/WelcomeMenu.h"
#include "content/ui/HudRegions.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

namespace content {

using namespace engine::ui;
using namespace content::widgets;

IndexMap WelcomeScreenIndexMap() {
    IndexMap map{"Welcome", {}};
    map.Add<WelcomeMenu>("", "Welcome")
        .Add<Velkor::UI::Menu>("0", "WelcomeMenu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add<Text>("0/0/2", "Body")
        .Add<Button>("0/0/3", "Start");
    return map;
}

WelcomeMenu* BuildWelcomeScreen(engine::Transform* menus) {
    auto* welcome = AddScreen<WelcomeMenu>(menus, "Welcome");
    engine::Handle<WelcomeMenu> self(welcome);

    RectTransform* menuRoot = CreateNode("WelcomeMenu", welcome);
    menuRoot->Stretch();
    auto* menu = menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>();
    menu->DarkBackground = false; // the map and its scene buttons stay in reach
    // The window's own rect takes the clicks; the rest of the stretched root lets them through.
    Image* window = Window(menuRoot, "Selamat Datang di Lumbo!", {680, 440}, welcome);
    hud::PlaceInWindowRegion(menuRoot, window->rectTransform(), true);
    const std::string intro =
        "Kamu sekarang pemilik kolam pemancingan di desa. Isi kolammu dengan ikan, layani "
        "para pemancing di loket, masak di warung dan kembangkan usahamu.\n\n";
    // The main keys on the desktop; a phone shows its controls on the screen.
    const std::string keys =
        engine::Application::platform() == engine::RuntimePlatform::Android
            ? "Tekan tombol di dekat benda untuk memakainya, dan buka menu di kiri atas layar untuk toko, "
              "misi dan pengaturan."
            : "WASD berjalan, mouse melihat, Spasi melompat, Shift berlari, V mengganti kamera. E memakai "
              "benda di dekatmu. O melepas kursor untuk menekan tombol menu di kiri atas (atau tekan 1 "
              "sampai 9), O lagi menguncinya. Esc menutup layar.";
    // The map expects Title and Close as children 0 and 1 of the window, so Body has to be made
    // before Start for them to land on 2 and 3.
    Text* body = Label("Body", window, intro + keys, 20, {620, 280}, {0, 20});
    body->alignment = TextAnchor::UpperLeft;
    // Centred at -175 and 56 high, the button reaches up to -147, clear of the text box, which
    // ends at -120.
    Button* start = PlainButton("Start", window, "Ayo Mulai", {220, 56}, {0, -175}, Go);
    start->onClick.AddPersistentListener(welcome, [self] {
        // The handle turns a click after the screen's destruction into a no-op.
        if (self) self->Close();
    });

    HandOver(welcome, menuRoot);
    return welcome;
}

} // namespace content
