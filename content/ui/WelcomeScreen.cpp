#include "content/ui/WelcomeScreen.h"

#include "Scripts/UI/WelcomeMenu.h"
#include "content/ui/ScreenWidgets.h"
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
    Image* window = Window(menuRoot, "Selamat Datang di Lumbo!", {640, 380}, welcome);
    window->rectTransform()->SetAnchoredPosition({0, 60});
    Text* body = Label("Body", window,
                       "Kamu sekarang pemilik kolam pemancingan di desa. Isi kolammu dengan ikan, layani "
                       "para pemancing di loket, masak di warung dan kembangkan usahamu.\n\nTekan E untuk "
                       "memakai benda di dekatmu, dan buka menu di kiri atas layar untuk toko, misi dan "
                       "pengaturan.",
                       22, {580, 220}, {0, 10});
    body->alignment = TextAnchor::UpperLeft;
    Button* start = PlainButton("Start", window, "Ayo Mulai", {220, 56}, {0, -145}, Go);
    start->onClick.AddPersistentListener(welcome, [self] {
        if (self) self->Close();
    });

    HandOver(welcome, menuRoot);
    return welcome;
}

} // namespace content
