"""Every still and animated background, one to a bundle."""

from functools import partial

from lib import coast, lands, rooms, scenery
from lib.bundle import Bundle, animator, image, looping, sway, track
from lib.scenery import DAWN, DAY, DUSK, NIGHT

STANDARD, WIDE = (1536, 2048), (2560, 2048)

STILLS = {
    "bBlack": (STANDARD, lambda canvas: canvas.rect(0, 0, *STANDARD, "#000000")),
    "bFerry": (WIDE, coast.ferry),
    "bHarbourDusk": (WIDE, partial(coast.harbour, hour=DUSK)),
    "bHarbourDay": (WIDE, partial(coast.harbour, hour=DAY)),
    "bCliffDay": (STANDARD, partial(coast.cliff, hour=DAY, lit=False)),
    "bCliffDawn": (STANDARD, partial(coast.cliff, hour=DAWN)),
    "bGallery": (STANDARD, coast.gallery),
    "bCave": (STANDARD, coast.cave),
    "bCottageDay": (STANDARD, partial(rooms.cottage, hour=DAY)),
    "bStairs": (STANDARD, rooms.stairs),
    "bStage": (STANDARD, rooms.stage),
    "bAurora": (STANDARD, lands.aurora),
    "bCastle": (STANDARD, lands.castle),
    "bRooftops": (STANDARD, lands.rooftops),
    "bDunes": (STANDARD, lands.dunes),
    "bBlossom": (STANDARD, lands.blossom),
    "bOrbit": (STANDARD, lands.orbit),
}


def at(x, y):
    """The node position of a point of a standard background."""
    return [x - STANDARD[0] / 2, STANDARD[1] / 2 - y]

# What the pickers filter and order backgrounds by: tags, and the date an asset was added.
LABELS = {
    "bFerry": {"tag": "sea, day", "date": "14.02.2025"},
    "bHarbourDay": {"tag": "sea, day", "date": "03.09.2024"},
    "bCliffDay": {"tag": "sea, day, cliff", "date": "21.05.2023"},
    "bHarbourDusk": {"tag": "sea, day"},
    "bCliffDawn": {"tag": "sea, cliff", "date": "11.11.2022"},
    "bCliffNight": {"tag": "night, cliff", "date": "30.01.2025"},
    "bCottage": {"tag": "night, room", "date": "08.07.2024"},
    "bCottageDay": {"tag": "day, room"},
    "bStorm": {"tag": "sea, night", "date": "19.12.2024"},
}


class Animated(Bundle):
    """A backdrop with moving layers over it."""

    def __init__(self, name):
        super().__init__(name)
        self.id = name

    def layer(self, name, draw, size=STANDARD, **keys):
        return image(name, self.picture("tx" + name, size, draw), **keys)

    def spark(self, name, x, y, size, **keys):
        return self.layer(
            name,
            lambda canvas: scenery.lamp_light(canvas, size * 9, size * 6, size),
            (size * 18, size * 12),
            position=at(x, y),
            **keys,
        )

    def write(self, kind, backdrop, layers, states, elements=()):
        root = self.layer("Backdrop", backdrop, children=layers, animator=animator(**states), clip=True)
        if elements:
            root["components"] = {"UniBackSettings": {"elements": {name.lower(): name for name in elements}}}
        self.template(self.id, {**root, "name": self.id}, kind, **LABELS.get(self.id, {}))


def held(target, alpha):
    return track(target, "alpha", [0, alpha])


def cliff_at_night():
    scene = Animated("bCliffNight")
    beam = scene.layer(
        "Beam",
        lambda canvas: scenery.beam(canvas, 1400, 230, -1400),
        (1400, 460),
        pivot=[1, 0.5],
        position=at(*coast.CLIFF_LAMP),
    )
    light = {"name": "Light", "children": [beam, scene.spark("Lamp", *coast.CLIFF_LAMP, 50)]}
    stutter = track("Light", "alpha", [0, 1], [0.3, 0.2], [0.45, 0.9], [0.9, 0.1], [1.2, 0.7], [1.6, 0.5], [2.2, 0])
    scene.write(
        "BACKGROUNDANIM",
        partial(coast.cliff, hour=NIGHT, lit=False),
        [light],
        {
            "sweep": looping(10, sway("Light/Beam", "scaleX", 1, -1, 10), held("Light", 1)),
            "fail": {"length": 2.2, "next": "dark", "tracks": [stutter]},
            "dark": {"length": 0.1, "tracks": [held("Light", 0)]},
        },
    )


def cottage_at_night():
    scene = Animated("bCottage")
    fire = {
        "name": "Fire",
        "active": False,
        "children": [
            scene.layer("Glow", rooms.firelight),
            scene.layer("Flames", rooms.flames, (240, 300), pivot=[0.5, 0], position=at(1180, 1590)),
        ],
    }
    flicker = looping(
        3,
        sway("Fire/Flames", "scaleY", 0.86, 1.06, 3, 4),
        sway("Fire/Flames", "rotation", -3, 3, 3, 3),
        sway("Fire/Glow", "alpha", 0.75, 1, 3, 5),
    )
    scene.write(
        "UNIBACK",
        partial(rooms.cottage, hour=NIGHT),
        [fire, scene.layer("Letter", rooms.letter, active=False)],
        {"flicker": flicker},
        ("Fire", "Letter"),
    )


def lamp_room():
    scene = Animated("bLampRoom")
    three_short_one_long = ([0, 1], [0.3, 0], [0.7, 1], [1, 0], [1.4, 1], [1.7, 0], [2.2, 1], [3.6, 0])
    burning = looping(
        5, sway("Flame", "alpha", 0.88, 1, 5, 2), track("Signal", "alpha", *three_short_one_long, ease="step")
    )
    scene.write(
        "UNIBACK",
        rooms.lamp_room,
        [scene.layer("Flame", rooms.burning_lens, active=False), scene.spark("Signal", 1330, 1122, 18, active=False)],
        {"burning": burning},
        ("Flame", "Signal"),
    )


def storm():
    scene = Animated("bStorm")
    layers = [scene.layer("Lightning", coast.lightning, alpha=0)]
    tracks = [track("Lightning", "alpha", [0, 0], [5, 0], [5.06, 1], [5.5, 0], [8, 0], ease="linear")]
    for rank, (top, colour, phase) in enumerate(coast.WAVES):
        name, swell = f"Wave{rank}", 40 if rank % 2 else -40
        layers.append(scene.layer(name, partial(coast.wave, top=top + 50, colour=colour, phase=phase), (1800, 2148)))
        tracks += [sway(name, "x", -swell * 3, swell * 3, 8), sway(name, "y", swell, -swell, 8, 2)]
    scene.write("BACKGROUNDANIM", coast.storm_sky, layers, {"rage": looping(8, *tracks)})


def forest():
    scene = Animated("bForest")
    swarms = [
        scene.layer(f"Swarm{i}", partial(scenery.motes, count=24, colour="#f8f890", top=500, size=30, seed=i))
        for i in (0, 1)
    ]
    scene.write(
        "BACKGROUNDSLIMANIM",
        lands.forest,
        swarms,
        {
            "drift": looping(
                8,
                sway("Swarm0", "alpha", 0.1, 1, 8, 2),
                sway("Swarm1", "alpha", 1, 0.1, 8, 2),
                sway("Swarm0", "y", -40, 40, 8),
                sway("Swarm1", "x", -50, 50, 8),
            )
        },
    )


for still, (dimensions, painter) in STILLS.items():
    Bundle(still).picture(still, dimensions, painter, "BACKGROUND", **LABELS.get(still, {}))
for animated in (cliff_at_night, cottage_at_night, lamp_room, storm, forest):
    animated()
