#pragma once
// The ticket booth screen, opened by a booth when the player uses it. Three tabs: the queue
// (an offer made up on the spot for the fisher at the front, and the check-in that lets it in
// for the fee), and the booth's and the gate's skins (storage skin pickers). With a cashier
// hired the queue tab only says that the cashier serves.
//
// Offer panel (QueueInfoMenu): child k / child 1 is the value text of row k: 0 name, 1 job,
// 2 hours, 3 price per hour, 5 total; the check-in button is on it. Status panel
// (QueueNoneMenu): child 0 / child 0 is the status text.
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/UI/StorageSkinPicker.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/MultiPanelMenu.h"

#include <array>
#include <string>
#include <vector>

class Loket;
class Inventory;
namespace Velkor::Gameplay::Missions {
class MissionManager;
}

namespace Rivadan::UI {

class LoketMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(LoketMenu)

public:
    static constexpr std::array<const char*, 13> MaleNames = {"Agus",   "Slamet",  "Iwan", "Jajang", "Yanto",
                                                              "Tatang", "Asep",    "Dodi", "Uus",    "Ceper",
                                                              "Agung",  "Bambang", "Bobi"};
    static constexpr std::array<const char*, 10> MaleJobs = {
        "Pilot", "Satpam", "Dokter", "Pemancing Handal", "Nganggur", "Serabutan",
        "Kasir", "Kuli",   "Supir",  "Pedagang"};
    static constexpr std::array<const char*, 5> FemaleNames = {"Ayu", "Siti", "Sinta", "Yanti", "Riska"};
    static constexpr std::array<const char*, 8> FemaleJobs = {"SPG", "Mahasiswi", "IRT",      "Dokter",
                                                              "ART", "Kasir",     "Pedagang", "Karyawan"};
    static constexpr const char* CashierText = "Lagi Dilayanin Kasir :)";
    static constexpr const char* WalkingText = "Tunggu, Orangnya Masih Dijalan..";
    static constexpr const char* EmptyText = "Tidak Ada Antrean";

    ~LoketMenu() override;

    engine::Handle<engine::GameObject> Menu;
    std::vector<engine::Handle<engine::GameObject>> DisabledMenus;
    engine::Handle<engine::Transform> QueueInfoMenu;
    engine::Handle<engine::Transform> QueueNoneMenu;
    engine::Handle<engine::ui::Button> CheckInBtn;
    StorageSkinPicker<LoketSkinItem> SkinPicker;    // SkinSlotContainer, SkinSlotPrefab, SkinPreviewPanel
    StorageSkinPicker<GateSkinItem> GateSkinPicker; // GateSkinSlotContainer, GateSkinSlotPrefab, ...
    engine::Event<> OnClosed;
    int QueuePrice = 0;

    // The offer on display (empty name while the status panel shows).
    std::string OfferName, OfferJob;
    int OfferHours = 0;

    void Awake() override;
    void Start() override;

    void Show(Loket* loket);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }
    Loket* CurrentLoket() const;
    bool LoketHasCashier() const { return loketHasCashier; }

    void OnQueueUpdate();
    // The check-in button: the fisher at the front is let in and its fee is earned. Does
    // nothing unless an offer is on display.
    void ConfirmQueue();
    void UseCurrentSkin();
    void UseCurrentGateSkin();

private:
    void onPanelOpened(int idx);
    void showStatus(const std::string& text);
    void unlisten();

    engine::Handle<Loket> currentLoket;
    engine::Handle<Inventory> inventory;
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> mission;
    engine::Subscription queueUpdated_;
    bool loketHasCashier = false;
};

} // namespace Rivadan::UI
