"""Ground heights as the engine computes them, and the JSON writer shared by the generator.

The render module builds the ground mesh from a seeded height field (noise plus basins); the physics
module needs the same ground as a grid of samples. Both must agree, so the heights here repeat
engine::HeightField::heightAt and take their noise from the same stb_perlin library the engine links.
"""

import ctypes
import ctypes.util
import math

_lib = None


def _stb():
    global _lib
    if _lib is None:
        name = ctypes.util.find_library("stb") or "libstb.so.0"
        _lib = ctypes.CDLL(name)
        _lib.stb_perlin_fbm_noise3.restype = ctypes.c_float
        _lib.stb_perlin_fbm_noise3.argtypes = [ctypes.c_float] * 5 + [ctypes.c_int]
    return _lib


def f32(v):
    return ctypes.c_float(v).value


class HeightField:
    """Mirror of engine::HeightField; the keys of to_json() are the ones the engine reads."""

    RESOLUTION = 64  # cells per side: 65 x 65 samples

    def __init__(self, width, amplitude, frequency, seed, octaves=4):
        self.width = float(width)
        self.amplitude = amplitude
        self.frequency = frequency
        self.seed = seed
        self.octaves = octaves
        self.base = 0.0
        self.basins = []  # (x, z, radius, depth); depth < 0 raises a plateau, 0 flattens to the base
        self._cache = {}
        self.frozen = False  # set once things stand on the ground: reshaping it then would bury or float them

    def basin(self, x, z, radius, depth):
        if self.frozen:
            raise RuntimeError("the ground is reshaped after things were placed on it")
        self.basins.append((float(x), float(z), float(radius), float(depth)))
        self._cache.clear()

    def flatten(self, x, z, radius, height):
        """Levels a round patch at `height`, blending out to `radius`."""
        self.basin(x, z, radius, self.base - height)

    def height(self, x, z):
        key = (round(x, 3), round(z, 3))
        h = self._cache.get(key)
        if h is not None:
            return h
        offset = f32(float(self.seed % 1000) * f32(13.37))
        n = _stb().stb_perlin_fbm_noise3(f32(x * self.frequency), offset, f32(z * self.frequency),
                                         2.0, 0.5, max(1, self.octaves))
        h = self.base + n * self.amplitude
        for bx, bz, r, depth in self.basins:
            if r <= 0:
                continue
            d = math.hypot(x - bx, z - bz) / r
            t = 1.0 - min(1.0, max(0.0, (d - 0.35) / 0.65))
            s = t * t * (3 - 2 * t)
            h = h + (self.base - depth - h) * s
        self._cache[key] = h
        return h

    def surface(self, x, z):
        """Height of the drawn (and collided) ground: the grid triangles, not the smooth field between them.
        Each mesh cell is split from its (x0, z0) corner to its (x1, z1) corner."""
        cell = self.width / self.RESOLUTION
        half = self.width / 2
        gx, gz = (x + half) / cell, (z + half) / cell
        r, c = math.floor(gx), math.floor(gz)
        fx, fz = gx - r, gz - c
        x0, z0 = r * cell - half, c * cell - half
        ha = self.height(x0, z0)
        hc = self.height(x0 + cell, z0 + cell)
        if fz >= fx:
            hb = self.height(x0, z0 + cell)
            return ha + fx * (hc - hb) + fz * (hb - ha)
        hd = self.height(x0 + cell, z0)
        return ha + fz * (hc - hd) + fx * (hd - ha)

    def slope(self, x, z, e=1.5):
        dx = self.height(x + e, z) - self.height(x - e, z)
        dz = self.height(x, z + e) - self.height(x, z - e)
        return math.hypot(dx, dz) / (2 * e)

    def to_json(self):
        return {
            "width": self.width, "length": self.width, "resolution": self.RESOLUTION,
            "amplitude": self.amplitude, "frequency": self.frequency, "octaves": self.octaves,
            "seed": self.seed, "baseHeight": self.base,
            "basins": [{"center": [x, z], "radius": r, "depth": d} for x, z, r, d in self.basins],
        }

    def collider(self):
        """A TerrainCollider matching the mesh triangle for triangle.

        The collider splits each cell along the other diagonal than the mesh does; turned a quarter
        round about Y, its grid lands on the same samples with the same diagonals. Sample (c, r) of
        the turned grid sits at world (x, z) = (r * cell - w/2, w/2 - c * cell).
        """
        n = self.RESOLUTION + 1
        cell = self.width / self.RESOLUTION
        half = self.width / 2
        heights = []
        for r in range(n):
            for c in range(n):
                heights.append(round(self.height(r * cell - half, half - c * cell), 2))
        return {
            "name": "GroundCollider", "tag": "Ground", "layer": 0,
            "transform": {"rotation": [0, 90, 0]},
            "components": [{"type": "TerrainCollider", "columns": n, "rows": n, "cellSize": cell,
                            "center": [-half, 0, -half], "heights": heights}],
        }


# --- JSON text -------------------------------------------------------------------------------------

def _num(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        if v != v or v in (float("inf"), float("-inf")):
            raise ValueError("not a finite number")
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    raise TypeError(v)


def _scalar(v):
    return v is None or isinstance(v, (bool, int, float, str))


def _atom(v):
    import json
    if v is None:
        return "null"
    if isinstance(v, str):
        return json.dumps(v)
    return _num(v)


def dumps(value, indent=0, row=None):
    """Indented JSON with short lists of numbers on one line; long number lists wrap every `row`."""
    pad = " " * indent
    if _scalar(value):
        return _atom(value)
    if isinstance(value, (list, tuple)):
        if not value:
            return "[]"
        if all(_scalar(v) for v in value):
            items = [_atom(v) for v in value]
            if len(items) <= 16:
                return "[" + ", ".join(items) + "]"
            step = row or 16
            lines = [", ".join(items[i:i + step]) for i in range(0, len(items), step)]
            inner = pad + " "
            return "[\n" + ",\n".join(inner + ln for ln in lines) + "\n" + pad + "]"
        items = [dumps(v, indent + 1, row) for v in value]
        one = "[" + ", ".join(items) + "]"
        if "\n" not in one and len(one) + indent <= 200:
            return one
        inner = pad + " "
        return "[\n" + ",\n".join(inner + i for i in items) + "\n" + pad + "]"
    if isinstance(value, dict):
        if not value:
            return "{}"
        parts = [f"{_atom(k)}: {dumps(v, indent + 1, row)}" for k, v in value.items()]
        if not any("\n" in p for p in parts):
            one = "{" + ", ".join(parts) + "}"
            if len(one) + indent <= 200:
                return one
        inner = pad + " "
        return "{\n" + ",\n".join(inner + p for p in parts) + "\n" + pad + "}"
    raise TypeError(type(value))
