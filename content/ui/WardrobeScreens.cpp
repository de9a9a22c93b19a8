/*
 * Builds the three skin-changing screens through one shared template, so they differ in menu
 * class, node names and title, and the bike's also receives its MotorBike. A build makes the
 * screen, a menu root and a window, fills the window with a skin picker, binds that picker to the
 * screen and hands the screen over. The picker's slots come from WardrobeSkinSlotTemplate, whose
 * size has to agree with the grid cell set here.
 */
#include "content/ui/WardrobeScreens.h"

#include "Scripts/Controller/Rideable/MotorBike.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "Scripts/UI/BoatSkinChangeMenu.h"
#include "Scripts/UI/PlayerSkinChangeMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace content {

using namespace engine::ui;

namespace {

template <class Screen>
Screen* wardrobe(engine::Transform* menus, const char* name, const char* menuName, const std::string& title) {
    auto* screen = widgets::AddScreen<Screen>(menus, name);
    RectTransform* menuRoot = widgets::MenuRoot(menuName, screen);
    Image* window = widgets::Window(menuRoot, title, {860, 560}, screen);
    widgets::SkinPickerLook look;
    look.grid = {460, 400};
    look.gridAt = {-170, -30};
    look.cell = {104, 104};
    // Four cells of 104 take 416 of the grid's 460 width, leaving 44 for gaps.
    look.columns = 4;
    look.preview = {300, 400};
    look.previewAt = {240, -30};
    look.nameWidth = 280;
    widgets::SkinPickerParts parts = widgets::SkinPickerPanel(window, "Slots", "Preview", look, screen,
                                                              [h = engine::Handle<Screen>(screen)] {
                                                                  // The callback holds a handle instead of the raw
                                                                  // pointer, so a click after the screen is gone does
                                                                  // nothing.
                                                                  if (h) h->UseCurrentSkin();
                                                              });
    parts.use->GetComponent<Image>()->color = widgets::Go;
    widgets::Bind(*screen, parts, WardrobeSkinSlotTemplate());
    widgets::HandOver(screen, menuRoot);
    return screen;
}

} // namespace

engine::Template WardrobeSkinSlotTemplate() {
    return {"WardrobeSkinSlot", [](engine::Transform* parent) {
                return widgets::IconCell("SkinSlot", parent, {104, 104}, widgets::Cell)->gameObject();
            }};
}

PlayerSkinChangeMenu* BuildPlayerSkinChangeScreen(engine::Transform* menus) {
    return wardrobe<PlayerSkinChangeMenu>(menus, "OutfitWardrobe", "PlayerSkinChangeMenu", "Lemari Baju");
}

BikeSkinChangeMenu* BuildBikeSkinChangeScreen(engine::Transform* menus, MotorBike* bike) {
    auto* screen = wardrobe<BikeSkinChangeMenu>(menus, "BikeWardrobe", "BikeSkinChangeMenu", "Ganti Motor");
    // Assigned after the shared builder has returned, so nothing that runs during the build can
    // rely on it.
    screen->Bike = bike;
    return screen;
}

BoatSkinChangeMenu* BuildBoatSkinChangeScreen(engine::Transform* menus) {
    return wardrobe<BoatSkinChangeMenu>(menus, "BoatWardrobe", "BoatSkinChangeMenu", "Ganti Perahu");
}

} // namespace content
