#!/usr/bin/env python3
"""Writes tests/app/scripts/villagers_chain_1.txt and _2.txt: the whole main chain from a first
start, played through the villagers with the game's own money, fish and food.

The first run is the first hour's rhythm (tools/first_hour_script.py) up to Bewok's third pond,
then Abah's missions: his key, the thief warning, the coconuts for his bike and the word about
Adik; the recycler's litter and the trash can on the way. The second run is a restart on the
same save: the player rides Abah's bike to the village, where Adik waits with Pak Dayat's wallet.
Run it again after changing the rhythm below.
"""
import sys

from first_hour_script import first_hour

ECONOMY_END = 1400.0


def chain_one():
    lines = first_hour(ECONOMY_END)
    lines[0] = ("# The main chain from a first start, part 1, written by tools/villagers_chain_script.py "
                "(edit that, not this).")
    extra = []

    def at(t, text):
        extra.append(f"{t:.1f} {text}")

    def talk(t, name, choose=True):
        """Walk up to a villager and press E; the greeting, then the first choice and the thanks."""
        at(t, f"talk-walk {name}")
        at(t + 1.0, "interact")
        for i in range(14):
            at(t + 1.6 + 0.5 * i, "skip")
        if choose:
            at(t + 9.1, "choose 0")
            for i in range(6):
                at(t + 9.7 + 0.5 * i, "skip")
        return t + 13.0

    def pick(t, *names):
        for name in names:
            at(t, f"teleport {name}")
            at(t + 1.0, "interact")
            t += 3.0
        return t

    # Abah's key lies by the tanks; he teaches the rock throw for it.
    t = talk(ECONOMY_END + 10, "Abah", choose=False)
    t = pick(t, "Pickables/KunciAbah/Kunci0")
    t = talk(t + 1, "Abah")
    at(t + 1, "claim Main_KunciAbah")
    # The thief warning, at his next spot.
    t = talk(t + 30, "Abah")
    at(t + 1, "claim Main_JagaKolam")
    # Three coconuts for his old bike, parked by his house.
    t = talk(t + 45, "Abah", choose=False)
    t = pick(t, "Pickables/KelapaJalan/Kelapa0", "Pickables/KelapaJalan/Kelapa1", "Pickables/KelapaJalan/Kelapa2")
    t = talk(t + 1, "Abah")
    at(t + 1, "claim Main_MotorAbah")
    # Adik is in the village now.
    t = talk(t + 30, "Abah")
    at(t + 1, "claim Main_JemputAdik")
    at(t + 2, "villagers")
    # The recycler's litter, then a stack thrown away.
    t = talk(t + 5, "TukangDaurUlang", choose=False)
    t = pick(t, *[f"Pickables/Sampah/Sampah{i}" for i in (0, 3, 1, 4, 2)])
    t = talk(t + 1, "TukangDaurUlang")
    at(t + 1, "claim Side_PungutSampah")
    # A loose can by the entrance, thrown into the green bin (the catfish keep slot 0).
    t = pick(t + 2, "Pickables/Litter/Litter0")
    at(t, "teleport TrashCan")
    at(t + 1, "interact")
    at(t + 2, "trash 1")
    at(t + 2.5, "press Buang")
    at(t + 3, "villagers")
    return lines + extra, t + 8


def chain_two():
    lines = [
        "# The main chain, part 2, written by tools/villagers_chain_script.py (edit that, not this):",
        "# after a restart on part 1's save, Abah's bike to the village, Adik and Pak Dayat's wallet.",
    ]

    def at(t, text):
        lines.append(f"{t:.1f} {text}")

    at(12.0, "villagers")
    at(12.5, "view third")
    at(13.0, "bike-on")
    at(15.0, "ride 1 0 10")
    at(26.0, "take-exit")
    at(34.0, "bike-off")
    at(35.0, "villagers")
    t = 40.0
    at(t, "talk-walk Adik")
    at(t + 1.0, "interact")
    for i in range(14):
        at(t + 1.6 + 0.5 * i, "skip")
    t += 10.0
    at(t, "teleport Pickables/DompetPakDayat/Dompet0")
    at(t + 1.0, "interact")
    t += 3.0
    at(t, "talk-walk Adik")
    at(t + 1.0, "interact")
    for i in range(14):
        at(t + 1.6 + 0.5 * i, "skip")
    at(t + 9.1, "choose 0")
    for i in range(6):
        at(t + 9.7 + 0.5 * i, "skip")
    at(t + 14.0, "claim Main_DompetPakDayat")
    at(t + 15.0, "villagers")
    return lines, t + 20


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/app/scripts"
    one, end_one = chain_one()
    two, end_two = chain_two()
    for name, body in (("villagers_chain_1.txt", one), ("villagers_chain_2.txt", two)):
        with open(f"{folder}/{name}", "w") as f:
            f.write("\n".join(body) + "\n")
    print(f"part 1 ends at {end_one:.0f} s, part 2 at {end_two:.0f} s")
