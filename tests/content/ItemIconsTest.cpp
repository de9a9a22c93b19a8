#include "content/art/ItemIcons.h"
#include "content/art/IconCanvas.h"

#include "PondMapFixture.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/LumboMenu.h"
#include "content/data/Catalogue.h"
#include "content/ui/ParticleBurstTemplate.h"
#include "engine/render/Png.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

using namespace content::art;

namespace {

float alphaSum(const engine::Image& img) {
    float sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            sum += img.At(x, y).a / 255.f;
    return sum;
}

// Every string under a key that names an icon, anywhere in a data file.
void collectIcons(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key().find("Icon") != std::string::npos && it.value().is_string())
                out.insert(it.value().get<std::string>());
            collectIcons(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j)
            collectIcons(v, out);
    }
}

} // namespace

// Coverage is the shape's area to within a pixel's worth along its edge, and the edge is soft.
TEST(IconCanvas, FillsShapesWithTheirAreaAndSoftEdges) {
    struct Case {
        const char* what;
        Shape shape;
        float area;
    };
    const Case cases[] = {
        {"circle", Circle({32, 32}, 10.3f), 3.14159265f * 10.3f * 10.3f},
        {"ellipse turned", Ellipse({30, 34}, {14, 6}, 30), 3.14159265f * 14 * 6},
        {"square", Box({10.25f, 10.25f}, {30.75f, 20.75f}), 20.5f * 10.5f},
        {"rounded", Box({8, 8}, {40, 24}, 6), 32 * 16 - (4 - 3.14159265f) * 36},
        {"concave arrow", Polygon({{10, 10}, {50, 30}, {10, 50}, {25, 30}}), 0.5f * 40 * 40 - 0.5f * 40 * 15},
        {"stroke", Stroke({{10, 32}, {50, 32}}, 4), 40 * 4 + 3.14159265f * 4},
        {"ring", Circle({32, 32}, 12).Without(Circle({32, 32}, 6)), 3.14159265f * (144 - 36)},
        {"half", Circle({32, 32}, 12).Within(Box({0, 0}, {64, 32})), 3.14159265f * 72},
    };
    for (const Case& c : cases) {
        IconCanvas canvas(64);
        canvas.Fill(c.shape, Color(1, 0, 0, 1));
        engine::Image img = canvas.ToImage();
        EXPECT_NEAR(alphaSum(img), c.area, c.area * 0.02f + 2.f) << c.what;
        int partial = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                auto a = img.At(x, y).a;
                if (a > 0 && a < 255) ++partial;
            }
        EXPECT_GT(partial, 8) << c.what << ": hard edges";
    }
}

// Paint goes over what is there by its alpha, a rim sits outside the fill, and a gradient runs
// from the shape's top to its bottom.
TEST(IconCanvas, CompositesRimsAndGradients) {
    IconCanvas canvas(64);
    canvas.Fill(Box({0, 0}, {64, 64}), Color(0, 0, 1, 1));
    canvas.Fill(Box({0, 0}, {32, 64}), Color(1, 0, 0, 0.5f));
    canvas.Fill(Box({40, 10}, {60, 50}), Paint(Color(1, 1, 1, 1), Color(0, 0, 0, 1)), 3, Color(0, 1, 0, 1));
    engine::Image img = canvas.ToImage();
    EXPECT_EQ(img.At(10, 30), (engine::Rgba8{128, 0, 128, 255}));
    EXPECT_EQ(img.At(50, 8), (engine::Rgba8{0, 255, 0, 255})) << "the rim outside the box";
    EXPECT_GT(img.At(50, 11).r, 230) << "top of the gradient";
    EXPECT_LT(img.At(50, 48).r, 25) << "bottom of the gradient";

    IconCanvas empty(16);
    engine::Image none = empty.ToImage();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(none.At(x, y).a, 0);
}

// Every icon name a data asset, a screen or a popup uses has a picture of its own once the
// game's scenes are registered: the slots never show the placeholder.
struct ItemIconsOnTheMap : testing_support::PondMap {
    void SetUp() override {
        engine::TextureLibrary::Clear();
        BootToPondMap();
    }
};

TEST_F(ItemIconsOnTheMap, EveryNameTheGameUsesHasAPicture) {
    ASSERT_FALSE(HasFatalFailure());
    std::set<std::string> used;
    for (const auto& file : std::filesystem::directory_iterator(content::DataDir())) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        collectIcons(nlohmann::json::parse(in, nullptr, false), used);
    }
    EXPECT_GT(used.size(), 50u);
    auto& world = d->world();
    for (auto* image : world.FindObjectsOfType<engine::ui::Image>(true))
        if (image->sprite.rfind("Icon_", 0) == 0 || image->sprite.rfind("icon-", 0) == 0)
            used.insert(image->sprite);
    for (auto* menu : world.FindObjectsOfType<Rivadan::UI::LumboMenu>(true))
        used.insert(menu->LockIcon);
    for (auto* m : world.FindObjectsOfType<Rivadan::Interaction::InteractionManager>(true))
        for (const std::string* icon :
             {&m->InteractObjectIcon, &m->InteractDialogueIcon, &m->InteractEnterRoomIcon,
              &m->InteractSleepIcon, &m->InteractPickupIcon, &m->InteractSkinIcon})
            used.insert(*icon);
    for (auto* unlock : world.FindObjectsOfType<FishTankUnlock>(true))
        used.insert(unlock->TankIcon);
    for (auto* shop : world.FindObjectsOfType<FishShopMenu>(true))
        for (const auto& food : shop->Foods)
            used.insert(food.Icon);
    // The coin and gem that fly into the counters, and the market's price tags.
    used.insert(content::MoneyIconSprite);
    used.insert(content::GoldIconSprite);
    for (const char* screen : {"Icon_Money", "Icon_Lock", "Icon_Terpal", "Icon_Pelet", "icon-interact"})
        EXPECT_TRUE(used.count(screen)) << screen << " is no longer used by the map: drop its picture";
    for (const std::string& name : used) {
        const engine::Image* pic = engine::TextureLibrary::Find(name);
        ASSERT_NE(pic, nullptr) << name << " has no picture";
        EXPECT_EQ(pic->width, ItemIconSize) << name;
    }
}

// Each picture is its own: no two names share one, each covers a fair part of its square and
// leaves the corners transparent for the slot behind it.
TEST(ItemIcons, PicturesDifferAndLeaveTheBackgroundClear) {
    const auto& names = ItemIconNames();
    std::vector<engine::Image> pics;
    for (const std::string& name : names) {
        pics.push_back(DrawItemIcon(name));
        const engine::Image& p = pics.back();
        ASSERT_EQ(p.width, ItemIconSize) << name;
        const float cover = alphaSum(p) / (ItemIconSize * ItemIconSize);
        EXPECT_GT(cover, 0.15f) << name << " is hardly there";
        EXPECT_LT(cover, 0.85f) << name << " fills its square";
        const int e = ItemIconSize - 1;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{e, 0}, std::pair{0, e}, std::pair{e, e}})
            EXPECT_EQ(p.At(x, y).a, 0) << name << " corner " << x << "," << y;
    }
    if (const char* dir = std::getenv("LUMBO_ICON_SHEET")) {
        // A contact sheet for looking at the pictures: LUMBO_ICON_SHEET=/tmp ctest -R ItemIcons
        const int cols = 10, rows = static_cast<int>((pics.size() + cols - 1) / cols),
                  cell = ItemIconSize + 8;
        engine::Image sheet(cols * cell, rows * cell, {206, 196, 170, 255});
        for (size_t i = 0; i < pics.size(); ++i)
            for (int y = 0; y < ItemIconSize; ++y)
                for (int x = 0; x < ItemIconSize; ++x) {
                    auto s = pics[i].At(x, y);
                    int sx = static_cast<int>(i % cols) * cell + 4 + x,
                        sy = static_cast<int>(i / cols) * cell + 4 + y;
                    auto b = sheet.At(sx, sy);
                    auto mix = [&](uint8_t f, uint8_t g) {
                        return static_cast<uint8_t>((f * s.a + g * (255 - s.a)) / 255);
                    };
                    sheet.Set(sx, sy, {mix(s.r, b.r), mix(s.g, b.g), mix(s.b, b.b), 255});
                }
        engine::WritePngFile(std::string(dir) + "/item-icons.png", sheet);
    }
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j) {
            // Mean difference per pixel of colour weighted by alpha: a recolour or a new shape counts.
            double diff = 0;
            const auto& a = pics[i].rgba;
            const auto& b = pics[j].rgba;
            for (size_t k = 0; k < a.size(); k += 4)
                for (int ch = 0; ch < 4; ++ch)
                    diff += std::abs(int(a[k + ch]) * (ch == 3 ? 1 : a[k + 3]) / (ch == 3 ? 1 : 255) -
                                     int(b[k + ch]) * (ch == 3 ? 1 : b[k + 3]) / (ch == 3 ? 1 : 255));
            EXPECT_GT(diff / (a.size() / 4), 4.0) << names[i] << " looks like " << names[j];
        }
    EXPECT_TRUE(DrawItemIcon("Icon_NoSuchThing").empty());
}

// The worker's pictures are the ones drawn here; registering again costs nothing while they are
// there, and brings them back after the library was cleared.
TEST(ItemIcons, RegisterTakesTheWorkersPicturesAndOnlyWhatIsMissing) {
    engine::TextureLibrary::Clear();
    PrepareItemIcons();
    PrepareItemIcons(); // one worker at a time
    RegisterItemIcons();
    for (const std::string& name : ItemIconNames()) {
        const engine::Image* pic = engine::TextureLibrary::Find(name);
        ASSERT_NE(pic, nullptr) << name;
        if (name == "Icon_IkanKoi") {
            EXPECT_EQ(pic->rgba, DrawItemIcon(name).rgba);
        }
    }
    const uint64_t after = engine::TextureLibrary::revision();
    PrepareItemIcons();
    RegisterItemIcons();
    EXPECT_EQ(engine::TextureLibrary::revision(), after);
    engine::TextureLibrary::Clear();
    RegisterItemIcons();
    EXPECT_NE(engine::TextureLibrary::Find("Icon_IkanLele"), nullptr);
}
