#!/usr/bin/env python3
"""Writes the practice board's folder and its petals' particle effects.

    python3 tools/tutorialscenes/tutorial_scenes.py          # rewrites assets/scenes/SceneBoardPractice/
                                                              # and assets/particles/bg_sakura*.fx
    python3 tools/tutorialscenes/tutorial_scenes.py --check  # exit 1 when a written file is out of date

The practice board is a board scene: its actor list is the board scenes' template
(tools/boardscenes/board_scenes.py) with the practice garden ("bgpractice/backgroundpractice", drawn
by tools/artgen/manifests/textures/bgpractice.art) in place of a realm's background and decorations,
and three layers of falling cherry-blossom petals. Run it after changing that template.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "boardscenes"))

import board_scenes as bs  # noqa: E402  (the board scenes' template and writers)

PETAL = "practice-petal"  # tools/artgen/manifests/loose/particles/practice.art


# ---------------------------------------------------------------------------------------------
# The practice board, 1920 x 1200: the board scenes' layout over the blossom garden


def practice_actors():
    realm_only = {dict(a.fields)["Name"] for a in bs.decorations()} | {"imgBackground"}
    board = [a for a in bs.template(1) if dict(a.fields).get("Name") not in realm_only]
    garden = [
        bs.img("imgBackground", 0, 0, 1920, 1200, "bgpractice/backgroundpractice"),
        # Petals drifting down from the trees: far and small, nearer, and a few large ones close by
        # (each falls from a line from its point to the right, across the whole sky).
        bs.fx("particles_bg_sakura1", -200, 1240, "bg_sakura1", active=True),
        bs.fx("particles_bg_sakura2", -200, 1240, "bg_sakura2", active=True),
        bs.fx("particles_bg_sakura3", -200, 1240, "bg_sakura3", active=True),
        bs.fx("particles_board_zoom", 960, 630, "board_zoom"),
    ]
    return garden + board


def petals(name, count, emission, life, size, velocity, wind, alpha):
    return bs.effect(bs.emitter(name, PETAL, duration=3000, continuous=True, count=(0, count),
                                emission=(emission, emission), life=(life, life * 1.3), shape="line",
                                spawn=(2200, 0), size=size, size_scale=[1, 0.9], velocity=velocity,
                                angle=(250, 290), rotation=((0, 360), (-180, 180)), wind=wind,
                                colors=((1, 0.72, 0.84), (1, 0.9, 0.95)), color_times=[0, 1],
                                alpha_scale=[0, alpha, alpha, 0], additive=False))


EFFECTS = {
    "bg_sakura1": petals("FarPetals", 220, 20, 11000, (10, 16), (70, 100), 16, 0.7),
    "bg_sakura2": petals("Petals", 90, 8, 9500, (18, 26), (100, 140), 26, 0.9),
    "bg_sakura3": petals("NearPetals", 24, 2, 8000, (30, 42), (150, 200), 40, 1.0),
}


def outputs():
    actors = practice_actors()
    folder = "assets/scenes/SceneBoardPractice"
    files = {f"{folder}/default.actors": bs.actor_list(actors), f"{folder}/properties": bs.properties("practice", actors)}
    for name, text in EFFECTS.items():
        files[f"assets/particles/{name}.fx"] = text
    return files


def main():
    return bs.write_or_check(outputs(), "tools/tutorialscenes/tutorial_scenes.py")


if __name__ == "__main__":
    sys.exit(main())
