#!/usr/bin/env python3
"""Makes the editor's emoji table and a picture for each emoji in it, from Debian's Unicode data and colour emoji font.

usage: make_emoji.py EMOJI_TEST_TXT FONT OUTPUT_FOLDER

Writes two resource lists that put their files below "/taleon/emoji/": OUTPUT_FOLDER/emoji-table.qrc, compiled into the
editor, with EmojiData.json (one member per emoji group, its value the group's emoji as picker tags) and
EmojiDataCurrent.json (the embedded table's path), and OUTPUT_FOLDER/emoji.qrc, a resource file of its own beside the
program, with one PNG per emoji, named by its code points in lower-case hexadecimal joined by "-", which is also its
sprite name. Skin-tone variants and the group of bare components are left out.
"""
import json
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SIZE = 48
# The colour font has its pictures at this size only.
FONT_SIZE = 109
SKIN_TONES = set(range(0x1F3FB, 0x1F400))
SPRITE_INFO = '<link="{0}"><sprite name="{0}"></link> '


def read_emoji(path):
    """Yields (group, code points) for each fully-qualified emoji, in the file's order."""
    group = None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith("# group:"):
            group = line.split(":", 1)[1].strip()
            continue
        if not line.strip() or line.startswith("#"):
            continue
        codes, rest = line.split(";", 1)
        if rest.split("#", 1)[0].strip() != "fully-qualified":
            continue
        points = [int(code, 16) for code in codes.split()]
        if group != "Component" and not SKIN_TONES.intersection(points):
            yield group, points


def draw(font, points):
    """The emoji on a square of SIZE, or None where the font has no picture for it."""
    text = "".join(chr(point) for point in points)
    canvas = Image.new("RGBA", (FONT_SIZE * 3, FONT_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((0, 0), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        return None
    picture = canvas.crop(box)
    if picture.width > FONT_SIZE * 1.5:
        return None  # drawn as several pictures: the font has no single one for the sequence
    side = max(picture.width, picture.height)
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(picture, ((side - picture.width) // 2, (side - picture.height) // 2))
    return square.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    source, font_path, output = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    output.mkdir(parents=True, exist_ok=True)
    font = ImageFont.truetype(font_path, FONT_SIZE)
    groups = {}
    entries = []
    for group, points in read_emoji(source):
        name = "-".join(f"{point:x}" for point in points)
        picture = draw(font, points)
        if picture is None:
            continue
        picture.save(output / f"{name}.png", optimize=True)
        entries.append(f'<file alias="emoji/{name}.png">{output / (name + ".png")}</file>')
        groups[group] = groups.get(group, "") + SPRITE_INFO.format(name)
    (output / "EmojiData.json").write_text(json.dumps(groups, ensure_ascii=False), encoding="utf-8")
    (output / "EmojiDataCurrent.json").write_text(json.dumps({"path": ":/taleon/emoji/EmojiData.json"}), encoding="utf-8")
    write_qrc(output / "emoji.qrc", entries)
    write_qrc(output / "emoji-table.qrc",
              [f'<file alias="emoji/{table}">{output / table}</file>' for table in ("EmojiData.json", "EmojiDataCurrent.json")])


def write_qrc(path, entries):
    path.write_text('<RCC><qresource prefix="/taleon">\n' + "\n".join(entries) + "\n</qresource></RCC>\n",
                    encoding="utf-8")


if __name__ == "__main__":
    main()
