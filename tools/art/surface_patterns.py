"""The ward's surfaces as procedural patterns: each gives a colour (RGB, 0..1), a height (0..1, for
the normal map) and a roughness (0..1) over one repeat of its texture, seamless at the edges.

numpy only, so the patterns are the same on every machine: fixed seeds, no clock, no threads. Row 0 of
every array is the top of the picture; for a wall the bottom rows meet the floor.
"""

import numpy as np


def _rng(seed):
    return np.random.default_rng(seed)


def value_noise(n, cells, seed, octaves=1, falloff=0.5):
    """Seamless smooth noise over an n x n picture with `cells` cells a side (doubling each octave)."""
    rng = _rng(seed)
    out = np.zeros((n, n))
    amplitude, total = 1.0, 0.0
    for o in range(octaves):
        c = cells * (2 ** o)
        grid = rng.random((c, c))
        t = np.arange(n) * c / n
        i0 = np.floor(t).astype(int)
        f = t - i0
        f = f * f * (3 - 2 * f)
        i1 = (i0 + 1) % c
        rows0, rows1 = grid[i0 % c], grid[i1]
        top = rows0[:, i0 % c] * (1 - f)[None, :] + rows0[:, i1] * f[None, :]
        bottom = rows1[:, i0 % c] * (1 - f)[None, :] + rows1[:, i1] * f[None, :]
        out += amplitude * (top * (1 - f)[:, None] + bottom * f[:, None])
        total += amplitude
        amplitude *= falloff
    return out / total


def grain(n, seed):
    """Per-texel speckle, 0..1."""
    return _rng(seed).random((n, n))


def blur(a, passes=1):
    for _ in range(passes):
        a = (a * 2 + np.roll(a, 1, 0) + np.roll(a, -1, 0)) / 4
        a = (a * 2 + np.roll(a, 1, 1) + np.roll(a, -1, 1)) / 4
    return a


def streaks(n, seed, along=1, blur_passes=24):
    """Fine lines along one axis (axis 1: along the rows): brushed metal, wood fibres."""
    g = grain(n, seed)
    for _ in range(blur_passes):
        g = (g * 2 + np.roll(g, 1, along) + np.roll(g, -1, along)) / 4
    g = (g - g.min()) / max(g.max() - g.min(), 1e-9)
    return g


def grid_lines(n, count, width):
    """1 on the lines of a count x count grid of tiles, 0 inside the tiles; lines `width` texels wide,
    softened by a texel."""
    t = (np.arange(n) * count / n) % 1.0
    d = np.minimum(t, 1 - t) * (n / count)       # texels to the nearest line
    line = np.clip((width / 2 + 0.5 - d), 0, 1)
    return np.maximum(line[None, :], line[:, None])


def tile_ids(n, count, seed):
    """A random value per tile of a count x count grid, 0..1."""
    values = _rng(seed).random((count, count))
    idx = (np.arange(n) * count // n)
    return values[idx][:, idx]


def rgb(*c):
    return np.array(c, dtype=float)


def mix(a, b, t):
    t = np.asarray(t)[..., None] if np.ndim(t) == 2 else t
    return a * (1 - t) + b * t


def paint(colour, n):
    return np.broadcast_to(colour, (n, n, 3)).copy()


# ---- the surfaces ----

def floor_tiles(n):
    """Vinyl-like ceramic tiles, 2 x 2 in a repeat, pale grey with speckles, dark grout, worn patches
    where feet go and scuffs."""
    lines = grid_lines(n, 2, n / 200.0 * 1.2)
    speck = grain(n, 11)
    tone = tile_ids(n, 2, 12)
    wear = value_noise(n, 4, 13, octaves=3)
    base = paint(rgb(0.74, 0.74, 0.71), n)
    base = mix(base, rgb(0.63, 0.64, 0.62), speck > 0.82)
    base = mix(base, rgb(0.52, 0.5, 0.47), (speck < 0.03) * 1.0)
    base *= (0.94 + tone * 0.08)[..., None]
    worn = np.clip((wear - 0.55) * 3.0, 0, 1)
    base = mix(base, base * rgb(0.8, 0.78, 0.74), worn * 0.7)
    scuff = np.clip((streaks(n, 14, along=1, blur_passes=6) - 0.8) * 4, 0, 1) * np.clip((wear - 0.4) * 4, 0, 1)
    base = mix(base, rgb(0.35, 0.34, 0.33), scuff * 0.5)
    colour = mix(base, rgb(0.32, 0.31, 0.29), lines)
    height = 1.0 - lines * 0.8 - speck * 0.03 - worn * 0.05
    rough = 0.32 + worn * 0.35 + lines * 0.55 + scuff * 0.2
    return colour, height, rough


def plaster_walls(n):
    """Painted plaster, pale green-grey, with a dark skirting band at the floor, grime rising a hand's
    width above it, and faint streaks running down."""
    rows = np.linspace(0, 1, n, endpoint=False)[:, None] * np.ones((1, n))   # 0 top .. 1 floor
    bumps = value_noise(n, 16, 21, octaves=4)
    blotch = value_noise(n, 3, 22, octaves=3)
    drips = streaks(n, 23, along=0, blur_passes=40)
    colour = paint(rgb(0.78, 0.81, 0.77), n) * (0.95 + blotch * 0.08)[..., None]
    # From the floor up: skirting (10 cm of the 3.025 m repeat), then grime fading out over 40 cm.
    height_above_floor = (1.0 - rows) * 3.025 - 0.225
    grime = np.clip(1.0 - height_above_floor / 0.45, 0, 1) ** 2 * (0.5 + blotch * 0.7)
    grime = np.clip(grime + np.clip((drips - 0.7) * 2, 0, 1) * np.clip(1 - height_above_floor / 1.5, 0, 1) * 0.3, 0, 1)
    colour = mix(colour, colour * rgb(0.62, 0.6, 0.55), grime)
    skirting = np.clip((0.1 - height_above_floor) * 200, 0, 1) * (height_above_floor > -0.3)
    colour = mix(colour, rgb(0.28, 0.3, 0.3), skirting)
    height = 0.5 + bumps * 0.15 + skirting * 0.35
    rough = 0.75 + bumps * 0.1 - skirting * 0.35 + grime * 0.1
    return colour, height, rough


def ceiling_tiles(n):
    """Mineral ceiling tiles, 2 x 2 in a repeat, white with pinholes, on a thin steel T-grid."""
    grid = grid_lines(n, 2, n / 200.0 * 2.0)
    holes = (grain(n, 31) > 0.985) * 1.0
    fibre = value_noise(n, 32, 32, octaves=2)
    colour = paint(rgb(0.88, 0.88, 0.85), n) * (0.96 + fibre * 0.05)[..., None]
    colour = mix(colour, rgb(0.6, 0.6, 0.58), holes * 0.8)
    colour = mix(colour, rgb(0.8, 0.8, 0.8), grid)
    height = 0.6 + fibre * 0.1 - holes * 0.3 - grid * 0.4
    rough = 0.9 - grid * 0.5
    return colour, height, rough


def bathroom_tiles(n):
    """Small glazed tiles, 4 x 4 in a repeat, faintly uneven in tone, with pale grout."""
    lines = grid_lines(n, 4, n / 200.0 * 0.8)
    tone = tile_ids(n, 4, 41)
    glaze = value_noise(n, 8, 42, octaves=2)
    colour = paint(rgb(0.82, 0.86, 0.86), n) * (0.95 + tone * 0.07)[..., None]
    colour = mix(colour, rgb(0.6, 0.6, 0.56), lines)
    height = 1.0 - lines * 0.7 + glaze * 0.03
    rough = 0.15 + lines * 0.7 + glaze * 0.1
    return colour, height, rough


def wood(n):
    """Lacquered wood veneer, the grain running up the picture (a door's, a cupboard's): fine fibres,
    long growth lines wandering across them, darker late wood."""
    fibres = streaks(n, 51, along=0, blur_passes=30)
    wander = value_noise(n, 2, 52, octaves=3)
    cols = np.arange(n)[None, :] / n
    lines = np.sin((cols * 18 + wander * 2.5) * 2 * np.pi) * 0.5 + 0.5
    late = np.clip((lines - 0.55) * 2.0, 0, 1) * (0.6 + 0.4 * value_noise(n, 6, 53))
    colour = mix(paint(rgb(0.58, 0.41, 0.27), n), paint(rgb(0.44, 0.29, 0.18), n), late * 0.6 + fibres * 0.3)
    height = 0.5 + fibres * 0.08 - late * 0.02
    rough = 0.32 + fibres * 0.12 + late * 0.08
    return colour, height, rough


def brushed_steel(n):
    """Brushed stainless steel: fine bright and dark lines along the rows, soft fingerprints."""
    lines = streaks(n, 61, along=1, blur_passes=40)
    prints = value_noise(n, 6, 62, octaves=2)
    colour = paint(rgb(0.7, 0.72, 0.74), n) * (0.85 + lines * 0.25)[..., None]
    height = 0.5 + lines * 0.12
    rough = 0.3 + lines * 0.15 + np.clip(prints - 0.6, 0, 1) * 0.5
    return colour, height, rough


def fabric(n):
    """A woven upholstery cloth: an over-and-under weave and a slow mottle."""
    x = np.arange(n)
    warp = (np.sin(x * 2 * np.pi * 64 / n) * 0.5 + 0.5)
    weave = np.maximum(warp[None, :] * ((x[:, None] // 4) % 2), warp[:, None] * (1 - (x[None, :] // 4) % 2))
    mottle = value_noise(n, 4, 71, octaves=3)
    colour = paint(rgb(0.8, 0.8, 0.8), n) * (0.8 + weave * 0.15 + mottle * 0.1)[..., None]
    height = 0.4 + weave * 0.4
    rough = 0.85 + weave * 0.1
    return colour, height, rough


def sheet(n):
    """Cotton bed linen: a fine plain weave, soft creases."""
    x = np.arange(n)
    weave = (np.sin(x * 2 * np.pi * 96 / n)[None, :] * np.sin(x * 2 * np.pi * 96 / n)[:, None]) * 0.5 + 0.5
    creases = streaks(n, 81, along=0, blur_passes=12) * value_noise(n, 2, 82)
    colour = paint(rgb(0.92, 0.93, 0.94), n) * (0.95 + weave * 0.04 - creases * 0.1)[..., None]
    height = 0.5 + weave * 0.1 - creases * 0.3
    rough = 0.9
    return colour, height, rough + 0 * height


def plastic(n):
    """Moulded plastic: a faint orange-peel texture."""
    peel = value_noise(n, 24, 91, octaves=2)
    colour = paint(rgb(0.9, 0.9, 0.9), n) * (0.97 + peel * 0.04)[..., None]
    return colour, 0.5 + peel * 0.2, 0.45 + peel * 0.1


def glass(n):
    """Glass: clear, with smudges that only show in its sheen."""
    smudge = value_noise(n, 5, 101, octaves=3)
    colour = paint(rgb(0.95, 0.97, 0.98), n)
    return colour, 0.5 + smudge * 0.02, 0.05 + np.clip(smudge - 0.5, 0, 1) * 0.6


# name: (builder, texels a side)
SURFACES = {
    "lantai_keramik": (floor_tiles, 512),
    "tembok_rs": (plaster_walls, 512),
    "plafon": (ceiling_tiles, 512),
    "keramik_kamar_mandi": (bathroom_tiles, 512),
    "kayu": (wood, 512),
    "logam_sikat": (brushed_steel, 256),
    "kain": (fabric, 256),
    "seprai": (sheet, 256),
    "plastik": (plastic, 256),
    "kaca": (glass, 256),
}


def normal_map(height, strength):
    """Tangent-space normals from a seamless height field: x along the picture's rows (u), y up the
    picture (against the rows' order), z out of the surface."""
    dx = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) * 0.5
    dy = (np.roll(height, 1, 0) - np.roll(height, -1, 0)) * 0.5
    n = np.stack([-dx * strength, -dy * strength, np.ones_like(height)], axis=-1)
    return n / np.linalg.norm(n, axis=-1, keepdims=True)


def make(name):
    """The colour picture (RGB) and the normal-and-roughness picture (RGB normal, A roughness), as
    float arrays n x n x 3 and n x n x 4 in 0..1."""
    builder, n = SURFACES[name]
    colour, height, rough = builder(n)
    height = np.broadcast_to(height, (n, n))
    rough = np.broadcast_to(rough, (n, n))
    normals = normal_map(height, strength=n / 64.0)
    normal_rough = np.concatenate([normals * 0.5 + 0.5, np.clip(rough, 0, 1)[..., None]], axis=-1)
    return np.clip(colour, 0, 1), normal_rough
