#include "framework/instance/Instance.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class BaseService : public Component {
    ENGINE_TYPE(BaseService)
};
class GameService : public BaseService {
    ENGINE_TYPE(GameService)
};
} // namespace

TEST(InstanceSet, RegistersUnderTheObjectsOwnClassOrTheNamedOne) {
    HeadlessDriver d;
    auto* go = GameObject::Create("svc");
    BaseService* asBase = go->AddComponent<GameService>();
    Instance::Set(asBase); // the pointer's type is the base: the object's own class counts
    EXPECT_EQ(Instance::Find<GameService>(), asBase);
    auto* other = GameObject::Create("other")->AddComponent<GameService>();
    Instance::Set<BaseService>(other); // named explicitly: under the base's name
    EXPECT_EQ(Instance::Find<BaseService>(), other);
    EXPECT_EQ(Instance::Find<GameService>(), asBase);
    EXPECT_TRUE(Instance::Has(static_cast<const Object*>(asBase)));
}
