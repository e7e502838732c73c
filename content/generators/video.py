"""The video background: four looping seconds of the storm."""

import subprocess
from functools import partial
from tempfile import TemporaryDirectory

from lib import coast
from lib.bundle import output
from lib.svg import Canvas

SECONDS = 4


def render(folder, name, size, draw):
    canvas = Canvas(*size)
    draw(canvas)
    file = f"{folder}/{name}.png"
    subprocess.run(["rsvg-convert", "--zoom", "0.5", "--output", file], input=str(canvas).encode(), check=True)
    return ["-loop", "1", "-framerate", "24", "-i", file]


with TemporaryDirectory() as scratch:
    inputs, graph = render(scratch, "sky", (1536, 2048), coast.storm_sky), "[0]null"
    for rank, (top, colour, phase) in enumerate(coast.WAVES, 1):
        inputs += render(scratch, rank, (1800, 2148), partial(coast.wave, top=top + 50, colour=colour, phase=phase))
        turn = f"2*PI*t/{SECONDS}+{rank * 2}"
        graph += f"[below{rank}];[below{rank}][{rank}]overlay=x=-66+50*sin({turn}):y=-25+22*cos({turn})"
    subprocess.run(
        [
            "ffmpeg",
            "-v",
            "error",
            "-y",
            *inputs,
            "-filter_complex",
            graph,
            "-t",
            str(SECONDS),
            "-c:v",
            "libx264",
            "-preset",
            "veryfast",
            "-crf",
            "24",
            "-pix_fmt",
            "yuv420p",
            "-threads",
            "1",
            "-movflags",
            "+faststart",
            output("loose/videos/vStorm.mp4"),
        ],
        check=True,
    )
