#!/usr/bin/env python3
"""Writes the scene folders of the dialogue cut-scenes (assets/scenes/SceneCidi*).

Every cut-scene folder holds the realm's background between the two frame bars, the portraits
its lines slide in (imgChar: the main speaker, imgChar2: a second one), the prompt label and,
where a line names it, the particle widget particles_cidi. Run it from the repository root after
changing the table below; the folders are committed.
"""
import os

WIDGETS = 'com.mossgate.KORVEL2.actors.widgets.'

# Speaker -> (atlas, region, x, y, width, height). Portraits stand on the bottom bar, centred.
def centred(atlas, region, w, h, y=100):
    return (atlas, region, round(960 - w / 2, 1), y, w, h)

SPEAKERS = {
    'derek':     ('cidi1', 'BigElf', 543, 102, 834, 996),
    'greenie':   ('cidi2', 'BigGnome', 581, 130, 758, 940),
    'rebecca':   ('cidi2', 'BigRebecca', 283.5, 111.5, 1353, 977),
    'claudine':  ('cidiclaudine', 'ClaudineGrande', 481.5, 124.5, 957, 951),
    'donjuan':   centred('cididonjuan', 'BigDonJuan', 840, 990),
    'siegfried': centred('cidisiegfried', 'BigSiegfried', 1180, 960, 110),
    'coralia':   centred('cidicoralia', 'BigCoralia', 880, 990),
    'baltazar':  centred('cidibaltazar', 'BigBaltazar', 1180, 960, 110),
    'shenmmir':  centred('cidishenmmir', 'BigShenmmir', 1180, 960, 110),
    'ishmmadur': centred('cidiishmmadur', 'BigIshmmadur', 1180, 960, 110),
    'kreuss':    centred('cidikreuss', 'BigKreuss', 942, 1050, 80),
    'yela':      centred('cidiyela', 'BigYela', 880, 990),
    'iris':      centred('cidiiris', 'BigIris', 900, 990),
    'lilith':    centred('cidililith', 'BigLilith', 1237, 1055, 72),
    'burk':      centred('cidiburk', 'BigBurk', 1100, 990),
}

# Folder -> (realm background, imgChar speaker or None, imgChar2 speaker or None, particles?)
FOLDERS = {
    'SceneCidi1a': (1, 'derek', 'claudine', False),
    'SceneCidi1': (1, 'derek', None, False),
    'SceneCidi2a': (2, 'greenie', None, False),
    'SceneCidi2b': (2, 'derek', None, False),
    'SceneCidi2c': (2, 'rebecca', None, False),
    'SceneCidiTutorial': (1, None, 'claudine', False),
    'SceneCidiMinigames': (1, None, 'claudine', False),
    'SceneCidi3a': (3, 'derek', None, False),
    'SceneCidi3b': (3, 'donjuan', None, False),
    'SceneCidi3c': (3, 'donjuan', None, False),
    'SceneCidi3d': (3, 'derek', None, False),
    'SceneCidi3e': (3, 'donjuan', None, False),
    'SceneCidi3f': (3, 'donjuan', None, False),
    'SceneCidi3g': (3, 'donjuan', None, False),
    'SceneCidi4a': (4, 'derek', None, False),
    'SceneCidi4b': (4, 'siegfried', None, True),
    'SceneCidi4c': (4, 'siegfried', None, True),
    'SceneCidi4d': (4, 'coralia', None, False),
    'SceneCidi4e': (4, 'coralia', None, False),
    'SceneCidi4f': (4, 'coralia', None, False),
    'SceneCidi4g': (4, 'coralia', None, False),
    'SceneCidi5a': (5, 'derek', None, False),
    'SceneCidi5b': (5, 'baltazar', None, True),
    'SceneCidi5c': (5, 'baltazar', None, True),
    'SceneCidi5d': (5, 'shenmmir', None, True),
    'SceneCidi6a': (6, 'shenmmir', None, True),
    'SceneCidi6b': (6, 'derek', None, False),
    'SceneCidi6c': (6, 'ishmmadur', None, True),
    'SceneCidi6d': (6, 'ishmmadur', None, True),
    'SceneCidi7a': (7, 'kreuss', None, True),
    'SceneCidi7b': (7, 'yela', 'iris', False),
    'SceneCidi7c': (7, 'yela', None, False),
    'SceneCidi7d': (7, 'yela', None, False),
    'SceneCidi7e': (7, 'ishmmadur', None, True),
    'SceneCidi7f': (7, 'yela', None, True),
    'SceneCidi7g': (7, 'yela', None, False),
    'SceneCidi7h': (7, 'ishmmadur', None, True),
    'SceneCidi8a': (8, 'iris', None, False),
    'SceneCidi8b': (8, 'iris', None, False),
    'SceneCidi8c': (8, 'iris', None, False),
    'SceneCidi8d': (8, 'iris', None, False),
    'SceneCidi8e': (8, 'derek', None, False),
    'SceneCidi9a': (9, 'lilith', 'burk', True),
    'SceneCidi9b': (9, 'derek', None, False),
    'SceneCidi9c': (9, 'greenie', None, False),
    'SceneCidi9d': (9, 'burk', None, False),
    'SceneCidi10a': (10, 'derek', None, False),
    'SceneCidi10b': (10, 'lilith', None, True),
    'SceneCidi10c': (10, 'lilith', None, True),
    'SceneCidi10d': (10, 'lilith', None, True),
    'SceneCidiFinal': (10, 'derek', None, True),
}

PARTICLES_EFFECT = 'particles_cidi'
PARTICLES_AT = (960, 420)


def image(name, x, y, w, h, glyph):
    return f'{{class:{WIDGETS}QEVImage,Name:{name},X:{x},Y:{y},Width:{w},Height:{h},Glyph:{glyph}}}'


def write(folder, realm, main, second, particles):
    speakers = [s for s in (main, second) if s]
    atlases = ['cidi', f'bg{realm}']
    for s in speakers:
        if SPEAKERS[s][0] not in atlases:
            atlases.append(SPEAKERS[s][0])
    props = ('{atlases:[' + ','.join(atlases) + '],fonts:[arial-30],skins:[uiskin],'
             + (f'particles:[{PARTICLES_EFFECT}],' if particles else '')
             + 'musics:[Cidi],stages:[{name:default}],viewportWidth:1920,viewportHeight:1200,'
             'viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:FIT}}\n')
    rows = [image('imgBg', 0, 0, 1920, 1200, f'bg{realm}/background{realm}')]
    for actor, s in (('imgChar', main), ('imgChar2', second)):
        if s:
            atlas, region, x, y, w, h = SPEAKERS[s]
            rows.append(image(actor, x, y, w, h, f'{atlas}/{region}'))
    if particles:
        rows.append(f'{{class:{WIDGETS}QEVParticles,Active:false,Name:particles_cidi,'
                    f'X:{PARTICLES_AT[0]},Y:{PARTICLES_AT[1]},Particles:{PARTICLES_EFFECT}}}')
    rows.append(image('borderBot', 0, 0, 1920, 200, 'cidi/cidiborder'))
    rows.append(image('borderTop', 0, 1000, 1920, 200, 'cidi/cidiborder'))
    if folder == 'SceneCidi2c':
        prompt = 'X:757.5,Y:1090,Width:405,Height:42,Text:Click anywhere to continue'
    else:
        prompt = 'X:525,Y:120,Width:870,Height:30,Text:""'
    rows.append(f'{{class:{WIDGETS}QEVLabel,Skin:uiskin,Style:default,Name:lblMessage,{prompt},'
                'Background:"",Font:arial-30,FontColor:ffffffff,Align:8}')
    path = os.path.join('assets', 'scenes', folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, 'properties'), 'w') as f:
        f.write(props)
    with open(os.path.join(path, 'default.actors'), 'w') as f:
        for i, r in enumerate(rows, start=1):
            f.write(r + '\n' + f'ID: {i}, PID: 0\n')


if __name__ == '__main__':
    for folder, (realm, main, second, particles) in FOLDERS.items():
        write(folder, realm, main, second, particles)
