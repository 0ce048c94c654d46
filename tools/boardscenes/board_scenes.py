#!/usr/bin/env python3
"""Writes the ten board scene folders and the board screen's particle effects.

The ten realms' board scenes ("SceneBoard1" .. "SceneBoard10") share one actor list: the same top
bar, board frame, goal bar, windows, victory, hero powers and effect prototypes, and every realm's
decorations (a board scene shows those of the level it plays). Only the background differs: realm
N shows "bgN/backgroundN" and loads the atlas "bgN". This script is that one template; the files
it writes are committed under assets/ and read by the game as they are.

    python3 tools/boardscenes/board_scenes.py          # rewrites assets/scenes/SceneBoard*/ and
                                                        # the board screen's assets/particles/*.fx
    python3 tools/boardscenes/board_scenes.py --check  # exit 1 when a written file is out of date

To add an actor to every board scene (hero powers, battles, tutorials), add it to template() below
and run the script. Particle effects of the board screen are described in EFFECTS; their images
are drawn by tools/artgen/manifests/loose/particles/boardscene.art.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing to leave beside the script
import battle  # the battles' actors and effects (tools/boardscenes/battle.py)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
W = "com.mossgate.KORVEL2.actors.widgets."
REALMS = 10

# ---------------------------------------------------------------------------------------------
# Actor-list lines


def quote(value):
    """A value as the actor-list reader takes it: bare when it is a plain word, else quoted."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        if float(value).is_integer():
            return str(int(value))
        return repr(float(value))
    if isinstance(value, list):
        return "[" + ",".join(quote(v) for v in value) + "]"
    text = str(value)
    if text and all(c.isalnum() or c in "_/.-" for c in text) and not text[0].isdigit() and text not in (
            "true", "false", "null"):
        return text
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Actor:
    def __init__(self, kind, fields, children=()):
        self.kind = kind
        self.fields = fields
        self.children = list(children)

    def line(self):
        body = ",".join(f"{k}:{quote(v)}" for k, v in self.fields)
        return "{class:" + W + self.kind + ("," + body if body else "") + "}"


def img(name, x, y, w, h, glyph):
    return Actor("QEVImage", [("Name", name), ("X", x), ("Y", y), ("Width", w), ("Height", h), ("Glyph", glyph)])


def lbl(name, x, y, w, h, text, font, color="ffffffff", align=8, background=""):
    return Actor("QEVLabel", [("Skin", "uiskin"), ("Style", "default"), ("Name", name), ("X", x), ("Y", y),
                              ("Width", w), ("Height", h), ("Text", text), ("Background", background),
                              ("Font", font), ("FontColor", color), ("Align", align)])


def tbtn(name, x, y, w, h, text, up, down, font="arial-30", color="fff6dcff"):
    return Actor("QEVTextButton", [("Skin", "uiskin"), ("Style", "default"), ("Name", name), ("X", x), ("Y", y),
                                   ("Width", w), ("Height", h), ("Text", text), ("Active", down),
                                   ("Inactive", up), ("Font", font), ("FontColor", color)])


def ibtn(name, x, y, w, h, up, down):
    return Actor("QEVImageButton", [("Skin", "uiskin"), ("Style", "default"), ("Name", name), ("X", x), ("Y", y),
                                    ("Width", w), ("Height", h), ("Active", down), ("Inactive", up)])


def fx(name, x, y, effect, active=False, w=50, h=50):
    return Actor("QEVParticles", [("Active", active), ("Name", name), ("X", x), ("Y", y), ("Particles", effect),
                                  ("Width", w), ("Height", h)])


def anim(name, x, y, frames, duration, w, h, count):
    return Actor("QEVAnimation", [("Active", False), ("Name", name), ("X", x), ("Y", y), ("Frames", frames),
                                  ("Frame Duration", duration), ("Width", w), ("Height", h),
                                  ("OffsetX", [0] * count), ("OffsetY", [0] * count)])


def group(name, x, y, w, h, children):
    return Actor("QEVGroup", [("Name", name), ("X", x), ("Y", y), ("Width", w), ("Height", h)], children)


def window(name, x, y, w, h, title, background, children, title_font="estrangelo_edessa_regular_48",
           title_color="fff2c8ff", title_pad=14):
    return Actor("QEVWindow", [("Skin", "uiskin"), ("Style", "default"), ("Name", name), ("X", x), ("Y", y),
                               ("Width", w), ("Height", h), ("Title", title), ("TitleFont", title_font),
                               ("TitleFontColor", title_color), ("TitlePadTop", title_pad),
                               ("Background", background), ("Movable", False), ("Modal", True),
                               ("WithinStage", True)], children)


def actor_list(actors):
    lines = []
    counter = [0]

    def walk(actor, parent):
        counter[0] += 1
        me = counter[0]
        lines.append(actor.line())
        lines.append(f"ID: {me}, PID: {parent}")
        for child in actor.children:
            walk(child, me)

    for a in actors:
        walk(a, 0)
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# The board screen, 1920 x 1200, origin bottom left
#
#   1104..1200  top bar: player, level, score, coins
#    975..1075  the offered scales on their shelf (the play-chain view stands at y 1000)
#    290..970   the board band (the board view fits the board in it)
#    180..280   the goal bar (the goal panel's rows, from x 530)
#      0..175   bottom row: exit, reset, map on the left; hero powers in the middle; the book of
#               powers on the right
# Windows are centred on (960, 600) when shown.

MAROON = "800000ff"
INK = "3a2410ff"
CREAM = "fff2c8ff"
GOLD = "ffd75aff"
COLOURS = ["red", "blue", "green", "violet", "orange", "pink"]
GOAL_NAMES = {"red": "Red", "blue": "Blue", "green": "Green", "violet": "Violet", "orange": "Orange", "pink": "Pink"}


def background(realm):
    return [img("imgBackground", 0, 0, 1920, 1200, f"bg{realm}/background{realm}")]


def decorations():
    """Every realm's decorations (running, hidden): a board scene shows those of the level it plays."""
    return [
        # 1 Cave of Initiates: motes of light, smoke rising from the torches
        fx("particles_bg_fancy_more", 960, 620, "bg_fancy_more", active=True),
        fx("particles_bg_smoke_pillar", 960, 560, "bg_smoke_pillar", active=True),
        # 2 Sky Islands: drifting clouds
        fx("particles_bg_clouds", 960, 900, "bg_clouds", active=True),
        # 3 Downfall Land: the two waterfalls' spray and drops, motes
        fx("particles_bg_waterfall", 960, 80, "bg_waterfall", active=True),
        fx("particles_bg_water_down", 960, 900, "bg_water_down", active=True),
        fx("particles_bg_fancy", 960, 620, "bg_fancy", active=True),
        # 4 The Oblivion Sea: the mermaid on her rock, the shore, bubbles
        img("imgLineaMar", 0, 0, 1920, 140, "board/lineamar"),
        img("imgSirena", 30, 300, 320, 380, "board/sirena"),
        fx("particlesBgMermaid", 190, 330, "bg_mermaid", active=True),
        # 5 Soul of Lava: fire pillars from the craters, lava sparks, smoke
        fx("particles_bg_fire_pillar", 960, 840, "bg_fire_pillar", active=True),
        fx("particles_bg_dragon_mouth_lava", 960, 180, "bg_dragon_mouth_lava", active=True),
        fx("particles_bg_smoke_bigger_2", 960, 860, "bg_smoke_bigger_2", active=True),
        # 6 The Tomb of Dragons: ghost lights floating up
        fx("particles_bg_floating_more", 960, 200, "bg_floating_more", active=True),
        # 7 Winter of Sorrow: snow
        fx("particles_bg_snow", 960, 1230, "bg_snow", active=True),
        # 8 Desert of Doom: blowing sand, eyes glowing in the pyramids' dark
        fx("particles_bg_dust", 960, 200, "bg_dust", active=True),
        fx("particles_bg_eyes_1", 270, 330, "bg_eyes", active=True),
        fx("particles_bg_eyes_2", 1650, 340, "bg_eyes", active=True),
        # 9 Road of the Damned and 10 Dark Mountain: rain, clouds, lightning behind the clouds
        fx("particles_rain_strong", 960, 1230, "rain_strong", active=True),
        fx("particles_bg_clouds2", 960, 980, "bg_clouds2", active=True),
        fx("particles_clouds_ray", 1500, 1050, "clouds_ray", active=True),
        # Every level: the burst when the board zooms in
        fx("particles_board_zoom", 960, 630, "board_zoom"),
    ]


def board_frame():
    cell_images = [img(n, 0, 0, w, h, "board/" + n)
                   for n, w, h in (("basehexagonempty", 132, 114), ("basehexagonemptyavailable", 132, 114),
                                   ("basehexagonselected", 132, 114), ("goalcover", 51, 74))]
    for c in COLOURS:
        for suffix in ("hexagonnormal", "hexagongoal", "tintetedcell"):
            cell_images.append(img(c + suffix, 0, 0, 62, 54, "board/" + c + suffix))
        cell_images.append(img(c + "scalesplayable", 0, 0, 74, 66, "board/" + c + "scalesplayable"))
    sizes = {"treasurechest_small": (70, 62), "bombsmall": (62, 62), "potion": (52, 68), "arrowup_small": (50, 62),
             "arrowdown_small": (50, 62), "block_small": (104, 90)}
    items = [img(n, 0, 0, w, h, "board/" + n) for n, (w, h) in sizes.items()]
    return cell_images + items + [
        fx("particlesCoinBagHalo", 0, 0, "coins_bag_halo"),
        fx("hexPlaced", 0, 0, "hex_placed"),
        fx("baseHexTrail", 0, 0, "hex_trail_to_board"),
        fx("particlesHexUnder", 0, 0, "hex_under"),
        fx("particles_hexTrail", 0, 0, "hex_trail"),
        fx("particles_symbol", 0, 0, "goal_symbol"),
        fx("particles_cross", 0, 0, "goal_cross"),
        img("imgSparkLight", 0, 0, 40, 40, "board/sparklight"),
        img("imgScalesBase", 680, 975, 560, 100, "board/scalesbase"),
        lbl("lblChainLength", 660, 930, 600, 40, "Combine 4 or more GlimmerFolds", "estrangelo_edessa_regular_24",
            "ffffffff", 1),
        lbl("helperLabel", 100, 350, 300, 30, "", "arial-15"),
    ]


def goal_bar():
    # The goal panel's rows start 530 units right of the panel, which stands at the bar's x = 0.
    goals = [img("imgTargetBar", 0, 150, 1500, 150, "board/targetbar"),
             lbl("lblGoalBarCaption", 40, 200, 160, 48, "Goals", "fontinsc-40", CREAM, 1),
             lbl("lblTargetCount", 0, 0, 200, 40, "", "arial-30", CREAM, 1),
             lbl("lblValue", 0, 0, 160, 40, "0/0", "arial-30", "ffffffff", 1),
             anim("animGoalCheck", 0, 0, "board/animGoalCheck", 0.07, 48, 48, 8),
             fx("particlesGoalCheck", 0, 0, "goal_check"),
             img("imgCoverTarget", 0, 0, 36, 36, "board/covertarget"),
             img("imgAnygoal", 0, 0, 36, 36, "board/anygoal")]
    for c in COLOURS:
        # Capture goals show the scale in its target ring, collect goals the scale alone.
        goals.append(img(f"img{GOAL_NAMES[c]}Goal", 0, 0, 36, 36, f"board/goal{c}"))
        goals.append(img(f"img{GOAL_NAMES[c]}Target", 0, 0, 36, 36, f"board/target{c}"))
    for bar in ["red", "blue", "green", "violet", "orange", "pink", "gray", "base", "brown"]:
        goals.append(img(f"goal{bar}bar", 0, 0, 96, 16, f"board/goal{bar}bar"))
    return goals


def top_bar():
    return [
        img("imgTopBar", -10, 1100, 1940, 110, "board/topbar"),
        lbl("lblPlayerNameTopBar", 60, 1124, 420, 56, "Player", "estrangelo_edessa_regular_48", CREAM, 8),
        lbl("lblLevelIDTopBar", 520, 1124, 300, 56, "LEVEL 1-1", "fontinsc-40", GOLD, 1),
        lbl("lblScoreTopBar", 860, 1124, 560, 56, "SCORE: 000000000", "fontinsc-40", CREAM, 1),
        img("imgCoinTopBar", 1560, 1128, 48, 48, "board/coin"),
        lbl("lblCoinsTopBar", 1620, 1124, 270, 56, "x 0", "estrangelo_edessa_regular_48", GOLD, 8),
    ]


def bottom_buttons():
    def round_button(name, x, icon):
        return ibtn(name, x, 26, 120, 120, f"board/btn{icon}", f"board/btn{icon}down")

    def caption(name, text, x):
        return lbl(name, x, 32, 120, 30, text, "arial-15", "ffffffff", 8)

    return [
        round_button("btnExitLevel", 24, "exit"),
        round_button("btnResetLevel", 150, "reset"),
        caption("lblBtnResetCaption", "Reset", 150),
        round_button("btnLevelSelection", 276, "map"),
        caption("lblBtnLevelsCaption", "Levels", 276),
        round_button("btnMagilog", 1776, "book"),
        caption("lblBtnMagilogCaption", "Powers", 1776),
    ]


POWERS = [  # button, inactive image, cost label, info icon, picture, colour
    ("btnPowerNewChain", "imgHeroPowerPrescienceInactive", "lblPower1", "imgPowerInfoPrescience", "prescience"),
    ("btnPowerRay", "imgHeroPowerRayInactive", "lblPower2", "imgPowerInfoRay", "ray"),
    ("btnPowerSilence", "imgHeroPowerSilenceInactive", "lblPower3", "imgPowerInfoSilence", "chains"),
    ("btnPowerBerserk", "imgHeroPowerBerserkInactive", "lblPower4", "imgPowerInfoBerserk", "berserk"),
    ("btnPowerDirectHit", "imgHeroPowerFuryStormInactive", "lblPower5", "imgPowerInfoFuryStorm", "furystorm"),
]


def hero_powers():
    """The five power medallions in the bottom row (hidden until the profile owns a power)."""
    inside = []
    for i, (button, inactive, cost, info, picture) in enumerate(POWERS):
        x = 666 + i * 120
        inside += [
            img(inactive, x, 60, 90, 90, f"board/power{picture}off"),
            ibtn(button, x, 60, 90, 90, f"board/power{picture}", f"board/power{picture}over"),
            img(info, x + 66, 118, 30, 30, "board/powerinfo"),
            lbl(cost, x - 10, 18, 120, 40, "x 0", "arial-30", GOLD, 1),
            fx(f"particlesHeroPowerHover{i + 1}", x + 50, 110, "hero_power_hover"),
            fx(f"particlesHeroPowerClick{i + 1}", x + 50, 110, "hero_power_click"),
        ]
    outside = [fx(f"particlesHeroPowerAssigned{i + 1}", 716 + i * 120, 110, "hero_power_assigned") for i in range(5)]
    return [group("groupPowers", 0, 0, 1920, 180, inside)] + outside + [
        fx("particlesHeroPowerPrescience", 960, 1025, "hero_power_prescience"),
        fx("particlesHeroPowerSilence", 960, 1000, "hero_power_silence"),
        fx("particlesHeroPowerSilenceBreak", 960, 1000, "hero_power_silence_break"),
        img("imgChainLeft", 0, 560, 700, 90, "board/chainleft"),
        img("imgChainRight", 1220, 560, 700, 90, "board/chainright"),
    ]


def effect_prototypes():
    """The board effects' prototypes: copies of these are what every effect shows."""
    return [
        anim("animSFXExplode", 0, 0, "board/animSfxExpHex", 0.09, 200, 190, 7),
        img("imgItemSlash", 0, 0, 442, 96, "board/sfxdragonslash"),
        fx("particles_potion_fall", 0, 0, "battle_potion_fall"),
        fx("particles_potion_landing", 0, 0, "battle_potion_landing"),
        fx("particles_rival_attack", 0, 0, "rival_attack"),
        fx("particles_rival_attack_invisible", 0, 0, "rival_attack_invisible"),
        fx("particles_explosion", 0, 0, "explosion-texturized2"),
        fx("particles_itembomb", 0, 0, "item_bomb"),
        fx("particles_scalestorm", 0, 0, "scale_storm"),
        fx("particles_itemRay1", 0, 0, "ray1"),
        fx("particles_itemRay2", 0, 0, "ray2"),
        fx("particles_battle_ray", 0, 0, "ray3"),
        fx("particles_arrow_up", 0, 0, "arrow_up"),
        fx("particles_arrow_down", 0, 0, "arrow_down"),
        fx("particles_trigger_activated", 0, 0, "trigger_activated"),
        anim("animItemRay1", 0, 0, "board/animSfxRay", 0.09, 300, 620, 6),
        anim("animItemBerserkBig", 0, 0, "board/animItemSFXBerserk", 0.5, 360, 360, 2),
        anim("animSFXShards", 0, 0, "board/animSfxShards", 0.07, 280, 220, 40),
        img("imgCircleHighlight", 0, 0, 170, 170, "board/resplandor"),
        fx("particlesCoinBag", 0, 0, "coins_bag"),
        fx("particlesCoinBagTrail", 0, 0, "coins_bag_trail"),
    ]


def rewards_and_messages():
    congrats = [img(n, 660, 520, 600, 200, "board/congrats" + n[len("imgCongrats"):])
                for n in ("imgCongratsSuperCombo", "imgCongratsGreat", "imgCongratsDivine", "imgCongratsSupreme",
                          "imgCongratsAwesome")]
    return congrats + [
        lbl("lblAfterPlayScore", 860, 640, 200, 80, "0", "Candal-72", GOLD, 1),
        lbl("lblGotCoins", 0, 0, 160, 60, "+80", "Candal-72", GOLD, 1),
        lbl("lblGotRivalHit", 0, 0, 160, 60, "", "Candal-72", "ff5a3aff", 1),
        fx("particles_boardMessage", 450, 320, "board_message"),
        lbl("lblMessage", 460, 330, 1000, 60, "", "estrangelo_edessa_regular_48", CREAM, 1),
    ]


def level_intro():
    return [
        fx("particles_flameChamber", 960, 648, "flame_chamber"),
        img("imgDragonHeadLevelID1", -30, 378, 380, 270, "board/dragonhead1"),
        img("imgDragonHeadLevelID2", 346, 418, 380, 270, "board/dragonhead2"),
        fx("particles_dragonFlameMouth", 179, 678, "dragon_flame_mouth"),
        lbl("lblLevelID", 560, 560, 800, 90, "LEVEL 1-1", "Candal-72", "ffffffff", 1),
    ]


def tutorials():
    """The tutorial boards' numbers on the cells the first scales go to, and the arrow that points at
    the next one (hidden until a tutorial's script shows them)."""
    numbers = [lbl(f"lblTutorialCellIndex{i}", 0, 0, 60, 90, str(i), "Candal-72", CREAM, 1) for i in (1, 2, 3)]
    return numbers + [img("imgFlechaTut", 0, 0, 60, 90, "board/flechatut")]


def victory():
    return [
        img("imgRuneBorder", 400, 50, 1120, 1120, "board/runeborder"),
        img("imgRuneCenter", 508, 159, 904, 904, "board/runecenter"),
        fx("particles_wellDoneToRight", 0, 500, "well_done_streak_right"),
        fx("particles_wellDoneToLeft", 1920, 900, "well_done_streak_left"),
        fx("particles_fireworks1", 560, 850, "fireworks"),
        fx("particles_fireworks2", 1360, 850, "fireworks"),
        fx("particles_fireworks3", 1360, 850, "fireworks"),
        img("imgWellDone1", 447, 570, 520, 220, "board/welldone1"),
        img("imgWellDone2", 953, 550, 560, 220, "board/welldone2"),
    ]


def yes_no_window(name, text_name, text, yes_name, no_name, yes="Yes", no="No", title=""):
    return window(name, 560, 380, 800, 440, title, f"board/win{name[3:].lower()}", [
        lbl(text_name, 70, 150, 660, 200, text, "estrangelo_edessa_regular_24", INK, 1),
        tbtn(yes_name, 150, 44, 220, 84, yes, "board/btngreen", "board/btngreendown"),
        tbtn(no_name, 430, 44, 220, 84, no, "board/btnred", "board/btnreddown"),
    ], title_pad=22)


def windows():
    rows = [  # caption actor, caption text, value label
        ("lblWinCompletionPlayCount", "Total Plays", "lblPlayCount"),
        ("lblWinCompletionExpePlayCount", "Plays Score Points", "lblExpPlayCount"),
        ("lblWinCompletionChainCount", "Total Scale Chains", "lblChainCount"),
        ("lblWinCompletionExpChainCount", "Chains Score Points", "lblExpChainCount"),
        ("lblWinCompletionCurrentExp", "Total Score Points", "lblCurrentExp"),
        ("lblWinCompletionTime", "Your Time", "lblTime"),
        ("lblWinCompletionBestTime", "Best Time", "lblBestTime"),
        ("lblWinCompletionBonusCoins", "Bonus Coins for Great Time", "lblCoinsWon"),
        ("lblWinCompletionTotalCoins", "New Total Coins", "lblCurrentCoins"),
    ]
    summary = []
    for i, (caption, text, value) in enumerate(rows):
        y = 590 - i * 50
        summary.append(lbl(caption, 70, y, 420, 39, text, "estrangelo_edessa_regular_24", INK, 8))
        summary.append(lbl(value, 430, y, 400, 39, "0", "estrangelo_edessa_regular_24", MAROON, 16))
    summary += [
        lbl("lblWinCompletionNewRecord", 330, 290, 260, 39, "New Record!", "estrangelo_edessa_regular_24",
            "c0202aff", 8),
        tbtn("btnOKCompletion", 340, 40, 220, 84, "OK", "board/btngreen", "board/btngreendown"),
    ]
    power_info = []
    for i, (key, name) in enumerate([("Prescience", "prescience"), ("Ray", "ray"), ("Silence", "chains"),
                                     ("Berserk", "berserk"), ("FuryStorm", "furystorm")]):
        y = 610 - i * 118
        power_info.append(img(f"imgPowerInfoWin{key}", 70, y, 96, 96, f"board/power{name}"))
        # White font: the labels colour their text with mark-up (name in brown, description in black).
        power_info.append(lbl(f"lblPowerInfo{key}", 196, y, 630, 96, "", "estrangelo_edessa_regular_24", "ffffffff", 10))
    power_info.append(tbtn("btnCloseWinPowerInfo", 380, 36, 240, 80, "Close", "board/btngreen", "board/btngreendown"))
    return [
        window("winCompletion", 510, 220, 900, 780, "Board Cleared!", "board/wincompletion", summary, title_pad=0),
        window("winStalled", 560, 370, 800, 460, "", "board/winstalled", [
            lbl("lblStalledText", 70, 160, 660, 210, "", "estrangelo_edessa_regular_24", INK, 1),
            tbtn("btnOKStalled", 150, 44, 220, 84, "Reset", "board/btngreen", "board/btngreendown"),
            tbtn("btnCancelStalled", 430, 44, 220, 84, "Cancel", "board/btnred", "board/btnreddown"),
        ], title_pad=22),
        yes_no_window("winConfirmExitLevel", "lblConfirmExitLevelText", "", "btnConfirmExitLevelYes",
                      "btnConfirmExitLevelNo"),
        yes_no_window("winConfirmResetLevel", "lblConfirmResetLevelText", "", "btnConfirmResetLevelYes",
                      "btnConfirmResetLevelNo"),
        yes_no_window("winConfirmLevelSelection", "lblConfirmLevelSelectionText", "", "btnConfirmLevelSelectionYes",
                      "btnConfirmLevelSelectionNo"),
        window("winPowerInfo", 460, 160, 1000, 880, "Magical Powers", "board/winpowerinfo", power_info,
               title_pad=0),
        window("winAvatarTalk", 260, -420, 1400, 420, "", "board/winavatartalk", [
            img("imgAvatarTalkFace", 70, 40, 280, 336, "board/avatarface"),
            lbl("lblAvatarTalkTypewritter", 400, 140, 790, 200, "", "estrangelo_edessa_regular_24", INK, 10),
            tbtn("btnCloseWinAvatarTalk", 1120, 36, 220, 80, "OK", "board/btngreen", "board/btngreendown"),
        ], title_pad=0),
        window("winAvatarTalkSmall", 1970, 700, 860, 300, "", "board/winavatartalksmall", [
            img("imgAvatarTalkSmallFace", 40, 40, 180, 216, "board/avatarface"),
            lbl("lblAvatarTalkTypewritter", 250, 60, 560, 120, "", "estrangelo_edessa_regular_24", INK, 10),
        ], title_pad=0),
        fx("particles_victory_window", 720, 970, "victory_window"),
    ]


def template(realm):
    return (background(realm) + decorations() + board_frame() + goal_bar() + effect_prototypes() +
            rewards_and_messages() + top_bar() + bottom_buttons() + hero_powers() + tutorials() + level_intro() +
            victory() + battle.actors(sys.modules[__name__]) + windows() + battle.windows(sys.modules[__name__]))


def particle_names(actors):
    names = []

    def walk(a):
        if a.kind == "QEVParticles":
            effect = dict(a.fields)["Particles"]
            if effect not in names:
                names.append(effect)
        for c in a.children:
            walk(c)

    for a in actors:
        walk(a)
    return names


FONTS = ["arial-15", "arial-30", "estrangelo_edessa_regular_14", "estrangelo_edessa_regular_24",
         "estrangelo_edessa_regular_48", "fontinsc-40", "Candal-72", "default"]

SOUNDS = [
    # placing, chains, arrows (the board controller and the trigger machine)
    "boardPlaceScale", "boardCancelScale", "boardFormedChain", "boardArrowActivated", "boardCapturedScales",
    "boardCheckmarkStamp",
    # chain rewards
    "voiceSuperCombo", "voiceGreat", "voiceDivine", "voiceSupreme", "voiceAwesome",
    # level introduction and decorations
    "boardDragonFireChamber", "levelThunder",
    # victory and the stalled board
    "boardVictory", "boardFireworks", "voiceWellDone", "boardLocked",
    # hero powers, items and cell effects
    "heroPowerPrescience", "heroPowerRay", "heroPowerSilence", "heroPowerBerserk", "heroPowerFuryStorm",
    "boardExplosion", "boardBombExplosion", "boardHexagonBreak", "boardBlockBroken", "boardAwardGold",
    # battle effects
    "boardBattleAttackRay", "boardBattleAttackPotion", "boardBattleAttackScale", "boardBattleAttackDestroySlayer",
    "boardBattleAttackInvisible", "boardRivalHit",
]

MUSICS = ["BoardBg", "BoardBgBattle", "BoardBgPractice"]


def properties(realm, actors):
    def names(items):
        return "[" + ",".join(items) + "]"

    return ("{atlases:" + names(["board", "battle", f"bg{realm}"]) + ",fonts:" + names(FONTS) +
            ",skins:[uiskin],particles:" + names(particle_names(actors)) + ",sounds:" + names(SOUNDS + battle.SOUNDS) +
            ",musics:" + names(MUSICS) + ",stages:[{name:default}],viewportWidth:1920,viewportHeight:1200," +
            "viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:FIT}}")


# ---------------------------------------------------------------------------------------------
# Particle effects (the framework's effect format)


def ranged(name, low=(0, 0), high=None, active=None, relative=False, scaling=None, timeline=None, extra=()):
    """One value block; without `high` it is a plain range (Delay, Offsets)."""
    out = [f"- {name} - "]
    if active is not None:
        out.append(f"active: {'true' if active else 'false'}")
        if not active:
            return out
    out += [f"lowMin: {float(low[0])}", f"lowMax: {float(low[1])}"]
    if high is None:
        return out
    scaling = scaling or [1.0]
    if timeline is None:
        timeline = [0.0] if len(scaling) == 1 else [i / (len(scaling) - 1) for i in range(len(scaling))]
    out += [f"highMin: {float(high[0])}", f"highMax: {float(high[1])}",
            f"relative: {'true' if relative else 'false'}", f"scalingCount: {len(scaling)}"]
    out += [f"scaling{i}: {float(v)}" for i, v in enumerate(scaling)]
    out.append(f"timelineCount: {len(timeline)}")
    out += [f"timeline{i}: {float(v)}" for i, v in enumerate(timeline)]
    out += list(extra)
    return out


def emitter(name, image, *, delay=0, duration=1000, count=(0, 50), emission=(20, 20), emission_scale=None,
            life=(1000, 1000), life_scale=None, x_offset=None, y_offset=None, shape="point", spawn=(0, 0),
            size=(20, 20), size_scale=None, velocity=None, velocity_scale=None, angle=(90, 90), angle_low=None,
            rotation=None, wind=None, gravity=None, colors=((1, 1, 1),), color_times=None, alpha=(1, 0),
            alpha_scale=None, continuous=False, additive=True, attached=False, aligned=False):
    lines = [name]
    lines += ranged("Delay", (delay, delay), active=delay > 0)
    lines += ["- Duration - ", f"lowMin: {float(duration)}", f"lowMax: {float(duration)}"]
    lines += ["- Count - ", f"min: {count[0]}", f"max: {count[1]}"]
    lines += ranged("Emission", (0, 0), emission, scaling=emission_scale)
    lines += ranged("Life", (0, 0), life, scaling=life_scale)
    lines += ["- Life Offset - ", "active: false"]
    lines += ranged("X Offset", x_offset or (0, 0), active=x_offset is not None)
    lines += ranged("Y Offset", y_offset or (0, 0), active=y_offset is not None)
    lines += ["- Spawn Shape - ", f"shape: {shape}"]
    if shape == "ellipse":
        lines += ["edges: false", "side: both"]
    lines += ranged("Spawn Width", (0, 0), (spawn[0], spawn[0]))
    lines += ranged("Spawn Height", (0, 0), (spawn[1], spawn[1]))
    lines += ranged("Scale", (0, 0), size, scaling=size_scale)
    lines += ranged("Velocity", (0, 0), velocity or (0, 0), active=velocity is not None, scaling=velocity_scale)
    lines += ranged("Angle", angle_low or (angle[0], angle[0]), angle, active=True)
    lines += ranged("Rotation", rotation[0] if rotation else (0, 0), rotation[1] if rotation else None,
                    active=rotation is not None, relative=True)
    lines += ranged("Wind", (0, 0), (wind, wind) if wind is not None else None, active=wind is not None)
    lines += ranged("Gravity", (0, 0), (gravity, gravity) if gravity is not None else None,
                    active=gravity is not None)
    times = color_times or ([0.0] if len(colors) == 1 else [i / (len(colors) - 1) for i in range(len(colors))])
    lines += ["- Tint - ", f"colorsCount: {3 * len(colors)}"]
    flat = [v for c in colors for v in c]
    lines += [f"colors{i}: {float(v)}" for i, v in enumerate(flat)]
    lines += [f"timelineCount: {len(times)}"] + [f"timeline{i}: {float(t)}" for i, t in enumerate(times)]
    lines += ranged("Transparency", (0, 0), (1, 1), scaling=list(alpha_scale or alpha))
    lines += ["- Options - ", f"attached: {'true' if attached else 'false'}",
              f"continuous: {'true' if continuous else 'false'}", f"aligned: {'true' if aligned else 'false'}",
              f"additive: {'true' if additive else 'false'}", "behind: false", "premultipliedAlpha: false",
              "spriteMode: single"]
    lines += ["- Image Paths -", image + ".png"]
    return "\n".join(lines) + "\n"


def effect(*emitters):
    return "\n".join(emitters)


P = "boardscene-"  # the particle images of tools/artgen/manifests/loose/particles/boardscene.art

EFFECTS = {
    # ---- decorations
    "bg_fancy_more": effect(emitter("Motes", P + "mote", duration=3000, continuous=True, count=(0, 80),
                                    emission=(14, 14), life=(5000, 7000), shape="square", spawn=(1800, 900),
                                    size=(10, 26), size_scale=[0.3, 1, 0.2], velocity=(10, 30), angle=(60, 120),
                                    colors=((1, 0.9, 0.6),), alpha_scale=[0, 0.8, 0.8, 0])),
    "bg_fancy": effect(emitter("Motes", P + "mote", duration=3000, continuous=True, count=(0, 40),
                               emission=(6, 6), life=(5000, 7000), shape="square", spawn=(1800, 900), size=(8, 20),
                               size_scale=[0.3, 1, 0.2], velocity=(10, 25), angle=(60, 120),
                               colors=((0.8, 1, 0.9),), alpha_scale=[0, 0.7, 0.7, 0])),
    "bg_smoke_pillar": effect(*[emitter(f"Smoke{side}", P + "smoke", duration=2000, continuous=True, count=(0, 60),
                                        emission=(8, 8), life=(4000, 5000), x_offset=(dx, dx), shape="point",
                                        size=(60, 90), size_scale=[0.4, 1.6], velocity=(40, 70), angle=(80, 100),
                                        wind=6, colors=((0.75, 0.7, 0.68),), alpha_scale=[0, 0.35, 0],
                                        additive=False) for side, dx in (("Left", -730), ("Right", 730))]),
    "bg_clouds": effect(emitter("Clouds", P + "cloud", duration=4000, continuous=True, count=(0, 14),
                                emission=(1, 1), life=(24000, 30000), x_offset=(-1300, -1300), shape="line",
                                spawn=(0, 500), size=(260, 420), velocity=(70, 100), angle=(0, 0),
                                colors=((1, 1, 1),), alpha_scale=[0, 0.75, 0.75, 0], additive=False)),
    "bg_clouds2": effect(emitter("Clouds", P + "cloud", duration=4000, continuous=True, count=(0, 18),
                                 emission=(1, 1), life=(20000, 26000), x_offset=(-1300, -1300), shape="line",
                                 spawn=(0, 300), size=(300, 480), velocity=(90, 130), angle=(0, 0),
                                 colors=((0.35, 0.38, 0.45),), alpha_scale=[0, 0.8, 0.8, 0], additive=False)),
    "bg_waterfall": effect(*[emitter(f"Spray{side}", P + "smoke", duration=2000, continuous=True, count=(0, 70),
                                     emission=(16, 16), life=(1500, 2200), x_offset=(dx, dx), shape="line",
                                     spawn=(70, 0), size=(40, 80), size_scale=[0.5, 1.5], velocity=(30, 80),
                                     angle=(60, 120), colors=((1, 1, 1),), alpha_scale=[0, 0.55, 0],
                                     additive=False) for side, dx in (("Left", -634), ("Right", 634))]),
    "bg_water_down": effect(*[emitter(f"Drops{side}", P + "drop", duration=2000, continuous=True, count=(0, 60),
                                      emission=(24, 24), life=(1500, 1800), x_offset=(dx, dx), shape="line",
                                      spawn=(60, 0), size=(6, 12), velocity=(420, 520), angle=(268, 272),
                                      colors=((0.85, 0.95, 1),), alpha_scale=[0.9, 0.9, 0])
                              for side, dx in (("Left", -634), ("Right", 634))]),
    "bg_mermaid": effect(emitter("Bubbles", P + "bubble", duration=2000, continuous=True, count=(0, 30),
                                 emission=(5, 5), life=(3000, 4000), shape="line", spawn=(240, 0), size=(8, 22),
                                 velocity=(40, 80), angle=(80, 100), wind=4, colors=((0.85, 0.95, 1),),
                                 alpha_scale=[0, 0.8, 0], additive=False)),
    "bg_fire_pillar": effect(*[emitter(f"Fire{side}", P + "flame", duration=2000, continuous=True, count=(0, 90),
                                       emission=(40, 40), life=(900, 1300), x_offset=(dx, dx), shape="line",
                                       spawn=(50, 0), size=(50, 90), size_scale=[1, 0.3], velocity=(220, 320),
                                       angle=(84, 96), colors=((1, 0.9, 0.5), (1, 0.45, 0.1), (0.6, 0.1, 0.05)),
                                       alpha_scale=[0.9, 0.7, 0]) for side, dx in (("Left", -768), ("Right", 768))]),
    "bg_dragon_mouth_lava": effect(emitter("Sparks", P + "ember", duration=2000, continuous=True, count=(0, 80),
                                           emission=(20, 20), life=(1800, 2600), shape="line", spawn=(1900, 0),
                                           size=(6, 14), velocity=(60, 160), angle=(70, 110), gravity=-30,
                                           colors=((1, 0.8, 0.3), (1, 0.3, 0.05)), alpha_scale=[1, 0.8, 0])),
    "bg_smoke_bigger_2": effect(*[emitter(f"Smoke{side}", P + "smoke", duration=2000, continuous=True,
                                          count=(0, 40), emission=(6, 6), life=(4500, 5500), x_offset=(dx, dx),
                                          size=(110, 160), size_scale=[0.4, 1.8], velocity=(40, 60),
                                          angle=(80, 100), wind=10, colors=((0.25, 0.2, 0.2),),
                                          alpha_scale=[0, 0.5, 0], additive=False)
                                  for side, dx in (("Left", -768), ("Right", 768))]),
    "bg_floating_more": effect(emitter("Souls", P + "mote", duration=3000, continuous=True, count=(0, 50),
                                       emission=(8, 8), life=(6000, 8000), shape="line", spawn=(1800, 0),
                                       size=(14, 30), size_scale=[0.3, 1, 0.4], velocity=(30, 60),
                                       angle=(75, 105), colors=((0.6, 0.8, 1), (0.8, 0.6, 1)),
                                       alpha_scale=[0, 0.8, 0])),
    "bg_snow": effect(emitter("Snow", P + "snow", duration=3000, continuous=True, count=(0, 220),
                              emission=(30, 30), life=(8000, 10000), shape="line", spawn=(2100, 0), size=(8, 20),
                              velocity=(60, 110), angle=(255, 285), wind=-8, colors=((1, 1, 1),),
                              alpha_scale=[0.9, 0.9, 0.3], additive=False)),
    "bg_dust": effect(emitter("Sand", P + "smoke", duration=3000, continuous=True, count=(0, 60),
                              emission=(10, 10), life=(5000, 6000), x_offset=(-1100, -1100), shape="line",
                              spawn=(0, 400), size=(50, 120), velocity=(200, 280), angle=(-5, 10),
                              colors=((0.95, 0.8, 0.55),), alpha_scale=[0, 0.45, 0], additive=False)),
    "bg_eyes": effect(*[emitter(f"Eye{n}", P + "eye", delay=n * 700, duration=3200, continuous=True,
                                count=(0, 1), emission=(1, 1), life=(2400, 2400), x_offset=(dx, dx), size=(18, 18),
                                colors=((1, 0.85, 0.2),), alpha_scale=[0, 1, 1, 1, 0])
                        for n, dx in ((0, -14), (1, 14))]),
    "rain_strong": effect(emitter("Rain", P + "rain", duration=2000, continuous=True, count=(0, 300),
                                  emission=(140, 140), life=(1200, 1400), shape="line", spawn=(2300, 0),
                                  size=(4, 6), velocity=(1100, 1300), angle=(255, 260), colors=((0.75, 0.8, 0.9),),
                                  alpha_scale=[0.7, 0.7, 0.2], aligned=True, additive=False)),
    "clouds_ray": effect(emitter("Flash", P + "glow", duration=7000, continuous=True, count=(0, 2),
                                 emission=(0.3, 0.3), life=(500, 500), shape="square", spawn=(800, 200),
                                 size=(500, 700), colors=((0.9, 0.9, 1),), alpha_scale=[0, 0.9, 0.2, 0.7, 0])),
    "board_zoom": effect(emitter("Burst", P + "star", duration=300, count=(0, 120), emission=(300, 300),
                                 life=(700, 1100), shape="ellipse", spawn=(120, 120), size=(16, 40),
                                 size_scale=[1, 0.2], velocity=(350, 650), angle=(0, 360), angle_low=(0, 0),
                                 rotation=((0, 360), (0, 360)), colors=((1, 0.95, 0.7), (1, 0.7, 0.3)),
                                 alpha_scale=[1, 0])),
    # ---- level introduction
    "flame_chamber": effect(emitter("Glow", P + "glow", duration=2000, count=(0, 30), emission=(14, 14),
                                    life=(800, 1200), shape="square", spawn=(700, 120), size=(160, 260),
                                    size_scale=[0.6, 1.2], colors=((1, 0.6, 0.2), (0.8, 0.2, 0.05)),
                                    alpha_scale=[0, 0.6, 0])),
    "dragon_flame_mouth": effect(emitter("Breath", P + "flame", duration=1800, count=(0, 160), emission=(90, 90),
                                         life=(700, 900), x_offset=(530, 530), y_offset=(-190, -190),
                                         size=(40, 110), size_scale=[0.4, 1.6], velocity=(700, 900),
                                         angle=(-8, 8), colors=((1, 1, 0.7), (1, 0.6, 0.1), (0.7, 0.15, 0.05)),
                                         alpha_scale=[1, 0.8, 0])),
    # ---- board
    "hex_placed": effect(emitter("Sparkle", P + "star", duration=200, count=(0, 20), emission=(100, 100),
                                 life=(400, 600), shape="ellipse", spawn=(40, 40), size=(10, 24),
                                 size_scale=[1, 0], velocity=(60, 140), angle=(0, 360), angle_low=(0, 0),
                                 colors=((1, 1, 0.85),), alpha_scale=[1, 0])),
    "board_message": effect(emitter("Glow", P + "glow", duration=1500, count=(0, 20), emission=(12, 12),
                                    life=(900, 1300), x_offset=(510, 510), shape="square", spawn=(900, 40),
                                    size=(80, 140), colors=((1, 0.85, 0.5),), alpha_scale=[0, 0.5, 0])),
    "victory_window": effect(emitter("Stars", P + "star", duration=1800, count=(0, 60), emission=(30, 30),
                                     life=(1200, 1600), shape="line", spawn=(480, 0), size=(14, 32),
                                     size_scale=[0.2, 1, 0], velocity=(40, 120), angle=(40, 140),
                                     rotation=((0, 360), (0, 180)), colors=((1, 0.9, 0.5),), alpha_scale=[1, 0])),
    # ---- victory
    "well_done_streak_right": effect(emitter("Streak", P + "streak", duration=800, count=(0, 80), emission=(90, 90),
                                             life=(500, 700), shape="line", spawn=(0, 60), size=(60, 120),
                                             velocity=(40, 80), angle=(180, 180), colors=((1, 0.9, 0.5),),
                                             alpha_scale=[1, 0])),
    "well_done_streak_left": effect(emitter("Streak", P + "streak", duration=800, count=(0, 80), emission=(90, 90),
                                            life=(500, 700), shape="line", spawn=(0, 60), size=(60, 120),
                                            velocity=(40, 80), angle=(0, 0), colors=((0.7, 0.9, 1),),
                                            alpha_scale=[1, 0])),
    "fireworks": effect(
        emitter("Burst", P + "spark", delay=100, duration=250, count=(0, 150), emission=(600, 600), life=(1100, 1500),
                size=(14, 28), size_scale=[1, 0.4], velocity=(300, 460), velocity_scale=[1, 0.2], angle=(0, 360),
                angle_low=(0, 0), gravity=-120, colors=((1, 0.95, 0.6), (1, 0.4, 0.5), (0.5, 0.4, 1)),
                alpha_scale=[1, 1, 0]),
        emitter("Flash", P + "glow", delay=100, duration=150, count=(0, 2), emission=(10, 10), life=(400, 400),
                size=(260, 260), colors=((1, 0.9, 0.7),), alpha_scale=[0.9, 0]),
        emitter("Rocket", P + "spark", duration=100, count=(0, 20), emission=(150, 150), life=(300, 400),
                y_offset=(-30, -30), size=(8, 14), velocity=(40, 90), angle=(250, 290), colors=((1, 0.8, 0.4),),
                alpha_scale=[1, 0])),
    # ---- hero powers
    "hero_power_assigned": effect(emitter("Stars", P + "star", duration=2200, count=(0, 80), emission=(40, 40),
                                          life=(800, 1200), shape="ellipse", spawn=(100, 100), size=(14, 30),
                                          size_scale=[1, 0], velocity=(40, 120), angle=(0, 360), angle_low=(0, 0),
                                          colors=((1, 0.9, 0.4),), alpha_scale=[1, 0])),
    "hero_power_hover": effect(emitter("Halo", P + "glow", duration=1000, continuous=True, count=(0, 10),
                                       emission=(6, 6), life=(900, 900), size=(130, 150), size_scale=[0.8, 1.1],
                                       colors=((1, 0.85, 0.4),), alpha_scale=[0, 0.45, 0])),
    "hero_power_click": effect(emitter("Burst", P + "spark", duration=150, count=(0, 40), emission=(260, 260),
                                       life=(500, 700), size=(12, 24), size_scale=[1, 0], velocity=(160, 260),
                                       angle=(0, 360), angle_low=(0, 0), colors=((1, 0.95, 0.7),),
                                       alpha_scale=[1, 0])),
    "hero_power_prescience": effect(emitter("Vision", P + "mote", duration=900, count=(0, 80), emission=(90, 90),
                                            life=(800, 1200), shape="line", spawn=(520, 0), size=(16, 34),
                                            size_scale=[0.3, 1, 0], velocity=(60, 140), angle=(60, 120),
                                            colors=((0.5, 0.8, 1), (0.8, 0.6, 1)), alpha_scale=[1, 0])),
    "hero_power_silence": effect(emitter("Chains", P + "mote", duration=1500, count=(0, 60), emission=(40, 40),
                                         life=(900, 1300), shape="line", spawn=(700, 0), size=(14, 28),
                                         velocity=(30, 70), angle=(80, 100), colors=((0.8, 0.85, 0.95),),
                                         alpha_scale=[0, 0.9, 0])),
    "hero_power_silence_break": effect(emitter("Shards", P + "spark", duration=200, count=(0, 60),
                                               emission=(300, 300), life=(700, 1000), shape="line", spawn=(700, 0),
                                               size=(12, 26), velocity=(200, 400), angle=(0, 360), angle_low=(0, 0),
                                               gravity=-200, colors=((0.85, 0.9, 1),), alpha_scale=[1, 0])),
}

# Effects of the board screen that other parts of the board scene's actor list name and that are
# drawn elsewhere (the board views' trails and halo, the board effects): written there, not here.


# ---------------------------------------------------------------------------------------------


def outputs():
    files = {}
    for realm in range(1, REALMS + 1):
        actors = template(realm)
        folder = f"assets/scenes/SceneBoard{realm}"
        files[f"{folder}/default.actors"] = actor_list(actors)
        files[f"{folder}/properties"] = properties(realm, actors)
    # The final battle is fought in the last realm.
    final = template(REALMS)
    files["assets/scenes/SceneBoardBattleFinal/default.actors"] = actor_list(final)
    files["assets/scenes/SceneBoardBattleFinal/properties"] = properties(REALMS, final)
    for name, text in {**EFFECTS, **battle.effects(sys.modules[__name__])}.items():
        files[f"assets/particles/{name}.fx"] = text
    return files


def write_or_check(files, tool):
    """Writes the generated files that differ from the tree; with --check only lists them and fails."""
    check = "--check" in sys.argv[1:]
    stale = []
    for rel, text in files.items():
        path = os.path.join(ROOT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
    if check and stale:
        print(f"out of date (run {tool}):", *stale, sep="\n  ")
        return 1
    if not check:
        print(f"{len(stale)} file(s) written")
    return 0


def main():
    return write_or_check(outputs(), "tools/boardscenes/board_scenes.py")


if __name__ == "__main__":
    sys.exit(main())
