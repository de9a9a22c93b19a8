/*
 * Carries the player's settings between the stored records and the controls. Start copies the
 * saved values into the controls, the audio and the rain. Afterwards a change enters through a
 * setter, which calls bind, returns if its record is missing, stores the value and passes it on to
 * the audio, the rain, an event or a label. A nickname first goes through CleanNickname, which
 * strips mark-up, filters characters and then caps the length. The cloud login is a chain of
 * popups that ends in auth.
 */
#include "Scripts/UI/SettingsMenu.h"

#include "Scripts/Gameplay/Rain.h"

#include "Scripts/Data/GameInit.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/platform/CloudSave.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/GameData.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

namespace {

// Bytes of the valid UTF-8 character at text[at]; 0 when the bytes there are not one.
std::size_t characterAt(const std::string& text, std::size_t at) {
    // char may be signed, so bytes are compared as unsigned values. The caller must pass a
    // position inside the text.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned min, code;
    if ((lead & 0xE0) == 0xC0)
        length = 2, min = 0x80, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, min = 0x800, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, min = 0x10000, code = lead & 0x07;
    else
        return 0;
    // Checked before the continuation bytes are read, so a character cut off by the end of the
    // text gives 0 instead of a read past it.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // A continuation byte adds its low six bits: C3 A9 starts at 3 and becomes 3 * 64 + 41 =
        // 233.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // A code below min was written in more bytes than it needs: C0 80 decodes to 0, which is under
    // 0x80, and is refused.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    // C1 controls, the line and paragraph separators and the direction overrides are dropped too.
    if (code <= 0x9F || code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
        (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF)
        return 0;
    return length;
}

bool isSpace(char c) {
    return c == ' ';
}

// Drops whole mark-up tags ("<b>", "[wave]", "{name}") and terminal escape sequences, so only
// the plain text between them is left; a lone bracket is dropped on its own later.
std::string withoutMarkup(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '\x1B') {
            std::size_t end = at + 1;
            if (end < text.size() && text[end] == '[') { // CSI: parameters, intermediates, final
                ++end;
                // For ESC [ 3 1 m the digits are taken here and the m as the final byte below. A
                // sequence cut short is dropped as far as it goes.
                while (end < text.size() && text[end] >= 0x20 && text[end] <= 0x3F)
                    ++end;
                if (end < text.size() && text[end] >= 0x40 && text[end] <= 0x7E) ++end;
            } else if (end < text.size() && text[end] == ']') { // OSC: up to BEL or ESC '\'
                while (end < text.size() && text[end] != '\x07' && text[end] != '\x1B')
                    ++end;
                if (end < text.size()) end += text[end] == '\x07' ? 1 : 2;
            } else if (end < text.size()) {
                ++end;
            }
            // An OSC whose closing ESC is the last byte counts two bytes for it and lands one past
            // the end, so the position is pulled back.
            at = std::min(end, text.size());
            continue;
        }
        const char close = c == '<' ? '>' : c == '[' ? ']' : c == '{' ? '}' : '\0';
        if (close) {
            // Finds the closer or another opener, whichever comes first. In "a<b<c>d" the first <
            // meets a second one and stays as plain text while <c> goes, giving "a<bd". The braces
            // build a string of two characters; parentheses would mean a repeat count.
            const std::size_t end = text.find_first_of(std::string{c, close}, at + 1);
            if (end != std::string::npos && text[end] == close) {
                at = end + 1;
                continue;
            }
        }
        out += c;
        ++at;
    }
    return out;
}

} // namespace

std::string SettingsMenu::CleanNickname(const std::string& raw, const std::string& current) {
    // Mark-up has to go first: the loop below drops ESC and the brackets, and without them the
    // inside of a tag or sequence would pass as part of the name.
    const std::string entered = withoutMarkup(raw);
    std::string kept;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < entered.size();) {
        const auto c = static_cast<unsigned char>(entered[at]);
        if (c < 0x80) {
            ++at;
            // Control characters go; tabs and line breaks become spaces (then trimmed/merged).
            if (c == '\t' || c == '\n' || c == '\r') {
                // A break at the start or after a space adds nothing, and a space after it is
                // skipped below, so "a", tab, space, "b" comes out as "a b".
                if (!kept.empty() && kept.back() != ' ') kept += ' ', ++characters;
                continue;
            }
            if (c < 0x20 || c == 0x7F) continue;
            // The dialogue's and the text renderer's mark-up characters.
            if (c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}') continue;
            if (c == ' ' && (kept.empty() || kept.back() == ' ')) continue;
            kept += static_cast<char>(c);
            ++characters;
            continue;
        }
        const std::size_t length = characterAt(entered, at);
        // A refused character is skipped one byte at a time, because its remaining bytes are then
        // stray continuation bytes and are refused in turn. U+202E (E2 80 AE) is gone after three
        // rounds.
        if (length == 0) {
            ++at;
            continue;
        }
        kept.append(entered, at, length);
        at += length;
        ++characters;
    }
    while (!kept.empty() && isSpace(kept.back()))
        kept.pop_back();
    // Cap by characters, then trim what the cut left at the end.
    std::string out;
    characters = 0;
    for (std::size_t at = 0; at < kept.size() && characters < MaxNicknameLength; ++characters) {
        // kept holds what already passed the checks above, so the length is at least 1 here and
        // the cut falls between characters, not inside one.
        const std::size_t length = static_cast<unsigned char>(kept[at]) < 0x80 ? 1 : characterAt(kept, at);
        out.append(kept, at, length);
        at += length;
    }
    // Nineteen letters, a space and another word are cut to 20 characters ending in the space; it
    // goes here and 19 remain.
    while (!out.empty() && isSpace(out.back()))
        out.pop_back();
    return out.empty() ? current : out;
}

void SettingsMenu::Awake() {
    Instance::Set<SettingsMenu>(this);
}

// Looks up what is still unset, so the setters can call it first and a record that was not there
// earlier gets another chance.
void SettingsMenu::bind() {
    if (!data) data = Instance::Find<Velkor::Data::OtherData>();
    if (!user) user = Instance::Find<Velkor::Data::UserData>();
    if (!audioManager) audioManager = Instance::Find<AudioManager>();
}

void SettingsMenu::Start() {
    bind();
    if (!data || !user) {
        engine::Log::Error(
            "SettingsMenu: the settings records are missing; the controls keep their defaults");
        return;
    }
    // Stored values go in through the WithoutNotify calls, since loading them is not a change by
    // the player that needs saving again.
    if (SoundSlider) SoundSlider->SetValueWithoutNotify(data->SoundVolume);
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(data->MusicVolume);
    if (audioManager) {
        audioManager->SetMusicVolume(data->MusicVolume);
        audioManager->SetSoundVolume(data->SoundVolume);
    }
    if (AutoSaveRateSlider) AutoSaveRateSlider->SetValueWithoutNotify(data->DataSaveTime);
    showSaveRate(data->DataSaveTime);
    if (FPSensSlider) FPSensSlider->SetValueWithoutNotify(data->FPCamSens);
    if (TPSensSlider) TPSensSlider->SetValueWithoutNotify(data->TPCamSens);
    if (NickNameInput) {
        // The field takes 60 characters for a name of 20: "<b>Name</b>" needs 11 to keep 4.
        NickNameInput->SetCharacterLimit(static_cast<int>(MaxNicknameLength) *
                                         3); // room for what cleaning drops
        NickNameInput->SetTextWithoutNotify(user->PlayerName);
    }
    if (RainToggle) RainToggle->SetIsOnWithoutNotify(data->Rain);
    // With the rain saved as off the effect is left as the scene has it.
    if (RainFX && data->Rain) {
        RainFX->gameObject()->SetActive(true);
        RainFX->CheckTurnOn();
    }
    if (DailyFireworksToggle) DailyFireworksToggle->SetIsOnWithoutNotify(data->DailyFireworks);
}

void SettingsMenu::Show() {
    Open();
    InitToolbar({});
    OpenPanel(0);
    if (GooglePlayLoginBtn) {
        // Having no cloud object counts as not signed in.
        auto* cloud = engine::CloudSave::Main();
        const bool signedIn = cloud && cloud->IsAuthenticated();
        GooglePlayLoginBtn->SetActive(!signedIn || !engine::Application::IsMobile());
    }
}

void SettingsMenu::Show(int panelIdx) {
    // This selects panel 0 first; the wanted panel replaces it below. An index outside Panels,
    // such as -1, falls back to 0.
    Show();
    if (panelIdx < 0 || panelIdx >= static_cast<int>(Panels.size())) panelIdx = 0;
    OpenPanel(panelIdx);
}

void SettingsMenu::Close() {
    MenuController::Close();
}

void SettingsMenu::saveOther() {
    if (data) data->Save();
}

void SettingsMenu::SetSoundVolume(float volume) {
    bind();
    // Without the record the volume is not passed to the audio either, so what is heard does not
    // drift from what is stored.
    if (!data) return;
    data->SoundVolume = volume;
    saveOther();
    if (audioManager) audioManager->SetSoundVolume(volume);
    char line[64];
    // A very large value is cut to the buffer, with its terminator, instead of running over it.
    std::snprintf(line, sizeof line, "Settings: sound volume %.2f", volume);
    engine::Transcript::Write(line);
}

void SettingsMenu::SetMusicVolume(float volume) {
    bind();
    if (!data) return;
    data->MusicVolume = volume;
    saveOther();
    if (audioManager) audioManager->SetMusicVolume(volume);
    char line[64];
    std::snprintf(line, sizeof line, "Settings: music volume %.2f", volume);
    engine::Transcript::Write(line);
}

void SettingsMenu::SetFPSens(float volume) {
    bind();
    if (!data) return;
    data->FPCamSens = volume;
    // Saved before the event, so a listener that reads the record finds the new value.
    saveOther();
    OnFPSensChanged.Invoke(volume);
}

void SettingsMenu::SetTPSens(float volume) {
    bind();
    if (!data) return;
    data->TPCamSens = volume;
    saveOther();
    OnTPSensChanged.Invoke(volume);
}

void SettingsMenu::SetPlayerNickname(const std::string& NickName) {
    bind();
    if (!user) return;
    // The present name is the fallback: entering "<b></b>" leaves nothing, and the old name
    // returns to the field.
    const std::string name = CleanNickname(NickName, user->PlayerName);
    // The field shows what was kept, not what was typed.
    if (NickNameInput && NickNameInput->text() != name) NickNameInput->SetTextWithoutNotify(name);
    user->PlayerName = name;
    user->Save();
    engine::Transcript::Write("Settings: nickname \"" + name + "\"");
}

void SettingsMenu::SetRain(bool isOn) {
    bind();
    if (!data) return;
    if (isOn) {
        if (RainFX) {
            RainFX->gameObject()->SetActive(true);
            RainFX->TurnOn();
        }
        // Stored even in a scene without a rain effect, so the choice still counts on a map that
        // has one.
        data->Rain = true;
    } else {
        // Cleared first, so the rain hidden below carries nothing to the next map.
        data->Rain = false;
        if (RainFX) {
            RainFX->gameObject()->SetActive(false);
            RainFX->TurnOff();
        }
    }
    saveOther();
    engine::Transcript::Write(std::string("Settings: rain ") + (isOn ? "on" : "off"));
}

void SettingsMenu::SetDailyFireworks(bool isOn) {
    bind();
    if (!data) return;
    data->DailyFireworks = isOn;
    saveOther();
    engine::Transcript::Write(std::string("Settings: daily fireworks ") + (isOn ? "on" : "off"));
}

void SettingsMenu::showSaveRate(float rate) {
    // The label drops the fraction, so a rate of 12.7 reads "12s" while the record keeps 12.7.
    if (AutoSaveRateText)
        AutoSaveRateText->text = std::to_string(static_cast<long long>(std::floor(rate))) + "s";
}

void SettingsMenu::SetSaveRate(float rate) {
    bind();
    if (!data) return;
    // NaN compares false with everything, so the range test alone would let it through. NaN,
    // infinity and 0.4 all become 1.
    if (!std::isfinite(rate) || rate < MinSaveRate) rate = MinSaveRate;
    data->DataSaveTime = rate;
    showSaveRate(rate);
    char line[64];
    std::snprintf(line, sizeof line, "Settings: auto-save period %.1f s", rate);
    engine::Transcript::Write(line);
}

void SettingsMenu::SaveAllData() {
    Velkor::Data::GameData::SaveAll();
    engine::Transcript::Write("Settings: saved all records");
    if (engine::Application::IsOnline())
        MenuManager::Popup(PopupMenuType::Text, "Menyimpan Data",
                           "Data Berhasil Disimpan, Tunggu 5-10 Detik Agar Data Berhasil Diupload Ke Google "
                           "Play.");
    else
        MenuManager::Popup(PopupMenuType::Text, "Gagal",
                           "Gagal Menyimpan Data, Pastikan Kamu Terhubung Ke Internet.");
}

namespace {
// Last step of both login branches: true asks GameInit for the cloud data, false for the data on
// the device.
void auth(bool useCloud) {
    if (auto* init = Instance::Find<GameInit>())
        init->ManualAuth(useCloud);
    else
        engine::Log::Error("SettingsMenu: no GameInit to sign in with");
    engine::Transcript::Write(std::string("Settings: cloud login, ") +
                              (useCloud ? "cloud data" : "device data"));
}
} // namespace

// The popups are built from the last to the first, as each needs the next as its callback. The
// player meets them in the order login, choice of data, confirmation, auth.
void SettingsMenu::LoginGooglePlay() {
    auto local = [] {
        MenuManager::Popup(
            PopupMenuType::TextButton, "Data Lokal",
            "Gunakan Data Lokal Dan Simpan Data Lokal ke Google Play?", "", "Ya", "Batal",
            [] { auth(false); }, [] {});
    };
    auto cloud = [] {
        MenuManager::Popup(
            PopupMenuType::TextButton, "Data Google",
            "Gunakan Data Google Play? Ini Akan Menghapus Data Lokal Kamu!", "", "Ya", "Batal",
            [] { auth(true); }, [] {});
    };
    // local and cloud are captured by copy, because the answer can come after this function has
    // returned.
    auto choose = [local, cloud] {
        // Here the second button is a real choice, not a cancel: it leads to the cloud
        // confirmation, where "Batal" still backs out without signing in.
        MenuManager::Popup(PopupMenuType::TextButton, "Pilih Data",
                           "Data google play kamu mungkin data lama, data mana yang ingin kamu gunakan?", "",
                           "Data Lokal", "Data Google", local, cloud);
    };
    MenuManager::Popup(PopupMenuType::TextButton, "Login", "Login Ke Google Play Games?", "", "Login",
                       "Batal", choose, [] {});
}
