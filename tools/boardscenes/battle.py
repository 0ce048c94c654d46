"""The battle boards' actors and particle effects, part of every board scene's actor list.

Battles are played on the realms' board folders ("SceneBoardBattle3" plays on "SceneBoard3", ...)
and on "SceneBoardBattleFinal", so every board folder carries the rival's corner, the player's
corner, the "VS" introduction, the energy bar, the speech cloud, the defeat and potion effects and
the colosseum unlock window. board_scenes.py adds these to its template; `h` is that module (its
actor-list helpers).

The battle screen, 1920 x 1200 (the board band 290..970 in the middle):

    rival (portraits at half size, 380 x 360)     player
      portrait   60..440 x 560..920                 portrait  1500..1880 x 330..690
      name plate     505..555                        name plate     270..320
      energy bar     440..500
    the speech cloud stands right of the rival's portrait, over the board's left edge.

Every portrait is an actor of 760 x 720 (the "VS" introduction shows them at full size) over a
region drawn at 456 x 432, so that the corners, where they stay, show them crisp.
"""

PORTRAIT_W, PORTRAIT_H = 760, 720

# Rival portraits: actor name -> region of the "battle" atlas. The characters are those of
# tools/artgen/manifests/textures/battle/rivals.art (which keeps the table of their looks).
RIVALS = [
    ("imgBattleBossElf", "bossderek"),
    ("imgBattleBossElfEvil", "bossderekevil"),
    ("imgBattleBossGnome", "bossgreenie"),
    ("imgBattleBossRebecca", "bossrebecca"),
    ("imgBattleBossDonJuan", "bossdonjuan"),
    ("imgBattleBossSigfried", "bosssiegfried"),
    ("imgBattleBossSirena", "bosscoralia"),
    ("imgBattleBossFire", "bossbaltazar"),
    ("imgBattleBossShenmue", "bossshenmmir"),
    ("imgBattleBossIshmadur", "bossishmmadur"),
    ("imgBattleBossFrozeil", "bossfrozzeil"),
    ("imgBattleBossIceWoman", "bossyela"),
    ("imgBattleBossEgipcia", "bossiris"),
    ("imgBattleBossOgre", "bossburk"),
    ("imgBattleBossLilith", "bosslilith"),
    ("imgBattleBossSobeek", "bosssobeek"),
    ("imgBattleBossDarkestan", "bossderkestan"),
    ("imgBattleBossG", "bosswildheen"),
    ("imgBattleBossDarkMentor", "bosskreuss"),
]

INK = "3a2410ff"
CREAM = "fff2c8ff"
GOLD = "ffd75aff"

SOUNDS = [
    "boardBattleStart1", "boardBattleStart2", "boardBattleStart3", "battleAvatarActivated", "battleRivalActivated",
    "boardBattleRivalHealthRecoveredStart", "boardBattleRivalHealthRecoveredEnd", "boardBattleBossUnlocked",
]


def actors(h):
    portraits = [h.img("imgBattleAvatar", 1500, 330, PORTRAIT_W, PORTRAIT_H, "battle/avatarclaudine")]
    portraits += [h.img(name, 60, 560, PORTRAIT_W, PORTRAIT_H, "battle/" + region) for name, region in RIVALS]
    return [
        # Behind the portraits: the glow of the side whose turn it is (the rival's own is unused).
        h.fx("particles_battle_avatar_bg", 0, 0, "battle_avatar_bg"),
        h.fx("particles_battle_rival_bg", 0, 0, "battle_rival_bg"),
    ] + portraits + [
        h.img("imgBattleBossEmptyCircle", 60, 560, PORTRAIT_W, PORTRAIT_H, "battle/emptycircle"),
        # Name plates (the labels are sized to the name and centred on the plate).
        h.img("imgBattleBossName", 40, 502, 420, 62, "battle/nameplaterival"),
        h.lbl("lblBattleBossName", 50, 510, 400, 46, "Rival", "estrangelo_edessa_regular_24", CREAM, 1),
        h.img("imgBattleAvatarName", 1480, 266, 420, 62, "battle/nameplateplayer"),
        h.lbl("lblBattleAvatarName", 1490, 274, 400, 46, "Claudine", "estrangelo_edessa_regular_24", CREAM, 1),
        # The rival's energy.
        h.img("imgBattleEnergyBarBg", 70, 444, 380, 50, "battle/energybarbg"),
        h.img("imgBattleEnergyBarFill", 112, 455, 326, 28, "battle/energybarfill"),
        h.img("imgBattleEnergyBarHeart", 40, 434, 72, 68, "battle/energyheart"),
        h.lbl("lblBattleBossEnergy", 112, 450, 326, 38, "0/0", "arial-30", "ffffffff", 1),
        # The rival speaks.
        h.img("imgRivalMessageCloud", 400, 700, 620, 270, "battle/speechcloud"),
        h.lbl("lblRivalMessage", 430, 800, 550, 150, "", "estrangelo_edessa_regular_24", INK, 10),
        # The "VS" introduction.
        h.fx("particles_battleVSCollisionLeft", 100, 800, "battle_vs_collision_left"),
        h.fx("particles_battleVSCollisionRight", 1720, 400, "battle_vs_collision_right"),
        h.fx("particles_battleVSExplosion", 960, 600, "battle_vs_explosion"),
        h.img("imgBattleBossLetterV", 800, 500, 240, 280, "battle/letterv"),
        h.img("imgBattleBossLetterS", 890, 340, 220, 280, "battle/letters"),
        h.fx("particles_battleHeroSetLeft", 250, 740, "battle_hero_set"),
        h.fx("particles_battleHeroSetRight", 1690, 510, "battle_hero_set"),
        # Potions the rival drinks, its defeat.
        h.fx("particles_potion_activated", 0, 0, "battle_potion_activated"),
        h.fx("particles_battle_potion", 60, 640, "battle_potion"),
        h.fx("particles_battle_defeat", 250, 790, "battle_defeat"),
        h.fx("particles_battle_shatter", 250, 790, "battle_shatter"),
        h.fx("particles_battle_defeat_smoke", 180, 680, "battle_defeat_smoke"),
    ]


def windows(h):
    """The colosseum unlock window (after a won battle's summary)."""
    return [
        h.window("winColosseumUnlock", 510, 180, 900, 840, "New Rival!", "battle/wincolosseumunlock", [
            h.img("imgWinColosseumLaurel", 40, 360, 460, 440, "battle/laurel"),
            h.img("imgWinColosseumGate", 520, 420, 320, 300, "battle/colosseumgate"),
            h.lbl("lblWinColosseumDescription", 45, 270, 800, 140, "", "estrangelo_edessa_regular_24", INK, 10),
            h.tbtn("btnOKWinColosseum", 340, 36, 220, 84, "OK", "board/btngreen", "board/btngreendown"),
        ], title_pad=0),
    ]


def effects(h):
    """The battle particle effects (images of tools/artgen/manifests/loose/particles/battle.art)."""
    P = "battle-"
    E, emitter = h.effect, h.emitter
    return {
        # Behind the active portrait: a slow golden (player) or crimson (rival) halo.
        "battle_avatar_bg": E(
            emitter("Halo", P + "halo", duration=2000, continuous=True, count=(0, 8), emission=(3, 3),
                    life=(2200, 2600), size=(420, 460), size_scale=[0.85, 1.05], colors=((1, 0.85, 0.45),),
                    alpha_scale=[0, 0.55, 0.55, 0]),
            emitter("Motes", P + "spark", duration=2000, continuous=True, count=(0, 40), emission=(14, 14),
                    life=(1400, 2000), shape="ellipse", spawn=(360, 340), size=(10, 22), size_scale=[0.4, 1, 0],
                    velocity=(20, 50), angle=(60, 120), colors=((1, 0.95, 0.7),), alpha_scale=[0, 1, 0])),
        "battle_rival_bg": E(
            emitter("Halo", P + "halo", duration=2000, continuous=True, count=(0, 8), emission=(3, 3),
                    life=(2200, 2600), size=(420, 460), size_scale=[0.85, 1.05], colors=((1, 0.3, 0.25),),
                    alpha_scale=[0, 0.5, 0.5, 0])),
        # Two comets that meet in the middle of the screen.
        "battle_vs_collision_left": E(
            emitter("Comet", P + "flare", duration=1200, count=(0, 200), emission=(160, 160), life=(350, 450),
                    size=(50, 90), size_scale=[1, 0.1], velocity=(20, 60), angle=(0, 360), angle_low=(0, 0),
                    colors=((1, 0.95, 0.6), (1, 0.55, 0.15)), alpha_scale=[1, 0], attached=False),
            emitter("Sparks", P + "spark", duration=1200, count=(0, 120), emission=(90, 90), life=(400, 700),
                    size=(10, 22), size_scale=[1, 0], velocity=(60, 160), angle=(0, 360), angle_low=(0, 0),
                    colors=((1, 0.8, 0.3),), alpha_scale=[1, 0])),
        "battle_vs_collision_right": E(
            emitter("Comet", P + "flare", duration=1200, count=(0, 200), emission=(160, 160), life=(350, 450),
                    size=(50, 90), size_scale=[1, 0.1], velocity=(20, 60), angle=(0, 360), angle_low=(0, 0),
                    colors=((0.7, 0.85, 1), (0.45, 0.3, 1)), alpha_scale=[1, 0]),
            emitter("Sparks", P + "spark", duration=1200, count=(0, 120), emission=(90, 90), life=(400, 700),
                    size=(10, 22), size_scale=[1, 0], velocity=(60, 160), angle=(0, 360), angle_low=(0, 0),
                    colors=((0.7, 0.8, 1),), alpha_scale=[1, 0])),
        # The clash: a flash, a ring and a shower of sparks.
        "battle_vs_explosion": E(
            emitter("Flash", P + "halo", duration=120, count=(0, 3), emission=(30, 30), life=(600, 600),
                    size=(700, 700), size_scale=[0.4, 1.2], colors=((1, 0.95, 0.8),), alpha_scale=[1, 0]),
            emitter("Ring", P + "ring", duration=100, count=(0, 2), emission=(20, 20), life=(700, 700),
                    size=(200, 200), size_scale=[0.3, 4], colors=((1, 0.8, 0.4),), alpha_scale=[1, 0]),
            emitter("Sparks", P + "spark", duration=250, count=(0, 220), emission=(900, 900), life=(900, 1500),
                    size=(14, 30), size_scale=[1, 0.2], velocity=(400, 900), velocity_scale=[1, 0.15],
                    angle=(0, 360), angle_low=(0, 0), gravity=-150,
                    colors=((1, 0.95, 0.6), (1, 0.5, 0.2), (0.6, 0.3, 1)), alpha_scale=[1, 1, 0]),
            emitter("Embers", P + "flare", duration=300, count=(0, 40), emission=(120, 120), life=(1200, 1800),
                    shape="ellipse", spawn=(200, 200), size=(40, 80), size_scale=[1, 0], velocity=(40, 120),
                    angle=(0, 360), angle_low=(0, 0), colors=((1, 0.7, 0.3),), alpha_scale=[0.9, 0])),
        # A portrait settles in its corner.
        "battle_hero_set": E(
            emitter("Ring", P + "ring", duration=100, count=(0, 2), emission=(20, 20), life=(600, 600),
                    size=(260, 260), size_scale=[0.4, 1.6], colors=((1, 0.9, 0.55),), alpha_scale=[1, 0]),
            emitter("Stars", P + "star", duration=300, count=(0, 60), emission=(200, 200), life=(700, 1100),
                    shape="ellipse", spawn=(360, 340), size=(16, 34), size_scale=[1, 0], velocity=(30, 90),
                    angle=(0, 360), angle_low=(0, 0), colors=((1, 0.95, 0.7),), alpha_scale=[1, 0])),
        # A captured potion glows on its cell until the rival drinks it.
        "battle_potion_activated": E(
            emitter("Glow", P + "halo", duration=1000, continuous=True, count=(0, 6), emission=(5, 5),
                    life=(800, 1000), size=(90, 110), size_scale=[0.8, 1.1], colors=((0.35, 1, 0.55),),
                    alpha_scale=[0, 0.8, 0]),
            emitter("Bubbles", P + "bubble", duration=1000, continuous=True, count=(0, 30), emission=(18, 18),
                    life=(700, 1000), shape="ellipse", spawn=(50, 40), size=(8, 16), velocity=(30, 70),
                    angle=(70, 110), colors=((0.6, 1, 0.7),), alpha_scale=[0, 1, 0])),
        # The rival's energy comes back: green motes rising over its portrait.
        "battle_potion": E(
            emitter("Heal", P + "cross", duration=900, count=(0, 60), emission=(50, 50), life=(1200, 1600),
                    shape="line", spawn=(340, 0), x_offset=(190, 190), size=(20, 36), size_scale=[0.4, 1, 0],
                    velocity=(60, 120), angle=(80, 100), colors=((0.4, 1, 0.55),), alpha_scale=[0, 1, 0]),
            emitter("Glow", P + "halo", duration=600, count=(0, 4), emission=(6, 6), life=(1200, 1200),
                    x_offset=(190, 190), y_offset=(100, 100), size=(420, 420), colors=((0.3, 1, 0.5),),
                    alpha_scale=[0, 0.6, 0])),
        # The rival is beaten: a burst, its medallion shattering, smoke.
        "battle_defeat": E(
            emitter("Flash", P + "halo", duration=150, count=(0, 3), emission=(30, 30), life=(700, 700),
                    size=(600, 600), size_scale=[0.3, 1.3], colors=((1, 0.9, 0.7),), alpha_scale=[1, 0]),
            emitter("Fire", P + "flare", duration=400, count=(0, 120), emission=(400, 400), life=(700, 1200),
                    size=(40, 90), size_scale=[1, 0.2], velocity=(150, 420), velocity_scale=[1, 0.2],
                    angle=(0, 360), angle_low=(0, 0), colors=((1, 0.9, 0.5), (1, 0.4, 0.1), (0.4, 0.1, 0.1)),
                    alpha_scale=[1, 0])),
        "battle_shatter": E(
            emitter("Shards", P + "shard", duration=200, count=(0, 70), emission=(400, 400), life=(1200, 1800),
                    size=(20, 44), velocity=(250, 600), velocity_scale=[1, 0.4], angle=(0, 360), angle_low=(0, 0),
                    rotation=((0, 360), (180, 720)), gravity=-700, colors=((0.9, 0.8, 0.6), (0.6, 0.5, 0.45)),
                    alpha_scale=[1, 1, 0], additive=False)),
        "battle_defeat_smoke": E(
            emitter("Smoke", P + "smoke", duration=1500, count=(0, 40), emission=(20, 20), life=(2500, 3500),
                    shape="ellipse", spawn=(260, 200), size=(120, 200), size_scale=[0.5, 1.6], velocity=(20, 60),
                    angle=(70, 110), colors=((0.3, 0.27, 0.3),), alpha_scale=[0, 0.7, 0], additive=False)),
    }
