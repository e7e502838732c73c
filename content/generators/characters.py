"""The character containers, every layer that goes into them, the cat, and the five character catalogues."""

from collections import defaultdict
from functools import partial
from xml.etree import ElementTree

from lib.body import BUILDS, SIZE, SKINS, draw_body
from lib.bundle import Bundle, image, output
from lib.cat import draw_cat
from lib.clothes import GARMENTS
from lib.extras import EXTRA_CLOTHES, MAKEUP, blush
from lib.face import EXPRESSIONS, FACES, draw_face, draw_puzzlement
from lib.hair import BEARDS, HAIRSTYLES, draw_beard
from lib.portrait import BELOW_HAT

SEXES = {"f": "female", "m": "male"}
PREMIUM = {"fGownStarlight", "fGownEmber", "fCap"}
catalogues = defaultdict(list)
# The editor files entries by category. The first entry of each kind stays at the top, beside the folders.
first_of_kind = set()


def slot(name, *children):
    return {"name": name, "size": SIZE, "children": [slot(child) for child in children]}


def avatar_preview(x, y):
    return {"name": "avatarPreview", "size": [360, 360], "position": [x - SIZE[0] / 2, SIZE[1] / 2 - y]}


def write_containers():
    bundle = Bundle("constructorcharacter")
    puzzled = {
        "name": "confuseImage",
        "image": {"sprite": bundle.picture("puzzled", SIZE, draw_puzzlement), "color": "#FFFFFF00"},
    }
    for sex in SEXES.values():
        bundle.template(
            f"pf{sex.capitalize()}CustomConstructor",
            {
                "size": SIZE,
                "components": {
                    "MainCharacterView": {},
                    "AppearanceController": {"confuse": "confuseImage"},
                    "ClothesController": {"underPants": "underpants"},
                },
                "children": [
                    *map(slot, ("hairBack", "hairHatBack", "hatBack", "bagBack", "earringBack", "body", "bodyProp")),
                    slot(
                        "clothes",
                        "tattoo",
                        "underpants",
                        "shirtBottom",
                        "pants",
                        "shirtTop",
                        "bluse",
                        "costume",
                        "jacket",
                        "coulomb",
                        "bracelet",
                        "ring",
                        "bagFront",
                    ),
                    slot("face", "makeup", "faceType", "faceSpecial"),
                    slot("accessories", "glasses", "earring"),
                    *map(slot, ("hairFront", "hairHatFront", "hat", "decor")),
                    puzzled,
                    avatar_preview(524, 565),
                ],
            },
        )


def register(family, item, kind, resources, **attributes):
    """`family` is "appearances" or "clothes"; `resources` maps view layers to templates."""
    sex = SEXES[item[0]]
    kind_key = (sex, family, kind)
    category = {} if kind_key not in first_of_kind else {"category": "Taleon"}
    first_of_kind.add(kind_key)
    entry = ElementTree.Element(
        "appearance" if family == "appearances" else "clothesItem",
        id=item,
        type=kind,
        characterType=sex,
        **category,
        **attributes,
    )
    for layer, path in resources.items():
        ElementTree.SubElement(entry, "resource", type=layer, path=path)
    catalogues[f"{sex}/{family}", "appearances" if family == "appearances" else "clothesItems"].append(entry)


def layer(family, name, draw):
    """A one-picture layer in the bundle of its sex and family."""
    bundle = Bundle(SEXES[name[0]] + family)
    component = (
        {"AppearanceItemController": {"ItemImages": [""]}} if family == "appearances" else {"ClothesItemController": {}}
    )
    return bundle.template(
        "pf" + name, {"image": {"sprite": bundle.picture(name, SIZE, draw)}, "components": component}
    )


def write_bodies():
    for sex, build in BUILDS.items():
        for tone, skin in SKINS.items():
            draw = partial(draw_body, build=build, skin=skin)
            body, custom = f"{sex}Body{tone}", f"{sex}CustomBody{tone}"
            register("appearances", body, "body", {"body": layer("appearances", body, draw)})
            register("clothes", custom, "customBody", {"customBody": layer("clothes", custom, draw)}, bodyType="custom")


def write_faces():
    for item, face in FACES.items():
        bundle = Bundle(SEXES[item[0]] + "appearances")
        sprites = {
            emotion: bundle.picture(item + emotion, SIZE, partial(draw_face, face=face, emotion=emotion))
            for emotion in EXPRESSIONS
        }
        template = bundle.template(
            "pf" + item,
            {
                "size": SIZE,
                "components": {
                    "AppearanceItemController": {"ItemImages": ["MainContainer"]},
                    "EmotionController": sprites,
                },
                "children": [
                    image("BackContainer", sprites["Neutral"], active=False),
                    image("MainContainer", sprites["Neutral"]),
                ],
            },
        )
        register("appearances", item, "customFace", {"customFace": template})


def under_hat(canvas, draw):
    with canvas.inside(BELOW_HAT):
        draw(canvas)


def write_hair():
    for item, (back, front, colour) in HAIRSTYLES.items():
        layers = {}
        for side, draw in (("Back", partial(back, colour=colour)), ("Front", partial(front, colour=colour))):
            layers["hair" + side] = layer("appearances", item + side, draw)
            layers["hairHat" + side] = layer("appearances", item + "Hat" + side, partial(under_hat, draw=draw))
        register("appearances", item, "hair", layers)
    for item, colour in BEARDS.items():
        register(
            "appearances",
            item,
            "faceSpecial",
            {"faceSpecial": layer("appearances", item, partial(draw_beard, colour=colour))},
        )


def write_makeup():
    for item, colour in MAKEUP.items():
        register("appearances", item, "makeup", {"makeup": layer("appearances", item, partial(blush, colour=colour))})


def write_clothes():
    for item, (kind, view, draw) in {**GARMENTS, **EXTRA_CLOTHES}.items():
        template = layer("clothes", item, partial(draw, build=BUILDS[item[0]]))
        register("clothes", item, kind, {view: template}, bodyType="custom", premium=str(item in PREMIUM).lower())


def write_cat():
    bundle, looks = Bundle("bosun"), ("Ashore", "Sailor")

    def variant(look):
        images = [
            image(
                emotion,
                bundle.picture(look + emotion, SIZE, partial(draw_cat, emotion=emotion, sailor=look == "Sailor")),
                active=emotion == "Neutral",
            )
            for emotion in (*EXPRESSIONS, "Confuse")
        ]
        return {"name": look, "size": SIZE, "components": {"CustomAppearanceController": {}}, "children": images}

    template = bundle.template(
        "pfBosun",
        {
            "size": SIZE,
            "components": {"CustomCharacterView": {"Appearances": looks, "DefaultAppearance": looks[0]}},
            "children": [*map(variant, looks), avatar_preview(534, 690)],
        },
    )
    catalogues["custom", "customCharacters"].append(
        ElementTree.Element(
            "customCharacter", id="cBosun", resource=template, category="Animals", appearances=",".join(looks)
        )
    )


def write_catalogues():
    for (name, container), entries in catalogues.items():
        root = ElementTree.Element("config")
        ElementTree.SubElement(root, container).extend(entries)
        ElementTree.indent(root)
        ElementTree.ElementTree(root).write(
            output(f"meta/character/{name}New.xml"), encoding="utf-8", xml_declaration=True
        )


for write in (
    write_containers,
    write_bodies,
    write_faces,
    write_hair,
    write_makeup,
    write_clothes,
    write_cat,
    write_catalogues,
):
    write()
