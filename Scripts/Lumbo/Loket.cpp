#include "Scripts/Lumbo/Loket.h"

#include "engine/core/Log.h"

void Loket::Interact() {
    engine::Log::Info("Loket: the booth was used (its screen is not built yet)");
}
