/*
 * Instantiates the particle burst template under a test canvas and checks the result from its
 * structure up to a running burst. The fixture's constructor builds a new copy for each test and
 * keeps its root and component for the test bodies. The pool tests run once per pool and look at
 * the prepared images, while the others check the wiring, the lookup by framework type and a burst
 * that draws on those images.
 */
#include "content/ui/ParticleBurstTemplate.h"
#include "Scripts/Gameplay/UIParticleBurst.h"
#include "framework/instance/Instance.h"
#include "tests/engine/UiFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;
using Velkor::UI::ParticleBurst;

namespace {

class ParticleBurstTemplateTest : public enginetest::UiTest {
protected:
    ParticleBurstTemplateTest() {
        root = Instantiate(content::ParticleBurstTemplate(), canvas->transform());
        burst = root->GetComponent<ParticleBurst>();
        d.Frame();
    }
    GameObject* root = nullptr;
    ParticleBurst* burst = nullptr;
};

struct PoolCase {
    int index;
    const char* name;
    const char* prefix;
    int size;
};

class ParticleBurstTemplatePools : public ParticleBurstTemplateTest,
                                   public ::testing::WithParamInterface<PoolCase> {};

TEST_P(ParticleBurstTemplatePools, HoldHiddenNamedImagesThatTakeNoClicks) {
    const PoolCase& c = GetParam();
    Transform* pool = root->transform()->GetChild(c.index);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name(), c.name);
    ASSERT_EQ(pool->childCount(), c.size);
    for (int i = 0; i < c.size; ++i) {
        // Children count from 0 but their names from 1, so child 0 of the first pool is Particle1.
        Transform* child = pool->GetChild(i);
        EXPECT_EQ(child->name(), c.prefix + std::to_string(i + 1));
        EXPECT_FALSE(child->gameObject()->activeSelf());
        auto* image = child->GetComponent<ui::Image>();
        ASSERT_NE(image, nullptr);
        // An image that took raycasts would catch clicks meant for the controls beneath it.
        EXPECT_FALSE(image->raycastTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, ParticleBurstTemplatePools,
                         ::testing::Values(PoolCase{0, "Particles", "Particle", content::BurstPoolSize},
                                           PoolCase{1, "FadeParticles", "FadeParticle",
                                                    content::FadePoolSize}));

TEST_F(ParticleBurstTemplateTest, WiresTheComponentToItsPoolsAndIcons) {
    ASSERT_NE(burst, nullptr);
    EXPECT_NE(dynamic_cast<Rivadan::Gameplay::UIParticleBurst*>(burst), nullptr);
    EXPECT_EQ(burst->ParticleParent.Get(), root->transform()->GetChild(0));
    EXPECT_EQ(burst->FadeParticleParent.Get(), root->transform()->GetChild(1));
    EXPECT_EQ(burst->MoneyIcon, "Icon_Money");
    EXPECT_EQ(burst->GoldIcon, "Icon_Diamond");
}

TEST_F(ParticleBurstTemplateTest, IsFoundUnderTheFrameworkNameAndCentresOnTheScreen) {
    // The lookup by the framework type must return the derived component that the template
    // carries.
    EXPECT_EQ(Instance::Get<ParticleBurst>(), burst);
    const Vector3 centre = ParticleBurst::CenterPosition();
    // The centre is half of each side, so 640 and 360 stand for a screen of 1280 by 720.
    EXPECT_NEAR(centre.x, 640.f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.f, 1e-3f);
}

TEST_F(ParticleBurstTemplateTest, TheLargestBurstKeepsEveryIconDistinct) {
    burst->MoneyBar = ImageAt("MoneyBar", canvas, {1100, 680}, {200, 40})->rectTransform();
    burst->ShowMoneyBurst(ParticleBurst::CenterPosition(), 50, 30);
    d.Frames(29);
    // The set drops repeated pointers. Thirty shows with thirty different images mean that no pool
    // image serves two icons at once; a shared one would make the set smaller.
    std::set<Transform*> images;
    for (auto& show : burst->shows())
        images.insert(show.Beam.Get());
    EXPECT_EQ(burst->shows().size(), 30u);
    EXPECT_EQ(images.size(), 30u);
}

} // namespace
