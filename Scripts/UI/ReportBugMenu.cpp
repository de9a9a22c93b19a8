#include "Scripts/UI/ReportBugMenu.h"

#include "Scripts/Data/OtherData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

namespace {
// Cuts to at most `limit` bytes without splitting a UTF-8 character.
std::string capped(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}
std::string textOf(const engine::Handle<engine::ui::InputField>& field) {
    return field ? field->text() : "";
}
} // namespace

void ReportBugMenu::Start() {
    if (auto* db = engine::RealtimeDatabase::Main()) Bugs = db->GetReference("BugReports");
    if (TitleInput) TitleInput->SetCharacterLimit(static_cast<int>(MaxTitleLength));
    if (DescriptionInput) DescriptionInput->SetCharacterLimit(static_cast<int>(MaxDescriptionLength));
}

void ReportBugMenu::SubmitReport() {
    using namespace Velkor::UI;
    if (textOf(TitleInput).empty() || textOf(DescriptionInput).empty()) return;
    auto* other = Instance::Find<Velkor::Data::OtherData>();
    if (other && other->LastReportBugVersion == engine::Application::version()) {
        MenuManager::Popup(
            PopupMenuType::Text, "Gagal",
            "Anda sudah menggunakan kesempatan 1x melapor bug pada versi ini, silahkan melapor di "
            "versi selanjutnya!!");
        return;
    }
    engine::Handle<ReportBugMenu> self(this);
    MenuManager::Popup(
        PopupMenuType::TextButton, "Perhatian!!",
        "Kami membatasi penggunaan fitur ini sebanyak 1 kali di setiap versi. Pastikan kamu "
        "menggunakan kesempatan ini untuk melaporkan bug yang fatal saja. Lapor Bug Sekarang?",
        "", "Lapor", "Batal",
        [self] {
            if (self) self->send();
        },
        [] {});
}

void ReportBugMenu::send() {
    using namespace Velkor::UI;
    const std::string title = capped(textOf(TitleInput), MaxTitleLength);
    const std::string description = capped(textOf(DescriptionInput), MaxDescriptionLength);
    if (title.empty() || description.empty() || sending_) return;
    // Offline the report cannot go: say so and keep the version's chance for later.
    if (!engine::Application::IsOnline() || !engine::RealtimeDatabase::Main()) {
        MenuManager::Popup(PopupMenuType::Text, "Gagal",
                           "Tidak ada koneksi internet. Laporan belum terkirim, silahkan coba lagi nanti.");
        return;
    }
    sending_ = true;
    const std::string child =
        engine::Application::deviceUniqueIdentifier() + std::to_string(engine::Random::Range(0, 99999999));
    // One write of a JSON object: the texts travel as JSON strings, never spliced into other text.
    nlohmann::json report = {{"Title", title}, {"Description", description}};
    engine::Handle<ReportBugMenu> self(this);
    Bugs.Child(child).SetValue(report, [self](bool ok, const std::string& error) {
        if (!self) return;
        self->sending_ = false;
        if (!ok) {
            engine::Log::Warning("A bug report was not sent: " + error);
            MenuManager::Popup(PopupMenuType::Text, "Gagal",
                               "Laporan gagal terkirim, silahkan coba lagi nanti.");
            return;
        }
        // Only a confirmed write spends the version's report.
        if (auto* other = Instance::Find<Velkor::Data::OtherData>()) {
            other->LastReportBugVersion = engine::Application::version();
            other->Save();
        }
        if (self->TitleInput) self->TitleInput->SetText("");
        if (self->DescriptionInput) self->DescriptionInput->SetText("");
    });
}
