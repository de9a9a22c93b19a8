#include "Scripts/Data/GameInit.h"

#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Data/MissionProgressRules.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/PondMapMessages.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/ads/AdmobManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/data/MissionData.h"
#include "framework/dialogue/DialogueCondition.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace Velkor::Data;

namespace {
std::unique_ptr<GameData>& recordSet() {
    static std::unique_ptr<GameData> set;
    return set;
}

// The ad test devices of this build.
std::vector<std::string> adTestDevices() {
    return {"lumbo-test-device-1", "lumbo-test-device-2", "lumbo-test-device-3", "lumbo-test-device-4",
            "lumbo-test-device-5", "lumbo-test-device-6", "lumbo-test-device-7"};
}
} // namespace

GameData* GameInit::NewData() {
    auto fresh = std::make_unique<GameData>(
        true, std::make_unique<LumboData>(), std::make_unique<FishTankData>(),
        std::make_unique<InventoryData>(), std::make_unique<CurrencyData>(), std::make_unique<MissionData>(),
        std::make_unique<UserData>(), std::make_unique<EndYearPassData>(), std::make_unique<OtherData>());
    GameData* set = fresh.get();
    // Whatever holds the old set moves to the new one before the old one is freed.
    const bool replacing = recordSet() != nullptr;
    if (auto* init = Instance::Find<GameInit>()) {
        init->Data = set;
        init->otherData = &set->GetData<OtherData>();
        init->userData = &set->GetData<UserData>();
        if (init->DevTools) init->DevTools->Init(init->otherData.Get());
    }
    if (auto* bridge = Instance::Find<GooglePlayData>()) bridge->Rebind(set);
    recordSet() = std::move(fresh);
    if (replacing) {
        Money::Init();
        Diamond::Init();
    }
    return set;
}

bool GameInit::isRegistered() const {
    return Instance::Find<GameInit>() == this;
}

void GameInit::Awake() {
    // The boot scene loaded again: the first boot object stays and takes this scene's status line.
    if (auto* first = Instance::Find<GameInit>(); first && first != this) {
        duplicate_ = true;
        if (LogText) first->LogText = LogText;
        if (GPGData) engine::Destroy(GPGData->gameObject());
        engine::Destroy(gameObject());
        return;
    }
    if (GPGData) Instance::Set(GPGData.Get());
    Instance::Set(this);
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());

    GameData::Encoder = Encoder::Json();
    GameData::SaveMethod = SaveMethod::Prefs(engine::PrefStore::Main());
    Data = NewData();
    Money::Init();
    Diamond::Init();
    // Mission rewards and the rules that count what was reached before a mission began.
    Velkor::Gameplay::Missions::MissionManager::AddMoney = [](int amount) {
        if (Money::Main && amount > 0) *Money::Main + amount;
    };
    MissionProgressRules::Install();

    otherData = Instance::Get<OtherData>();
    userData = Instance::Get<UserData>();
    if (DevTools) DevTools->Init(otherData.Get());

    Velkor::Sauce::AdmobManager::TestIds = adTestDevices;
    Velkor::UI::Menu::PlayAnimationAction = [](engine::Transform* t) {
        engine::TweenAnimation::RestartAll(t);
    };
    Velkor::UI::GameNotif::PlaySound = [](const std::string& sound) { AudioManager::Play(sound); };
    if (auto* user = userData.Get())
        user->OnPlayerNameChanged.Add(this, [](const std::string& name) {
            using Velkor::Gameplay::Dialogue::DialogueManager;
            if (auto* dialogue = Instance::Find<DialogueManager>()) dialogue->PlayerName = name;
        });

    using Velkor::Core::Extensions::InGameCurrencyExtension;
    InGameCurrencyExtension::SetMoneyIdentifier("VK");
    InGameCurrencyExtension::SetMoneyIdentifierPosition(false);
    InGameCurrencyExtension::SetNumberNameIdentifier("k", "jt", "M");
}

void GameInit::Start() {
    if (!isRegistered()) return;
    auto* cloud = engine::CloudSave::Main();
    if (!cloud) return; // no cloud service here: nothing starts a load
    if (auto* db = engine::RealtimeDatabase::Main()) db->SetPersistenceEnabled(false);
    if (auto* push = engine::PushMessaging::Main()) {
        push->TokenReceived.Add(this, [this](const std::string& t) { OnTokenReceived(t); });
        push->MessageReceived.Add(this, [this](const std::string& f) { OnMessageReceived(f); });
    }
    cloud->Activate(true);
    engine::Handle<GameInit> self(this);
    cloud->SignInSilently([self](engine::SignInStatus s) {
        if (self) self->OnSignInResult(s);
    });
}

void GameInit::OnTokenReceived(const std::string&) {
    engine::Log::Info("Received Registration Token: ");
}
void GameInit::OnMessageReceived(const std::string& from) {
    engine::Log::Info("Received a new message from: " + from);
}

std::string GameInit::LoadStatusText() const {
    return otherData && otherData->FirstOpen ? "Membuat Data Baru . . ." : "Memuat Data Lokal . . .";
}

void GameInit::showLog(const std::string& text) {
    targetLogText = text;
    sendLog = true;
}

void GameInit::finishLoading() {
    DataLoaded = true;
    showLog(LoadStatusText());
    Data->SaveAllData();
    if (SplashScreen) {
        SplashScreen->ProceedNextScene = true;
        SplashScreen->TargetProgress = 1;
    }
}

void GameInit::OnSignInResult(engine::SignInStatus status) {
    if (status == engine::SignInStatus::Success) engine::Log::Info("Logged In!");
    if (DataInitialized) return;
    engine::Log::Info("Loading Data");
    engine::Handle<GameInit> self(this);
    if (GPGData)
        GPGData->Init(Data, [self](const std::string& text) {
            if (self) self->showLog(text);
        });
    if (engine::CloudSave::Main() && GPGData) {
        if (useGoogleData) {
            GPGData->PreferCloudCopies(reloginTakesCloud_);
            GPGData->LoadData(
                [self](bool all) {
                    if (!self) return;
                    if (all) {
                        self->dropStalePondMapState();
                        self->DataLoaded = true;
                        if (self->SplashScreen) self->SplashScreen->ProceedNextScene = true;
                    } else {
                        self->StartCoroutine(self->IOnNoGPGData(false));
                    }
                },
                [self] {
                    if (self) self->StartCoroutine(self->IOnNoGPGData(true));
                },
                [self](float p) {
                    if (self && self->SplashScreen) self->SplashScreen->TargetProgress = p;
                });
        } else {
            Data->LoadAllData();
            finishLoading();
        }
        useGoogleData = true;
        reloginTakesCloud_ = false;
    } else {
        StartCoroutine(IOnNoGPGData(false));
    }
    DataInitialized = true;
    if (otherData) SaveTime = otherData->DataSaveTime;
}

engine::Routine GameInit::IOnNoGPGData(bool failed) {
    // Records just read from the cloud stay as read; only the others come from the device.
    const auto fromCloud = GPGData ? GPGData->LoadedFromCloud() : std::set<std::string>{};
    for (auto& record : Data->Datas())
        if (!fromCloud.count(record->Key())) record->Load();
    if (!fromCloud.empty()) dropStalePondMapState();
    auto goOn = std::make_shared<bool>(!failed);
    if (failed) showConnectFailedPopup([goOn] { *goOn = true; });
    auto ready = [goOn] { return *goOn; };
    if (!*goOn) co_yield engine::WaitUntil(ready);
    co_yield engine::WaitForSeconds{2};
    finishLoading();
}

void GameInit::Update() {
    if (DataLoaded && Data) Data->AddPlayTime(engine::Time::unscaledDeltaTime());
    if (DataLoaded) {
        SaveTime -= engine::Time::deltaTime();
        if (SaveTime <= 0) {
            GameData::SaveAll();
            SaveTime = otherData ? otherData->DataSaveTime : 10.f;
        }
    }
    if (sendLog) {
        if (LogText) LogText->text = targetLogText;
        engine::Transcript::Write("splash-status " + targetLogText);
        targetLogText.clear();
        sendLog = false;
    }
}

void GameInit::OnDestroy() {
    // Every record is saved when the boot object goes, whether or not the cloud bridge was set up.
    if (duplicate_ || !Data) return;
    Data->SaveAllData();
    // The cloud writes those saves started answer on later frames, which will not come.
    if (auto* cloud = engine::CloudSave::Main()) cloud->Flush();
}

// What the pond map left in memory describes the records as they were before the cloud copies
// replaced them (fishers on seats, cooks on stalls): it goes with them.
void GameInit::dropStalePondMapState() {
    auto* messages = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>();
    if (!messages) return;
    if (const int n = PondMapMessages::Clear(*messages))
        engine::Log::Info("GameInit: the records came from the cloud; " + std::to_string(n) +
                          " message(s) of the pond map's old state dropped");
}

void GameInit::ManualAuth(bool useGooglePlayData) {
    useGoogleData = useGooglePlayData;
    auto* cloud = engine::CloudSave::Main();
    if (cloud && cloud->IsAuthenticated()) return;
    reloginTakesCloud_ = useGooglePlayData;
    // Until the records are read again nothing is saved, so a quit during the new sign-in cannot
    // write a half-loaded set over the player's data (every change was saved when it was made).
    if (Data)
        for (auto& record : Data->Datas())
            record->ForgetLoaded();
    DataInitialized = false;
    DataLoaded = false;
    engine::SceneManager::LoadScene(0);
    StartCoroutine(IWaitForManualAuth());
}

engine::Routine GameInit::IWaitForManualAuth() {
    co_yield engine::WaitForFrames{5};
    SplashScreen = world().FindObjectOfType<SplashScreenUI>();
    manualAuth();
}

void GameInit::manualAuth() {
    auto* cloud = engine::CloudSave::Main();
    if (!cloud) return;
    engine::Handle<GameInit> self(this);
    cloud->SignInManually([self](engine::SignInStatus s) {
        if (!self) return;
        if (s == engine::SignInStatus::Success) {
            engine::Log::Info("SUCCESFULLY LOGGED IN!!");
            self->OnSignInResult(s);
        } else {
            self->showManualAuthFailedPopup();
        }
    });
}

void GameInit::GameStartInit() {
    if (GameStartInitialized || !isRegistered()) return;
    // The hooks look the storage up at each call, so every map's conditions count that map's
    // storage, never the first scene's long gone one.
    using Velkor::Gameplay::Dialogue::DialogueCondition;
    DialogueCondition::GetItemCountID = [](const std::string& key) {
        auto* storage = Instance::Find<Inventory>();
        // The condition counts in int; a larger total still reads as "at least" any number.
        return storage ? static_cast<int>(std::min<int64_t>(storage->GetItemCountID(key), INT32_MAX)) : 0;
    };
    DialogueCondition::HasItemID = [](const std::string& key) {
        auto* storage = Instance::Find<Inventory>();
        return storage && storage->HasItemID(key);
    };
    ShareUserName();
    GameStartInitialized = true;
}

// Every map start, not only the first: the player's name reaches this scene's dialogue panel
// even when the user record has not been saved since the last scene.
void GameInit::ShareUserName() {
    using Velkor::Gameplay::Dialogue::DialogueManager;
    auto* dialogue = Instance::Find<DialogueManager>();
    if (auto* user = userData.Get(); dialogue && user) dialogue->PlayerName = user->PlayerName;
}

void GameInit::showConnectFailedPopup(std::function<void()> goOn) {
    using namespace Velkor::UI;
    // Only the confirm button shows (no cancel action); it and the close control both go on.
    MenuManager::Popup(
        PopupMenuType::TextButton, "Gagal Terhubung",
        "Gagal menghubungkan ke google play, data kamu berpotensi hilang, harap login ulang di menu "
        "pengaturan dan pastikan koneksi internet kamu lancar",
        "", "Oke", "Batal", goOn, nullptr, goOn, true, true, true);
}

void GameInit::showManualAuthFailedPopup() {
    using namespace Velkor::UI;
    engine::Handle<GameInit> self(this);
    auto retry = [self] {
        if (self) self->manualAuth();
    };
    // Giving up goes back to the map with the records as they are in memory. Closing the popup
    // gives up too, so the splash can never hang.
    auto giveUp = [self] {
        if (!self) return;
        self->DataLoaded = true;
        if (self->SplashScreen) {
            self->SplashScreen->TargetProgress = 1;
            self->SplashScreen->ProceedNextScene = true;
        }
    };
    MenuManager::Popup(PopupMenuType::TextButton, "Gagal", "Gagal terhubung ke google play games", "",
                       "Ulangi", "Batal", retry, giveUp, giveUp, true, true, true);
}

void GameInit2::Start() {
    if (auto* init = Instance::Find<GameInit>()) {
        init->GameStartInit();
        init->ShareUserName();
    }
}
