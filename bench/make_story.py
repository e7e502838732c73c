#!/usr/bin/env python3
"""Prints the script that story_bench is measured on: make_story.py [SCENES]. A scene has 20 lines."""
import sys

scenes = int(sys.argv[1]) if len(sys.argv) > 1 else 500
for scene in range(scenes):
    print(f"*label scene{scene}")
    for line in range(8):
        opening = ("@anna ", "@hero =) ", "", "@author ")[line % 4]
        print(f"{opening}The lamp turned once more over the harbour, and line {line} of scene {scene} went by.")
    print(f"*choice Where do you go from scene {scene}?")
    print("*option Up the stairs, to the lamp")
    print("    You climb.")
    print("*option Down to the boats")
    print("    You go down.")
    print("*end")
    print("*set $steps = $steps + 1")
    print("*if $steps % 2 == 0")
    print("    The tide has turned.")
    print("*end")
    print(f"*goto scene{scene + 1}")
print(f"*label scene{scenes}")
