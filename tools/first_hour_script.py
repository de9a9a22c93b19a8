#!/usr/bin/env python3
"""Writes tests/app/scripts/first_hour.txt: a new player's first hour on the pond grounds.

The player buys fry and pellets in the fish shop through its buttons, raises them in the first
tank, stocks the pond, lets the fishers in at the booth, serves the hungry ones, follows the main
missions and claims their rewards. Run it again after changing the rhythm below.
"""
import sys

SHOP = "UI/Menus/FishShop/FishShopMenu/"
PANEL = SHOP + "FishPurchasePanel/Body/Area/"


def first_hour(END=3600.0):
    """The first hour's script lines up to END, sorted by time (the header first)."""
    lines = [
        "# A new player's first hour, written by tools/first_hour_script.py (edit that, not this).",
        "# The map is up at about 10.3 s; the welcome and the update notes are closed first.",
        "10.8 click UI/Menus/Welcome/WelcomeMenu/Window/Start",
        "10.9 click UI/Menus/Other/OtherMenu/Window/Close",
    ]

    def at(t, text):
        lines.append(f"{t:.1f} {text}")

    def buy_fry_and_pellets(t, fry=5, pellet_packs=3):
        """The fish shop: `fry` catfish fry, then `pellet_packs` packs of ten pellets."""
        at(t, "click UI/Menus/SceneButtons/FishShopButton")
        at(t + 0.1, "click " + SHOP + "Window/FishPanel/BundleList/BundleSlot/Buy")
        for i in range(fry - 1):
            at(t + 0.2, "click " + PANEL + "CountRow/Plus")
        at(t + 0.3, "click " + PANEL + "Buttons/MoneyButton")
        at(t + 0.4, "press Beli")
        at(t + 0.5, "press Close")
        at(t + 0.6, "click " + SHOP + "Window/Toolbar/Tab1")
        for i in range(pellet_packs):
            at(t + 0.7 + 0.3 * i, "click " + SHOP + "Window/FoodPanel/FoodSlots/FoodSlot/Buy")
            at(t + 0.8 + 0.3 * i, "press Beli")
            at(t + 0.9 + 0.3 * i, "press Close")
        at(t + 1.8, "click " + SHOP + "Window/Close")

    def fill_tank(t, tank=0, fry=5, pellets=30):
        for i in range(fry):  # a tank still full of unsold fish keeps the rest in storage
            at(t, f"?tank-add {tank} BibitLele")
        at(t + 0.1, f"?tank-feed {tank} {pellets}")

    # A hungry fisher's dish is cooked at the stall, collected when ready and served.
    t = 30.0
    while t < END:
        at(t, "?warung-cook 0 wished")
        at(t + 0.5, "?warung-collect 0 ready")
        at(t + 1.0, "?fisher-serve any")
        t += 5.0

    # The player stands at the booth and lets in whoever waits there.
    t = 13.0
    while t < END:
        at(t, "?loket-checkin 0 1")
        t += 5.0
    # The missions are claimed as they finish: the player looks now and then.
    MAIN = ["Main_LayaniPemancing", "Main_RekrutKasir", "Main_BukaTangki", "Main_BesarkanBibit",
            "Main_KumpulkanLele"]
    t = 60.0
    while t < END:
        for key in MAIN:
            at(t, f"?claim {key}")
        t += 60.0

    # Pak Dayat comes to the booth once the fishers have been served: he is asked to keep it.
    TALK = 260.0
    at(TALK, "talk-walk PakDayat")
    at(TALK + 1.0, "interact")
    for i in range(15):
        at(TALK + 1.6 + 0.5 * i, "skip")
    at(TALK + 9.1, "choose 0")
    for i in range(6):
        at(TALK + 9.7 + 0.5 * i, "skip")

    # A second tank once the money is there; it raises the catfish the missions want in storage,
    # then stocks the second pond.
    SECOND, SECOND_POND = 900.0, 1310.0
    at(SECOND, "tank-unlock 1")

    # One more fry place for the first tank, through its screen.
    TANK = "UI/Menus/FishTankScreen/Menu/Window/"
    UP = 1262.0
    at(UP, "teleport Tank0")
    at(UP + 0.5, "interact")
    at(UP + 1.0, "click " + TANK + "Toolbar/Kapasitas")
    at(UP + 1.2, "click " + TANK + "Panels/UpgradePanel/Add")
    at(UP + 1.4, "click " + TANK + "Panels/UpgradePanel/Upgrade")
    at(UP + 1.6, "click " + TANK + "Panels/UpgradePanel/Confirm/Yes")
    at(UP + 2.0, "click " + TANK + "Close")
    at(UP + 3.0, "claim Main_TingkatkanTangki")

    def talk(t, name):
        """A villager's conversation: greeting, the offer, the first choice, the thanks."""
        at(t, f"talk {name}")
        for i in range(14):
            at(t + 0.6 + 0.5 * i, "skip")
        at(t + 8.1, "choose 0")
        for i in range(6):
            at(t + 8.7 + 0.5 * i, "skip")

    # Bewok digs the second pond for five catfish and 30.000, then the third for 40.000.
    BEWOK = 1300.0
    talk(BEWOK, "Bewok")
    at(BEWOK + 20.0, "claim Main_KolamKedua")
    talk(BEWOK + 50.0, "Bewok")
    at(BEWOK + 70.0, "claim Main_KolamKetiga")
    at(END - 1, "pond-show 0")

    # Dig the pond's next cell and claim the first mission.
    at(11.0, "pond-expand 0")
    at(11.5, "claim Main_PerluasKolam")
    t = 12.0
    cycle = 0
    while t < END - 80:
        buy_fry_and_pellets(t)
        fill_tank(t + 2.5)
        if t > SECOND + 5 and (t < SECOND_POND or cycle % 2 == 0):
            buy_fry_and_pellets(t + 4.0)
            fill_tank(t + 6.5, tank=1)
        # Grown after 60 s of feeding: into the first pond; the second tank's into storage for the
        # missions, then into the second pond.
        at(t + 66.0, "?tank-to-pond 0 0")
        if t > SECOND + 5:
            at(t + 70.0, "?tank-to-pond 1 1" if t + 70.0 > SECOND_POND else "?tank-take-grown 1")
        if cycle == 0:
            at(t + 67.0, "claim Main_IsiIkan")
        t += 120.0
        cycle += 1

    lines[4:] = sorted(lines[4:], key=lambda l: float(l.split()[0]))
    return lines


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/app/scripts/first_hour.txt"
    with open(out, "w") as f:
        f.write("\n".join(first_hour()) + "\n")
