#!/usr/bin/env python3
"""Bakes the SVG sources under assets/art into the PNG files that the game loads.

assets/art/README.md describes the sources. Only pictures whose source changed are baked again,
and pictures that no source makes any more are removed.
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "assets" / "art"

# Sources are drawn in canvas units, 100 to a world unit.
ZOOM = {"resources": 1.5, "streaming": 1.0}

ICON_SIZE = 88

INCLUDE = re.compile(r"<!--\s*include\s+(\S+)\s*-->")
PLACEHOLDER = re.compile(r"\{\{(\w+)(?:\.(\w+))?\}\}")


class ArtError(Exception):
    pass


def read_table(path):
    """The rows of a tab-separated table, each keyed by the names of the first line."""
    lines = path.read_text(encoding="utf-8").splitlines()
    header, *rows = [re.split(r"\t+", x.strip()) for x in lines if x.strip() and x[0] != "#"]
    for row in rows:
        if len(row) != len(header):
            raise ArtError(f"{path}: row '{row[0]}' has {len(row)} cells, not {len(header)}")
    return [dict(zip(header, row)) for row in rows]


def read_source(path):
    text = path.read_text(encoding="utf-8")
    return INCLUDE.sub(lambda match: read_source(ART / "shapes" / match[1]), text)


def fill_in(source, text, row, palettes):
    def value(match):
        name, tone = match.groups()
        try:
            return palettes[row.get(name, name)][tone] if tone else row[name]
        except KeyError:
            raise ArtError(f"{source}: nothing to put in for {match[0]}") from None

    return PLACEHOLDER.sub(value, text)


def as_icon(svg):
    """The same drawing fitted into an icon's square, cut to its data-icon-box if it names one."""
    root = re.search(r"<svg\b[^>]*>", svg)[0]
    box = re.search(r'data-icon-box="([^"]*)"', root) or re.search(r'viewBox="([^"]*)"', root)
    rest = re.sub(r'\s(width|height|viewBox)="[^"]*"', "", root[:-1])
    frame = f'class="icon" width="{ICON_SIZE}" height="{ICON_SIZE}" viewBox="{box[1]}"'
    return svg.replace(root, f"{rest} {frame}>", 1)


def collect_pictures():
    """Maps the path of every picture, such as 'resources/kitchen/egg', to its finished SVG."""
    palettes = {row["name"]: row for row in read_table(ART / "palettes.tsv")}
    pictures = {}
    for source in sorted(path for root in ZOOM for path in (ART / root).rglob("*.svg")):
        folder = source.parent.relative_to(ART)
        table = source.with_suffix(".tsv")
        text = read_source(source)
        for row in read_table(table) if table.exists() else [{"name": source.stem}]:
            name = row["name"]
            path = name[1:] if name.startswith("/") else f"{folder}/{name}"
            made = {path: fill_in(source, text, row, palettes)}
            if "icon" in row:
                made[f"resources/icons/{row['icon']}"] = as_icon(made[path])
            for taken in made.keys() & pictures.keys():
                raise ArtError(f"{source}: another source already makes {taken}")
            pictures.update(made)
    return pictures


def bake(path, svg, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    command = ["rsvg-convert", "--zoom", str(ZOOM[path.split("/")[0]]), "--output", str(target)]
    result = subprocess.run(command, input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        target.unlink(missing_ok=True)
        raise ArtError(f"{path}: {result.stderr.decode().strip()}")


def bake_all(out):
    record = out / ".baked.json"
    before = json.loads(record.read_text()) if record.exists() else {}
    pictures = collect_pictures()
    now = {path: hashlib.sha256(svg.encode()).hexdigest() for path, svg in pictures.items()}

    for path in before.keys() - now.keys():
        (out / f"{path}.png").unlink(missing_ok=True)
    stale = [p for p in now if before.get(p) != now[p] or not (out / f"{p}.png").exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda path: bake(path, pictures[path], out / f"{path}.png"), stale))

    out.mkdir(parents=True, exist_ok=True)
    record.write_text(json.dumps(now, indent=0))
    if stale:
        print(f"Baked {len(stale)} of {len(now)} pictures")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path, help="the game's assets folder, such as build/assets")
    try:
        bake_all(parser.parse_args().out)
    except (ArtError, OSError) as error:
        sys.exit(f"bake_art: {error}")
