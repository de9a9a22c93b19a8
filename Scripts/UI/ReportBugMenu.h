#pragma once
// The bug report form: one report per game version, a title and a description, written to the
// online database under "BugReports".
#include "engine/core/World.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/ui/InputField.h"

#include <string>

class ReportBugMenu : public engine::Component {
    ENGINE_TYPE(ReportBugMenu)
public:
    // Characters (not bytes) kept of each text.
    static constexpr std::size_t MaxTitleLength = 100;
    static constexpr std::size_t MaxDescriptionLength = 2000;

    engine::Handle<engine::ui::InputField> TitleInput;
    engine::Handle<engine::ui::InputField> DescriptionInput;

    void Start() override;
    void SubmitReport();

private:
    void send();
    bool sending_ = false;
    engine::DatabaseReference Bugs;
};
