#!/usr/bin/python3
"""Writes a copy of an OpenType font whose digits are its lining figures ("lnum") by default, as the family
"<family> Lining", so that the system's copy of the font cannot stand in for it.

usage: lining_figures.py SOURCE OUTPUT

The serif's own figures are old-style, whose "1" reads like a capital I, and Qt Quick cannot switch a font's features.
"""
import sys

from fontTools.ttLib import TTFont


def lining_forms(font):
    forms = {}
    for record in font["GSUB"].table.FeatureList.FeatureRecord:
        if record.FeatureTag != "lnum":
            continue
        for index in record.Feature.LookupListIndex:
            for table in font["GSUB"].table.LookupList.Lookup[index].SubTable:
                table = getattr(table, "ExtSubTable", table)
                forms.update(getattr(table, "mapping", None) or {})
    return forms


def main(source, output):
    font = TTFont(source)
    forms = lining_forms(font)
    for table in font["cmap"].tables:
        for code in range(ord("0"), ord("9") + 1):
            if table.cmap.get(code) in forms:
                table.cmap[code] = forms[table.cmap[code]]
    rename(font)
    font.save(output)


def rename(font):
    family = font["name"].getDebugName(16) or font["name"].getDebugName(1)
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 16):
            record.string = record.toUnicode().replace(family, family + " Lining")
        elif record.nameID == 6:
            record.string = record.toUnicode().replace(family.replace(" ", ""), family.replace(" ", "") + "Lining")


if __name__ == "__main__":
    main(*sys.argv[1:])
