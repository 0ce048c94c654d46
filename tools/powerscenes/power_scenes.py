#!/usr/bin/env python3
"""Writes the folders of the hero-power award screen and of the tutorial question, and the award's
particle effect.

    python3 tools/powerscenes/power_scenes.py          # rewrites assets/scenes/SceneAwardPower/,
                                                        # assets/scenes/SceneAskTutorial/ and
                                                        # assets/particles/award_power.fx
    python3 tools/powerscenes/power_scenes.py --check  # exit 1 when a written file is out of date

The actor lists use the board scenes' writer (tools/boardscenes/board_scenes.py) for their lines,
and the pictures come from tools/artgen/manifests/textures/awardpower.art and asktutorial.art.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "boardscenes"))

import board_scenes as bs  # noqa: E402  (the shared actor-list and effect writer)

CREAM = "fff2c8ff"
GOLD = "ffd75aff"
WHITE = "ffffffff"
INK = "3a2410ff"
VIEWPORT = (",stages:[{name:default}],viewportWidth:1920,viewportHeight:1200,"
            "viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:FIT}}")


def names(items):
    return "[" + ",".join(items) + "]"


# ---------------------------------------------------------------------------------------------
# The award of a hero power, 1920 x 1200
#
#   the window (1240 x 760) stands centred at (340, 250); in it, from the top:
#     660..740  the blinking headline in the violet band
#     560..650  the power's name, centred
#     140..560  the portrait on the left; the description, the remark and the price on the right
#   the Done button under the window (it shows even when no power is announced)

WIN_X, WIN_Y, WIN_W, WIN_H = 340, 250, 1240, 760


def award_power():
    portraits = [bs.img(name, 60, 150, 320, 320, f"awardpower/{picture}")
                 for name, picture in (("imgPrescience", "prescience"), ("imgRay", "ray"), ("imgChain", "chains"),
                                       ("imgBerserk", "berserk"), ("imgFuryStorm", "furystorm"))]
    window = bs.window("winPower", WIN_X, WIN_Y, WIN_W, WIN_H, "", "awardpower/window", [
        bs.fx("particlesPower", 220, 310, "award_power"),
        *portraits,
        bs.lbl("lblGotPower", 300, 658, 640, 70, "You've got a new Magical Power!", "estrangelo_edessa_regular_48",
               CREAM, 1),
        bs.lbl("lblPowerTitle", 420, 560, 400, 90, "Prescience", "Candal-72", "8a1a24ff", 1),
        bs.lbl("lblPowerDesc", 430, 300, 700, 230, "", "estrangelo_edessa_regular_48", WHITE, 10),
        bs.lbl("lblPowerMisc", 430, 240, 700, 50, "", "estrangelo_edessa_regular_24", WHITE, 8),
        bs.lbl("lblCost", 430, 160, 120, 60, "Cost:", "estrangelo_edessa_regular_48", WHITE, 8),
        bs.img("imgCoin", 560, 154, 56, 56, "awardpower/coin"),
        bs.lbl("lblCost2", 626, 160, 200, 60, "x 0", "estrangelo_edessa_regular_48", WHITE, 8),
    ], title_pad=0)
    return [
        bs.img("imgBg", 0, 0, 1920, 1200, "awardpower/background"),
        window,
        bs.tbtn("btnDone", 790, 90, 340, 110, "Done", "awardpower/btndone", "awardpower/btndonedown",
                font="estrangelo_edessa_regular_48"),
    ]


AWARD_FONTS = ["default", "estrangelo_edessa_regular_24", "estrangelo_edessa_regular_48", "Candal-72"]


def award_properties():
    return ("{atlases:[awardpower],fonts:" + names(AWARD_FONTS) + ",skins:[uiskin],particles:[award_power]," +
            "sounds:[AwardPower]" + VIEWPORT)


# ---------------------------------------------------------------------------------------------
# The tutorial question, 1920 x 1200
#
#   930..1120  the wooden board with the question
#    90..790   two cards side by side: picture, description, button

def ask_tutorial():
    def card(n, x, kind, button_text, button):
        return [
            bs.img(f"imgBgMode{n}", x, 90, 640, 700, f"asktutorial/card{kind}"),
            bs.img(f"imgMode{n}", x + 60, 390, 520, 368, f"asktutorial/{kind}"),
            bs.lbl(f"lblMode{n}Desc", x + 120, 230, 400, 150, "", "estrangelo_edessa_regular_24", INK, 1),
            bs.tbtn(f"btnMode{n}", x + 120, 120, 400, 110, button_text, f"asktutorial/{button}",
                    f"asktutorial/{button}down", font="estrangelo_edessa_regular_48"),
        ]

    return [
        bs.img("imgBg", 0, 0, 1920, 1200, "asktutorial/background"),
        bs.window("winAsk", 260, 900, 1400, 190, "", "asktutorial/window", [
            bs.lbl("lblQuestion", 300, 60, 800, 70, "Do you want to play the tutorials?",
                   "estrangelo_edessa_regular_48", CREAM, 1),
        ], title_pad=0),
        *card(1, 240, "tutorial", "Tutorials", "btntutorial"),
        *card(2, 1040, "adventure", "Adventure", "btnadventure"),
        bs.ibtn("btnQuit", 1790, 1070, 100, 100, "asktutorial/btnquit", "asktutorial/btnquitdown"),
    ]


ASK_FONTS = ["default", "estrangelo_edessa_regular_24", "estrangelo_edessa_regular_48"]


def ask_properties():
    return ("{atlases:[asktutorial],fonts:" + names(ASK_FONTS) + ",skins:[uiskin],musics:[MainMenu]" + VIEWPORT)


# ---------------------------------------------------------------------------------------------
# The award's effect: sparks rising around the portrait and a slow halo breathing behind it.

P = bs.P

EFFECTS = {
    "award_power": bs.effect(
        bs.emitter("Halo", P + "glow", duration=2000, continuous=True, count=(0, 6), emission=(2, 2),
                   life=(2400, 2400), size=(360, 420), size_scale=[0.8, 1.05, 0.9], colors=((1, 0.88, 0.5),),
                   alpha_scale=[0, 0.5, 0]),
        bs.emitter("Sparks", P + "star", duration=1500, continuous=True, count=(0, 60), emission=(22, 22),
                   life=(1400, 2000), shape="ellipse", spawn=(300, 300), size=(10, 26), size_scale=[0.2, 1, 0],
                   velocity=(20, 70), angle=(60, 120), rotation=((0, 360), (0, 180)),
                   colors=((1, 0.95, 0.7), (1, 0.75, 0.35)), alpha_scale=[0, 1, 0])),
}


# ---------------------------------------------------------------------------------------------


def outputs():
    return {
        "assets/scenes/SceneAwardPower/default.actors": bs.actor_list(award_power()),
        "assets/scenes/SceneAwardPower/properties": award_properties(),
        "assets/scenes/SceneAskTutorial/default.actors": bs.actor_list(ask_tutorial()),
        "assets/scenes/SceneAskTutorial/properties": ask_properties(),
        **{f"assets/particles/{name}.fx": text for name, text in EFFECTS.items()},
    }


def main():
    return bs.write_or_check(outputs(), "tools/powerscenes/power_scenes.py")


if __name__ == "__main__":
    sys.exit(main())
