/*
 * Lets a replay script fill in text fields and move sliders found by path in the world. Both
 * commands write their transcript line before any check, so failed attempts are recorded as well.
 * A missing object and an object of the wrong kind get different messages.
 */
#include "ShopCommands.h"

#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <cstdlib>

namespace app {

void RegisterShopCommands(SimScript& script, engine::World& world) {
    // The lambdas copy this pointer, so the world must outlive the script's command table.
    engine::World* w = &world;
    script.Register("type", "PATH TEXT", [w](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("type " + args[0] + " \"" + args[1] + "\"");
        engine::GameObject* target = w->Find(args[0]);
        auto* field = target ? target->GetComponent<engine::ui::InputField>() : nullptr;
        if (!field || !field->IsInteractable()) {
            error = target ? "'" + args[0] + "' is not a text field that takes typing"
                           : "no object '" + args[0] + "'";
            return false;
        }
        // The field is activated before typing and released afterwards. Clearing it in between
        // makes the new text replace the old instead of joining it.
        field->ActivateInputField();
        field->SetText("");
        field->Type(args[1]);
        field->DeactivateInputField();
        return true;
    });
    script.Register("slide", "PATH VALUE", [w](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("slide " + args[0] + " " + args[1]);
        engine::GameObject* target = w->Find(args[0]);
        auto* slider = target ? target->GetComponent<engine::ui::Slider>() : nullptr;
        char* end = nullptr;
        const float value = std::strtof(args[1].c_str(), &end);
        // Trailing text such as "5x" is refused, and so are "nan", "inf" and values too large for
        // a float, which strtof returns as infinity. A bad number is reported before a missing
        // slider.
        if (!end || *end != '\0' || !std::isfinite(value)) {
            error = "'" + args[1] + "' is not a number";
            return false;
        }
        if (!slider || !slider->IsInteractable()) {
            error = target ? "'" + args[0] + "' is not a slider that can be moved"
                           : "no object '" + args[0] + "'";
            return false;
        }
        slider->SetValue(value);
        return true;
    });
}

} // namespace app
