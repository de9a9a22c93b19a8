/*
 * Builds the screen with the emote, bug report, update note and developer log tabs, along with the
 * slot templates for the last two. BuildOtherScreen makes the OtherMenu, then the window and tabs,
 * then one panel for each tab in the same order, and gives each panel's component the nodes it
 * works on. Button listeners hold engine handles rather than bare pointers and test them before
 * calling. The index maps repeat the trees by child index, so nodes must be created in the order
 * the maps list them.
 */
#include "content/ui/OtherScreen.h"

#include "Scripts/UI/EmoteUI.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/ReportBugMenu.h"
#include "Scripts/UI/UpdateLogMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

namespace content {

using namespace engine::ui;
using namespace content::widgets;
using engine::Color;

namespace {

// Slot and text widths belong together with the padding in column(): 800 less 20 on the left and
// 20 on the right leaves 760 for the text.
constexpr float SlotWidth = 800;
constexpr float TextWidth = 760;

// The height of 30 is just a starting value: in the slots below, the layout group sets each text's
// height.
Text* columnText(const char* name, engine::Component* parent, int size) {
    Text* t = Label(name, parent, "", size, {TextWidth, 30}, {0, 0});
    t->alignment = TextAnchor::UpperLeft;
    return t;
}

// Stacks the children from top to bottom and takes control of their heights, so a wrapped text
// pushes down what follows it. The padding is left, right, top, bottom.
VerticalLayoutGroup* column(engine::GameObject* g) {
    auto* group = g->AddComponent<VerticalLayoutGroup>();
    group->padding = {20, 20, 12, 12};
    group->spacing = 6;
    group->childControlHeight = true;
    return group;
}

} // namespace

// The order of the calls is the order of the rows on screen and also the child index used in
// VersionSlotIndexMap, so a new row in the middle shifts the indexes after it.
engine::Template VersionSlotTemplate() {
    return {"VersionSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("VersionSlot", parent, {SlotWidth, 120}, Cell);
                cell->raycastTarget = false;
                column(cell->gameObject());
                auto* fitter = cell->gameObject()->AddComponent<ContentSizeFitter>();
                fitter->verticalFit = FitMode::PreferredSize;
                fitter->SetEnabled(false); // on once the slot is filled
                columnText("Version", cell, 28)->fontStyle = FontStyle::Bold;
                columnText("FeaturesTitle", cell, 22)->fontStyle = FontStyle::Bold;
                columnText("Features", cell, 20);
                Image* divider = CreateImage("Divider", cell, {TextWidth, 2}, TabIdle);
                divider->raycastTarget = false;
                // The group sets child heights from their preferred heights, so the line has to
                // state its own 2 units.
                divider->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 2;
                columnText("FixesTitle", cell, 22)->fontStyle = FontStyle::Bold;
                columnText("Fixes", cell, 20);
                return cell->gameObject();
            }};
}

// The empty path is the slot's root. The fitter is listed there because it starts disabled and has
// to be reached once the texts are in.
IndexMap VersionSlotIndexMap() {
    IndexMap map{"VersionSlot", {}};
    map.Add<ContentSizeFitter>("", "VersionSlot")
        .Add<Text>("0", "Version")
        .Add<Text>("1", "FeaturesTitle")
        .Add<Text>("2", "Features")
        .Add<Image>("3", "Divider")
        .Add<Text>("4", "FixesTitle")
        .Add<Text>("5", "Fixes");
    return map;
}

// Holds the same log text in two forms, a one-line Short and a wrapped Full, with the whole cell
// as a button. Both are children of one layout group, so the slot's height follows whichever is
// active.
engine::Template LogSlotTemplate() {
    return {"LogSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("LogSlot", parent, {SlotWidth, 48}, Paper);
                auto* button = cell->gameObject()->AddComponent<Button>();
                button->targetGraphic = cell;
                column(cell->gameObject());
                cell->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
                Image* marker = CreateImage("Marker", cell, {8, 30}, CloseRed);
                marker->raycastTarget = false;
                // Without this the marker would take a row of its own in the column and push the
                // text down. It still counts as child 0, so Short is child 1 and Full child 2.
                marker->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
                marker->rectTransform()->SetAnchors({0, 1}, {0, 1}); // beside the first line
                marker->rectTransform()->SetAnchoredPosition({8, -24});
                Text* shortText = columnText("Short", cell, 20);
                auto* oneLine = shortText->gameObject()->AddComponent<LayoutElement>();
                // Fixes the row at the height of one line at size 20, the size the text is made
                // with; the two numbers must change together.
                oneLine->preferredHeight = engine::ui::TextMetrics::LineHeight(20);
                oneLine->priority = 2; // over the text's own wrapped height
                // Cuts off the lines that do not fit in that single row instead of drawing them
                // over what lies below.
                shortText->verticalOverflow = VerticalWrapMode::Truncate;
                // An inactive child is left out of the layout, so the slot starts at the height of
                // the short text.
                columnText("Full", cell, 20)->gameObject()->SetActive(false);
                return cell->gameObject();
            }};
}

// The root appears twice because both its Button and its ContentSizeFitter are needed.
IndexMap LogSlotIndexMap() {
    IndexMap map{"LogSlot", {}};
    map.Add<Button>("", "LogSlot")
        .Add<ContentSizeFitter>("", "LogSlot")
        .Add<Image>("0", "Marker")
        .Add<Text>("1", "Short")
        .Add<Text>("2", "Full");
    return map;
}

// Each path walks down from the screen's root. "0/0/3/0/1/1" is the menu, the window, EmotePanel,
// Active, the Emotes row and then its second button, Dance. Entries without a type name a plain
// node. Names may repeat, such as List and Input, since the path tells them apart.
IndexMap OtherScreenIndexMap() {
    IndexMap map{"Other", {}};
    map.Add<OtherMenu>("", "Other")
        .Add<Velkor::UI::Menu>("0", "OtherMenu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add<Button>("0/0/2/0", "Tab0")
        .Add<Button>("0/0/2/3", "Tab3")
        .Add<EmoteUI>("0/0/3", "EmotePanel")
        .Add("0/0/3/0", "Active")
        .Add<Button>("0/0/3/0/1/0", "Wave")
        .Add<Button>("0/0/3/0/1/1", "Dance")
        .Add("0/0/3/1", "Inactive")
        .Add<ReportBugMenu>("0/0/4", "BugPanel")
        .Add<InputField>("0/0/4/1/1", "Input")
        .Add<InputField>("0/0/4/2/1", "Input")
        .Add<Button>("0/0/4/3", "Submit")
        .Add<UpdateLogMenu>("0/0/5", "UpdatePanel")
        .Add<VerticalLayoutGroup>("0/0/5/0/0", "List")
        .Add<VerticalLayoutGroup>("0/0/6/0/0", "List")
        .Add<Button>("0/0/6/1", "DevSettings");
    return map;
}

// Creates the toolbar before the panels, which makes the panels children 3 to 6 of the window as
// the index map expects. The panel order also has to match the tab labels.
OtherMenu* BuildOtherScreen(engine::Transform* menus, const engine::AssetDatabase& db) {
    auto* other = AddScreen<OtherMenu>(menus, "Other");
    // Kept for the developer button's listener, which may be called long after this function has
    // returned.
    engine::Handle<OtherMenu> self(other);
    other->ErrorLogSlot = LogSlotTemplate();

    RectTransform* menuRoot = MenuRoot("OtherMenu", other);
    Image* window = Window(menuRoot, "Lainnya", {880, 620}, other);
    Tabs(window, other, {"Emote", "Lapor Bug", "Update", "Developer"}, 220);

    const PanelMaker panel(window, {840, 460}, {0, -60}, other, false);

    // 0: the emotes, offered in the third-person view only.
    RectTransform* emotes = panel("EmotePanel");
    auto* emoteUi = emotes->gameObject()->AddComponent<EmoteUI>();
    emoteUi->Menu = other;
    engine::Handle<EmoteUI> emoteHandle(emoteUi);
    RectTransform* active = CreateNode("Active", emotes, {840, 460});
    Label("Hint", active, "Pilih emote untuk dimainkan oleh karaktermu.", 22, {760, 40}, {0, 160})
        ->alignment = TextAnchor::MiddleCenter;
    RectTransform* row = CreateNode("Emotes", active, {760, 120});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = TextAnchor::MiddleCenter;
    struct Emote {
        const char* name;
        const char* label;
        int idx;
    };
    // Order matters here: Wave becomes child 0 and Dance child 1 of the row.
    for (const Emote& e : {Emote{"Wave", "Lambai", WaveEmote}, Emote{"Dance", "Joget", DanceEmote}}) {
        Button* b = PlainButton(e.name, row, e.label, {200, 96}, {0, 0}, Go);
        // The index is copied into the listener because e is gone after the loop. Pressing Joget
        // therefore calls SetEmote with DanceEmote, which is 1.
        b->onClick.AddPersistentListener(emoteUi, [emoteHandle, idx = e.idx] {
            if (emoteHandle) emoteHandle->SetEmote(idx);
        });
    }
    RectTransform* inactive = CreateNode("Inactive", emotes, {840, 460});
    Label("Hint", inactive, "Emote hanya bisa dimainkan dengan kamera orang ketiga.", 22, {700, 120}, {0, 40})
        ->alignment = TextAnchor::MiddleCenter;
    // Two full-size nodes share the same place in the panel, the buttons and the note that
    // explains why there are none, so EmoteUI gets both to switch between.
    emoteUi->ActiveUI = active->gameObject();
    emoteUi->InactiveUI = inactive->gameObject();

    // 1: the bug report form.
    RectTransform* bugs = panel("BugPanel");
    auto* report = bugs->gameObject()->AddComponent<ReportBugMenu>();
    Label("Hint", bugs, "Temukan bug? Ceritakan kepada kami (1 laporan setiap versi).", 22, {760, 40},
          {0, 170})
        ->alignment = TextAnchor::MiddleCenter;
    // The rows sit 70 units apart, at y 90 and 20. Each one's input field is kept by the report
    // component, whose SubmitReport the button calls.
    report->TitleInput = InputRow("BugTitle", bugs, "Judul", 90);
    report->DescriptionInput = InputRow("BugDescription", bugs, "Deskripsi", 20);
    engine::Handle<ReportBugMenu> reportHandle(report);
    PlainButton("Submit", bugs, "Kirim Laporan", {240, 56}, {0, -80}, Go)
        ->onClick.AddPersistentListener(report, [reportHandle] {
            if (reportHandle) reportHandle->SubmitReport();
        });
    // The version is read once, when the screen is built.
    Label("Version", bugs, "Versi " + engine::Application::version(), 20, {400, 30}, {0, -190})->alignment =
        TextAnchor::MiddleCenter;

    // 2: the update notes.
    RectTransform* updates = panel("UpdatePanel");
    auto* notes = updates->gameObject()->AddComponent<UpdateLogMenu>();
    notes->VersionList = ScrollList("Scroll", updates, {840, 460}, {0, 0})->transform();
    notes->VersionSlot = VersionSlotTemplate();
    // The notes are picked from the database at build time, so assets added to it later do not
    // show up here.
    notes->UpdateLogs = UpdateLogMenu::Usable(db);

    // 3: the developer's log list.
    RectTransform* dev = panel("DevPanel");
    // The list is 390 high and raised by 35, so it runs from the panel's top at 230 down to -160.
    // The button below spans -174 to -226, which leaves a gap of 14 between them.
    other->ErrorLogList = ScrollList("Scroll", dev, {840, 390}, {0, 35}, 6)->transform();
    PlainButton("DevSettings", dev, "Pengaturan Developer", {300, 52}, {0, -200}, Cell)
        ->onClick.AddPersistentListener(other, [self] {
            if (self) self->DevSettings();
        });

    // The panels start hidden, so none shows before a tab is chosen.
    for (auto& p : other->Panels)
        p->SetActive(false);
    HandOver(other, menuRoot);
    return other;
}

} // namespace content
