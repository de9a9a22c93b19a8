#include "Scripts/UI/ReportBugMenu.h"

#include "Scripts/Data/OtherData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <exception>

namespace {
// The length of the valid UTF-8 character at text[at], or 0 when the bytes there are not one
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t characterAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned min;
    unsigned code;
    if ((lead & 0xE0) == 0xC0)
        length = 2, min = 0x80, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, min = 0x800, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, min = 0x10000, code = lead & 0x07;
    else
        return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Valid UTF-8 of at most `limit` characters: each invalid byte becomes U+FFFD, so the report can
// always be written as JSON.
std::string capped(const std::string& text, std::size_t limit) {
    std::string out;
    out.reserve(std::min(text.size(), limit * 4));
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size() && characters < limit; ++characters) {
        const std::size_t length = characterAt(text, at);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    return out;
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
    auto answered = [self](bool ok, const std::string& error) {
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
    };
    try {
        Bugs.Child(child).SetValue(report, answered);
    } catch (const std::exception& e) {
        // The form must stay usable: a report that cannot even be sent fails like one refused.
        answered(false, e.what());
    }
}
