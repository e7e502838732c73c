#!/usr/bin/env python3
"""Writes the hostile files that once froze or crashed the editor into a folder, and with --seed puts the hostile
chapters and suggestions into a running stand-in: a measure by hand of what the tests bound by counts.

make_hostile_editor_files.py FOLDER [--seed URL [WORDINGS]]: WORDINGS of a million letters after one of 200,000
(none unless told: ten of them once took all the memory of the machine)."""
import json
import os
import sys
import urllib.error
import urllib.parse
import urllib.request

HEAD = '<?xml version="1.0" encoding="utf-8"?>'
ROOT = '<xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" version="1.2">'


def xliff(units, source="ru", target="en", encoding="utf-8"):
    return (f'<?xml version="1.0" encoding="{encoding}"?>' + ROOT +
            f'<file original="s" source-language="{source}" target-language="{target}" datatype="plaintext"><body>' +
            units + "</body></file></xliff>")


def unit(number, target, source="Привет"):
    return f'<trans-unit><source id="anna_{number}">{source}</source><target>{target}</target></trans-unit>'


def skeleton(holes):
    return HEAD + '<skeleton xmlns="urn:oasis:names:tc:xliff:document:1.2"><![CDATA[' + holes + "]]></skeleton>"


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as file:
        file.write(data if isinstance(data, bytes) else data.encode())


def pair(folder, name, units, holes, **languages):
    write(folder, name + ".xliff", xliff(units, **languages))
    write(folder, name + "Skeleton.xml", skeleton(holes))


def units_of(count, length=12):
    return "".join(unit(i, f"Hi {i:0{length}d}") for i in range(1, count + 1))


def holes_of(count):
    return "".join(f"%anna_{i}%\n" for i in range(1, count + 1))


def make(folder):
    os.makedirs(folder, exist_ok=True)
    pair(folder, "deep", '<trans-unit><source id="anna_1">A</source><target>' + "<g>" * 1_000_000 + "deep" +
         "</g>" * 1_000_000 + "</target></trans-unit>", "%anna_1%\n")
    pair(folder, "units", units_of(100_000), holes_of(100_000))
    # Some 10 and 60 MB, below the limit, for the time per 10 MB; 100 MB and a sparse 1 GB above it.
    for name, count, length in (("ten", 100_000, 40), ("sixty", 450_000, 40), ("hundred", 1_000_000, 40)):
        pair(folder, name, units_of(count, length), holes_of(count))
    with open(os.path.join(folder, "giga.xliff"), "wb") as file:
        file.truncate(1 << 30)
    write(folder, "gigaSkeleton.xml", skeleton("%anna_1%\n"))
    pair(folder, "german", unit(1, "Hallo"), "%anna_1%\n", target="de")
    pair(folder, "french", unit(1, "Hi"), "%anna_1%\n", source="fr")
    write(folder, "latin1.xliff", xliff(unit(1, "café", "Hi"), encoding="ISO-8859-1").encode("latin-1"))
    write(folder, "latin1Skeleton.xml", skeleton("%anna_1%\n"))
    write(folder, "utf16.xliff", xliff(unit(1, "Hi"), encoding="utf-16").encode("utf-16"))
    write(folder, "utf16Skeleton.xml", skeleton("%anna_1%\n"))
    for number in range(3):
        write(folder, f"bundles{number + 1}.txt",
              "".join(f"bundle_{number * 20_000 + i}\n" for i in range(40_000)))
    # 5 MB as the game's hostile chapter; the stand-in now keeps scripts to 4 MB, so the seed saves a shorter one.
    write(folder, "expression.txt", "Before\n*set $a = " + "1+" * 2_500_000 + "1\nAfter\n")
    write(folder, "expression-seed.txt", "Before\n*set $a = " + "1+" * 1_900_000 + "1\nAfter\n")
    write(folder, "word.txt", "Before\n" + "w" * 1_000_000 + "\nAfter\n")
    # The longest line that the editor opens.
    write(folder, "edge.txt", "Before\n" + "w" * 100_000 + "\nAfter\n")


def post(url, fields, token=None):
    request = urllib.request.Request(url, urllib.parse.urlencode(fields).encode())
    if token:
        request.add_header("Authorization", "Bearer " + token)
    try:
        with urllib.request.urlopen(request) as answer:
            return json.loads(answer.read() or "null")
    except urllib.error.HTTPError as refusal:
        # The stand-in refuses what it holds too long (a script over 4 MB, a wording over 1,000 characters).
        return {"refused": refusal.code, "answer": refusal.read().decode(errors="replace")[:200]}


def seed(folder, base, wordings):
    """The hostile scripts as the latest snapshots of the draft books' chapters, and long wordings."""
    editor = post(base + "/editor-api/auth/login", {"login": "admin", "password": "admin"})
    token = editor.get("accessToken") or editor["tokenPair"]["accessToken"]
    for chapter, name in ((2001, "expression-seed.txt"), (2002, "word.txt"), (2101, "edge.txt")):
        with open(os.path.join(folder, name)) as file:
            text = file.read()
        current = post(base + "/editor-api/scripts/currentSnapshot", {"chapterId": chapter}, token) or {}
        saved = post(base + "/editor-api/scripts/save",
                     {"chapterId": chapter, "text": text, "description": name,
                      "prevHistoryId": current.get("id", 0), "prevIndex": current.get("index", 0)}, token)
        print(name, "in chapter", chapter, saved.get("refused") and saved or ("conflicting" if saved.get("conflicting") else "saved"))
    proof = __import__("hashlib").md5(b"hostile_standin").hexdigest()
    player = post(base + "/api/auth/register", {"accountId": "hostile", "accountType": 1, "deviceToken": proof})
    game = player["tokenPair"]["accessToken"]
    for length in [200_000] + [1_000_000] * wordings:
        print("a wording of", length, post(base + "/api/suggestTranslation/send",
                           {"bookId": 1, "chapterId": 101, "chapterIndex": 1, "currentStep": 1, "version": "1.0",
                            "langId": 1, "originalText": "Hi", "suggestText": "w" * length}, game))


if __name__ == "__main__":
    make(sys.argv[1])
    if len(sys.argv) > 3 and sys.argv[2] == "--seed":
        seed(sys.argv[1], sys.argv[3].rstrip("/"), int(sys.argv[4]) if len(sys.argv) > 4 else 0)
