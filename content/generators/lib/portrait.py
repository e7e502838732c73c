"""Draws a whole dressed figure at once, for covers and prizes."""

from .body import BUILDS, SKINS, draw_body
from .clothes import GARMENTS
from .face import FACES, draw_face
from .hair import BEARDS, HAIRSTYLES, draw_beard

BELOW_HAT = "M0,420H1024V2048H0Z"


def draw_figure(canvas, look, emotion="Neutral"):
    """`look` is "skin face hair garment...", by catalogue id, with the garments from the inside out."""
    skin, face, hair, *worn = look.split()
    build = BUILDS[face[0]]
    back, front, colour = HAIRSTYLES[hair]
    hats = [item for item in worn if item in GARMENTS and GARMENTS[item][0] == "hat"]
    visible = BELOW_HAT if hats else "M0,0H1024V2048H0Z"
    with canvas.inside(visible):
        back(canvas, colour)
    draw_body(canvas, build, SKINS[skin])
    draw_face(canvas, FACES[face], emotion)
    for item in worn:
        if item in BEARDS:
            draw_beard(canvas, BEARDS[item])
        elif item not in hats:
            GARMENTS[item][2](canvas, build)
    with canvas.inside(visible):
        front(canvas, colour)
    for item in hats:
        GARMENTS[item][2](canvas, build)
