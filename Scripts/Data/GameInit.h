#pragma once
// The boot object: wires the save framework to the game, builds the eight records, signs in to
// the cloud save, loads the records from the cloud or the device, tells the splash when it may
// leave, saves every record periodically and when it goes, and signs in by hand on request.
#include "Scripts/Data/GooglePlayData.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/DeveloperTools.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "engine/core/World.h"
#include "engine/platform/CloudSave.h"
#include "engine/ui/Text.h"
#include "framework/data/GameData.h"

#include <string>

class GameInit : public engine::Component {
    ENGINE_TYPE(GameInit)
public:
    bool DontDestroy = false;
    Velkor::Data::GameData* Data = nullptr;
    engine::Handle<Velkor::Data::UserData> userData;
    engine::Handle<Velkor::Data::OtherData> otherData;
    float SaveTime = 100;
    engine::Handle<DeveloperTools> DevTools;
    engine::Handle<SplashScreenUI> SplashScreen;
    engine::Handle<GooglePlayData> GPGData;
    bool GameStartInitialized = false;
    engine::Handle<engine::ui::Text> LogText;
    std::string targetLogText;
    bool sendLog = false;
    bool DataInitialized = false;
    bool DataLoaded = false;
    bool useGoogleData = true;

    // The eight records in their fixed order, as the main record set.
    static Velkor::Data::GameData* NewData();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSignInResult(engine::SignInStatus status);
    void ManualAuth(bool useGooglePlayData);
    void manualAuth();
    void GameStartInit();
    // Hands UserData's name to the scene's dialogue panel; each map's start step calls it.
    void ShareUserName();
    engine::Routine IOnNoGPGData(bool failed);
    engine::Routine IWaitForManualAuth();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);

    // The load status text, by the first-run flag of the loaded settings.
    std::string LoadStatusText() const;

private:
    void showLog(const std::string& text);
    void finishLoading();
    void showConnectFailedPopup(std::function<void()> goOn);
    void showManualAuthFailedPopup();
    void dropStalePondMapState();
    bool isRegistered() const;
    bool duplicate_ = false;
    // The re-login's "Data Google": the cloud copies win the next load, whatever the play times.
    bool reloginTakesCloud_ = false;
};

// Each map's start step: runs the game start of the boot object once per run.
class GameInit2 : public engine::Component {
    ENGINE_TYPE(GameInit2)
public:
    void Start() override;
};
