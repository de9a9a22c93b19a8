#pragma once
// The settings screen of a map: volumes, camera sensitivities, the nickname, the rain and
// fireworks switches, the auto-save period, save-now and the cloud login. One per map scene;
// its start step applies the saved volumes and rain, so every map carries it.
#include "engine/core/Event.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/MultiPanelMenu.h"

#include <string>

class AudioManager;
class Rain;
namespace Velkor::Data {
class OtherData;
class UserData;
} // namespace Velkor::Data

class SettingsMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(SettingsMenu)

public:
    // Characters kept of a nickname: it has to fit the dialogue panel's name box.
    static constexpr std::size_t MaxNicknameLength = 20;
    // The auto-save period never drops under this (0 would save and sync every frame).
    static constexpr float MinSaveRate = 1.f;

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::ui::Slider> SoundSlider, MusicSlider;
    engine::Handle<engine::ui::Slider> FPSensSlider, TPSensSlider;
    engine::Handle<engine::ui::InputField> NickNameInput;
    engine::Handle<engine::ui::Toggle> DailyFireworksToggle;
    engine::Handle<engine::ui::Toggle> RainToggle;
    engine::Handle<engine::GameObject> GooglePlayLoginBtn;
    engine::Handle<engine::ui::Slider> AutoSaveRateSlider;
    engine::Handle<engine::ui::Text> AutoSaveRateText;
    // The scene's rain, switched with the rain setting.
    engine::Handle<Rain> RainFX;

    engine::Event<float> OnTPSensChanged;
    engine::Event<float> OnFPSensChanged;

    void Awake() override;
    void Start() override;

    void Show();
    void Show(int panelIdx);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetFPSens(float volume);
    void SetTPSens(float volume);
    void SetPlayerNickname(const std::string& NickName);
    void SetRain(bool isOn);
    void SetDailyFireworks(bool isOn);
    void SetSaveRate(float rate);
    void SaveAllData();
    void LoginGooglePlay();

    // The name to keep for an entry: trimmed, without mark-up or control characters, capped to
    // MaxNicknameLength characters; an entry with nothing left keeps `current`.
    static std::string CleanNickname(const std::string& entered, const std::string& current);

private:
    void bind();
    void saveOther();
    void showSaveRate(float rate);
    Velkor::Data::OtherData* data = nullptr; // owned by the record set for the whole run
    Velkor::Data::UserData* user = nullptr;
    engine::Handle<AudioManager> audioManager;
};
