/*
 * Adds up frame time and, once CheckRate is reached, tests the connection and warns if it is down.
 */
#include "Scripts/UI/OfflinePopup.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "framework/ui/MenuManager.h"

void OfflinePopup::Update() {
    checkTime += engine::Time::deltaTime();
    if (checkTime < CheckRate) return;
    if (!engine::Application::IsOnline())
        Velkor::UI::MenuManager::Popup(
            Velkor::UI::PopupMenuType::TextButton, "Peringatan",
            "Kamu Tidak Terhubung Ke Internet, Data Kamu Berpotensi Hilang.", "", "Abaikan", "Batal", [] {},
            {}, {}, true, true, false);
    // Starts over after online checks too, so the next one is a full CheckRate away.
    checkTime = 0.f;
}
