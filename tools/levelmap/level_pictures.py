#!/usr/bin/env python3
"""Draws a level's map and path pictures from the terrain paths of its scene.

The map is the terrain filled over a sky colour, the path the terrain's outline, both covering the bounding box of
the terrain paths (the box the mission controller measures) at --pixels-per-unit.

usage: level_pictures.py SCENE MAP_PNG PATH_PNG [--pixels-per-unit N]
"""

import argparse
import json
import struct
import sys
import zlib

SKY = (38, 52, 74, 255)
GROUND = (110, 90, 60, 255)
OUTLINE = (240, 210, 80, 255)
CLEAR = (0, 0, 0, 0)


def terrain_polygons(objects, origin=(0.0, 0.0)):
    """Each terrain path's points in world units, nested objects offset by their parents."""
    for obj in objects:
        local = obj.get("transform", {}).get("localPosition", [0, 0])
        at = (origin[0] + local[0], origin[1] + local[1])
        for component in obj.get("components", []):
            if component.get("type") == "TerrainPath":
                fields = component.get("fields", {})
                points = [(at[0] + p["x"], at[1] + p["y"]) for p in fields.get("points", [])]
                if points:
                    yield points, fields.get("closed", False)
        yield from terrain_polygons(obj.get("children", []), at)


def inside(x, y, polygon):
    hit = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def near_segment(x, y, a, b, width):
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
    px, py = x0 + t * dx - x, y0 + t * dy - y
    return px * px + py * py <= width * width


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scene")
    parser.add_argument("map_png")
    parser.add_argument("path_png")
    parser.add_argument("--pixels-per-unit", type=int, default=4)
    args = parser.parse_args()

    with open(args.scene, encoding="utf-8") as f:
        shapes = list(terrain_polygons(json.load(f)["objects"]))
    if not shapes:
        sys.exit(f"{args.scene}: no terrain paths")
    xs = [x for points, _ in shapes for x, _ in points]
    ys = [y for points, _ in shapes for _, y in points]
    x_min, y_min = min(xs), min(ys)
    ppu = args.pixels_per_unit
    width = max(1, round((max(xs) - x_min) * ppu))
    height = max(1, round((max(ys) - y_min) * ppu))
    line = 1.0 / ppu

    map_rows, path_rows = [], []
    for row in range(height):
        # Rows run top down; world y grows upwards.
        y = y_min + (height - row - 0.5) / ppu
        map_row, path_row = [], []
        for column in range(width):
            x = x_min + (column + 0.5) / ppu
            solid = any(closed and inside(x, y, points) for points, closed in shapes)
            edge = any(
                near_segment(x, y, a, b, line)
                for points, closed in shapes
                for a, b in zip(points, points[1:] + (points[:1] if closed else []))
            )
            map_row.append(GROUND if solid else SKY)
            path_row.append(OUTLINE if edge else CLEAR)
        map_rows.append(map_row)
        path_rows.append(path_row)
    write_png(args.map_png, width, height, map_rows)
    write_png(args.path_png, width, height, path_rows)
    print(f"{width}x{height} px at {ppu} px per unit")


if __name__ == "__main__":
    main()
