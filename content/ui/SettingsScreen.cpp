/*
 * Builds the settings screen as a tree of nodes under the menus, and lists as child index paths
 * what sits where in that tree. The builder makes the window, its toolbar and then the panels of
 * rows, storing the controls in the SettingsMenu's fields as it goes. After that a changed control
 * reaches the SettingsMenu's setters through its listener, which holds a handle to the screen and
 * tests it before the call. The map and the builder state the same tree twice, so a node moved in
 * one must move in the other.
 */
#include "content/ui/SettingsScreen.h"

#include "Scripts/UI/CustomToggle.h"
#include "Scripts/UI/SettingsMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

namespace content {

using namespace engine::ui;
using namespace content::widgets;

// Paths count children from the root, which is the empty path: "0/0/5/3/2" is the menu node, the
// window, OtherPanel, its AutoSave row and that row's Value text. A path appears twice where one
// node carries two components, as the switches do with Toggle and CustomToggle.
IndexMap SettingsScreenIndexMap() {
    IndexMap map{"Settings", {}};
    map.Add<SettingsMenu>("", "Settings")
        .Add<Velkor::UI::Menu>("0", "SettingsMenu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add<Button>("0/0/2/0", "Tab0")
        .Add<Button>("0/0/2/2", "Tab2")
        .Add<Slider>("0/0/3/0/1", "Slider")
        .Add<Slider>("0/0/3/1/1", "Slider")
        .Add<Slider>("0/0/4/0/1", "Slider")
        .Add<Slider>("0/0/4/1/1", "Slider")
        .Add<InputField>("0/0/5/0/1", "Input")
        .Add<Toggle>("0/0/5/1/1", "Toggle")
        .Add<CustomToggle>("0/0/5/1/1", "Toggle")
        .Add<Image>("0/0/5/1/1/0", "On")
        .Add<Image>("0/0/5/1/1/1", "Off")
        .Add<Toggle>("0/0/5/2/1", "Toggle")
        .Add<CustomToggle>("0/0/5/2/1", "Toggle")
        .Add<Image>("0/0/5/2/1/0", "On")
        .Add<Image>("0/0/5/2/1/1", "Off")
        .Add<Slider>("0/0/5/3/1", "Slider")
        .Add<Text>("0/0/5/3/2", "Value")
        .Add<Button>("0/0/5/4", "SaveNow")
        .Add<Button>("0/0/5/5", "Login");
    return map;
}

SettingsMenu* BuildSettingsScreen(engine::Transform* menus) {
    auto* settings = AddScreen<SettingsMenu>(menus, "Settings");
    engine::Handle<SettingsMenu> self(settings);

    RectTransform* menuRoot = MenuRoot("SettingsMenu", settings);
    Image* window = Window(menuRoot, "Pengaturan", {880, 600}, settings);
    Tabs(window, settings, {"Suara", "Kamera", "Lainnya"}, 200);

    // The panels land at window children 3, 4 and 5 because the title, close button and toolbar
    // are made first. They are made in the order of the tab labels, since Panels lists them in
    // that order. The false leaves them showing until the loop near the end hides them.
    const PanelMaker panel(window, {840, 420}, {0, -60}, settings, false);
    RectTransform* sound = panel("SoundPanel");
    settings->SoundSlider = SliderRow("SoundVolume", sound, "Suara", 120, 0, 1);
    settings->MusicSlider = SliderRow("MusicVolume", sound, "Musik", 40, 0, 1);
    settings->SoundSlider->onValueChanged.AddPersistentListener(settings, [self](float v) {
        if (self) self->SetSoundVolume(v);
    });
    settings->MusicSlider->onValueChanged.AddPersistentListener(settings, [self](float v) {
        if (self) self->SetMusicVolume(v);
    });

    RectTransform* camera = panel("CameraPanel");
    settings->FPSensSlider = SliderRow("FPSens", camera, "Sensitivitas Orang Pertama", 120, 0.1f, 5);
    settings->TPSensSlider = SliderRow("TPSens", camera, "Sensitivitas Orang Ketiga", 40, 0.1f, 5);
    settings->FPSensSlider->onValueChanged.AddPersistentListener(settings, [self](float v) {
        if (self) self->SetFPSens(v);
    });
    settings->TPSensSlider->onValueChanged.AddPersistentListener(settings, [self](float v) {
        if (self) self->SetTPSens(v);
    });

    RectTransform* other = panel("OtherPanel");
    // Rows in this panel step down by 65: 170, 105, 40, -25. A further row at that step would sit
    // at -90 and crowd the buttons at -120.
    settings->NickNameInput = InputRow("NickName", other, "Nama Panggilan", 170);
    settings->NickNameInput->onEndEdit.AddPersistentListener(settings, [self](const std::string& name) {
        if (self) self->SetPlayerNickname(name);
    });
    settings->RainToggle = SwitchRow("Rain", other, "Hujan", 105);
    settings->RainToggle->onValueChanged.AddPersistentListener(settings, [self](bool on) {
        if (self) self->SetRain(on);
    });
    settings->DailyFireworksToggle = SwitchRow("DailyFireworks", other, "Kembang Api Harian", 40);
    settings->DailyFireworksToggle->onValueChanged.AddPersistentListener(settings, [self](bool on) {
        if (self) self->SetDailyFireworks(on);
    });
    settings->AutoSaveRateSlider = SliderRow("AutoSave", other, "Simpan Otomatis", -25, 1, 300);
    settings->AutoSaveRateSlider->onValueChanged.AddPersistentListener(settings, [self](float v) {
        if (self) self->SetSaveRate(v);
    });
    // The slider is child 1 of its row, so its parent is the row itself; the text added there
    // becomes child 2, the place the index map gives it.
    engine::Component* autoSaveRow = settings->AutoSaveRateSlider->transform()->parent();
    // Right of the track's end, so the handle at 300 leaves all of "300s" in sight.
    Text* value = Label("Value", autoSaveRow, "10s", 22, {70, 40}, {402, 0});
    value->alignment = TextAnchor::MiddleLeft;
    settings->AutoSaveRateText = value;
    Button* save = PlainButton("SaveNow", other, "Simpan Sekarang", {240, 52}, {-140, -120}, Go);
    save->onClick.AddPersistentListener(settings, [self] {
        if (self) self->SaveAllData();
    });
    Button* login = PlainButton("Login", other, "Login Google Play", {240, 52}, {140, -120}, Cell);
    // Ink on the pale button: the factory's white label would not read on it.
    login->transform()->GetChild(0)->GetComponent<Text>()->color = Ink;
    login->onClick.AddPersistentListener(settings, [self] {
        if (self) self->LoginGooglePlay();
    });
    settings->GooglePlayLoginBtn = login->gameObject();
    // Runs after the last panel is made, so that each one listed in Panels starts hidden.
    for (auto& p : settings->Panels)
        p->SetActive(false);

    HandOver(settings, menuRoot);
    return settings;
}

} // namespace content
