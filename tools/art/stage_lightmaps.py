"""The lightmaps stage (make lightmaps): the ward's static light baked by Cycles.

From content/scenes/Scene_fps_fix.json it builds the ward's static boxes in Blender, each face's
lightmap uv in its chart of the atlas (the plan of tools/lighting/lightmap_plan.py), the solid boxes
that cast shadows, and the lamps: the ceiling panels as area lights facing down, the other lamps as
points and spots, each as strong as the game's own light of that intensity and reach at the floor.
Then, for the scene's start and for every lighting combination the light switching swaps in, it
bakes the light that reaches every texel, direct and bounced off the coloured rooms (Cycles'
diffuse pass without the surface's own colour), adds the night's ambient darkened by ambient
occlusion (baked once), and writes each set's folder under content/lightmaps/ as the lighting
behaviour sorts it: "Lightmap-N_comp_light.png" (colour) and "Lightmap-N_comp_dir.png" (the
direction the direct light mostly comes from), with content/lightmaps/layout.json. Fixed seeds and
sample counts: the same scene gives the same bytes on the same Blender.
"""

import json
import math
import os
import sys

import bpy
import numpy as np
from mathutils import Matrix, Vector

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "lighting")))

import lightmap_plan as plan  # noqa: E402
from ward_geometry import SceneGeometry  # noqa: E402

SAMPLES = int(os.environ.get("LIGHTMAP_SAMPLES", "48"))
AO_SAMPLES = 16
AO_DISTANCE = 0.6
CEILING_GAP = 0.3           # a point light this close under the ceiling is a ceiling panel
PANEL_SIZE = 0.6
BOUNCE_SHARE = 0.5
EXPOSURE = 0.35             # the baked lamps against the real-time ones: a shade dimmer, for the night
LINEAR_AT = 1.5             # metres: a point light's linear falloff matches the inverse square here
PANEL_DOWN_SHARE = 0.0     # of a ceiling panel's light, what goes straight down


def _materials(content):
    with open(os.path.join(content, "materials.json"), encoding="utf-8") as f:
        return json.load(f)


def _albedo(materials, name, content):
    """What a surface sends back of the light: its colour times its texture's mean colour."""
    m = materials.get(name, {})
    colour = np.array(m.get("color", [0.8, 0.8, 0.8, 1])[:3], dtype=float)
    texture = m.get("texture", "")
    if texture:
        path = os.path.join(content, "textures", texture + "_colour.png")
        if os.path.exists(path):
            image = bpy.data.images.load(path)
            pixels = np.array(image.pixels[:]).reshape(-1, 4)
            colour = colour * pixels[:, :3].mean(axis=0)
            bpy.data.images.remove(image)
    # The bounce is held to half of what the surfaces would send back: the props and the people in
    # front of the walls have no bounced light of their own, and a ward lit as evenly as a day room
    # would lose the lamps' pools of light and the night between them.
    return tuple(float(c) for c in np.clip(colour * BOUNCE_SHARE, 0.0, 0.95))


def _world_matrix(box):
    """A Blender matrix for a box of the plan (game frame) — the unit cube to its place."""
    m = Matrix.Identity(4)
    # Game (x, y, z) is Blender (x, z, y).
    swap = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
    for r in range(3):
        for c in range(3):
            m[r][c] = box.m[r][c]
        m[r][3] = box.t[r]
    return swap @ m @ swap


def _unit_cube_mesh(name, charts):
    """A unit cube in the game's frame (built straight in Blender's), each face's uv in its chart:
    uv = offset + (p[u_axis] + 0.5, p[v_axis] + 0.5) * scale, v down the atlas (Blender's v is up)."""
    verts, faces, uvs = [], [], []
    for chart in charts:
        a, u, v = chart.axis, chart.u_axis, chart.v_axis
        corners = []
        for cu, cv in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
            p = [0.0, 0.0, 0.0]
            p[a] = 0.5 * chart.side
            p[u], p[v] = cu, cv
            corners.append(p)
        # Wind each face outward in Blender's right-handed frame.
        normal = [0.0, 0.0, 0.0]
        normal[a] = chart.side
        b = [(p[0], p[2], p[1]) for p in corners]
        e1 = Vector(b[1]) - Vector(b[0])
        e2 = Vector(b[2]) - Vector(b[0])
        if e1.cross(e2).dot(Vector((normal[0], normal[2], normal[1]))) < 0:
            b.reverse()
            corners.reverse()
        start = len(verts)
        verts.extend(b)
        faces.append(tuple(range(start, start + 4)))
        s = plan.ATLAS_SIZE
        for p in corners:
            atlas_u = (chart.x + (p[u] + 0.5) * chart.w) / s
            atlas_v = (chart.y + (p[v] + 0.5) * chart.h) / s
            uvs.append((atlas_u, 1.0 - atlas_v))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, [], faces)
    layer = mesh.uv_layers.new(name="lightmap")
    for loop in mesh.loops:
        layer.data[loop.index].uv = uvs[loop.vertex_index]
    return mesh


def _diffuse_material(name, colour, image=None):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nodes = m.node_tree.nodes
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*colour, 1.0)
    bsdf.inputs["Roughness"].default_value = 1.0
    bsdf.inputs["Specular"].default_value = 0.0
    if image is not None:
        node = nodes.new("ShaderNodeTexImage")
        node.image = image
        nodes.active = node
    return m


def _lamp_power(intensity, reach, distance):
    """Cycles' power for a lamp whose diffuse light at `distance` matches the game's falloff there:
    the game lights a white wall by intensity * (1 - d^2 / r^2)^2, Cycles by power / (pi^2 d^2) for a
    panel facing it (and power / (4 pi^2 d^2) for a point)."""
    d = min(distance, reach * 0.9)
    game = intensity * (1.0 - d * d / (reach * reach)) ** 2
    return EXPOSURE * game * math.pi * math.pi * d * d


def _occluders(geometry, baked_ids):
    """The boxes of what is there and seen as the ward starts and is not baked itself (the props that
    stand on the floor): their solid colliders. An invisible blocker or a trigger casts no shadow."""
    from ward_geometry import Affine, Box
    out = []
    for obj in geometry.objects:
        if obj["id"] in baked_ids or not geometry.active_at_start(obj) or not geometry.components(obj, "MeshRenderer"):
            continue
        for c in geometry.components(obj, "BoxCollider"):
            if c.get("trigger") or c.get("enabled") is False:
                continue
            size = c.get("size", (1, 1, 1))
            shape = Affine([[size[0], 0, 0], [0, size[1], 0], [0, 0, size[2]]], c.get("center", (0, 0, 0)))
            out.append(Box(geometry.world(obj).then(shape)))
    return out


def build_scene(geometry, charts, atlas_count, content):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    cycles = scene.cycles
    cycles.device = "CPU"
    cycles.samples = SAMPLES
    cycles.use_denoising = False
    cycles.seed = 1
    cycles.max_bounces = 3
    cycles.diffuse_bounces = 2
    cycles.glossy_bounces = 0
    cycles.transmission_bounces = 0
    cycles.transparent_max_bounces = 0
    cycles.sample_clamp_indirect = 4.0
    scene.render.threads_mode = "FIXED"
    scene.render.threads = int(os.environ.get("ART_THREADS", "4"))
    scene.world = bpy.data.worlds.new("night")
    scene.world.use_nodes = True
    scene.world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.0

    images = []
    for n in range(atlas_count):
        image = bpy.data.images.new(f"atlas_{n}", plan.ATLAS_SIZE, plan.ATLAS_SIZE, float_buffer=True)
        image.colorspace_settings.name = "Non-Color"
        images.append(image)

    materials = _materials(content)
    by_renderer = {}
    for chart in charts:
        by_renderer.setdefault(chart.renderer.id, []).append(chart)
    targets = []
    albedo_cache = {}
    for renderer_id in sorted(by_renderer):
        own = by_renderer[renderer_id]
        renderer = own[0].renderer
        obj_data = geometry.by_id[renderer_id]
        mesh_renderer = geometry.components(obj_data, "MeshRenderer")[0]
        material_name = (mesh_renderer.get("materials") or ["m_default"])[0]
        if material_name not in albedo_cache:
            albedo_cache[material_name] = _albedo(materials, material_name, content)
        mesh = _unit_cube_mesh(f"baked_{renderer_id}", own)
        mesh.materials.append(_diffuse_material(f"m_{renderer_id}", albedo_cache[material_name], images[own[0].atlas]))
        obj = bpy.data.objects.new(f"baked_{renderer_id}", mesh)
        obj.matrix_world = _world_matrix(renderer.box)
        scene.collection.objects.link(obj)
        targets.append(obj)

    # The solid boxes that are not baked themselves still cast shadows and bounce light.
    grey = _diffuse_material("m_occluder", (0.4, 0.4, 0.4))
    for i, box in enumerate(_occluders(geometry, set(by_renderer))):
        bpy.ops.mesh.primitive_cube_add(size=1.0)
        obj = bpy.context.active_object
        obj.name = f"occluder_{i}"
        obj.matrix_world = _world_matrix(box)
        obj.data.materials.append(grey)
    return scene, images, targets


def _light(name, kind, colour, energy, place):
    data = bpy.data.lights.new(name, kind)
    data.color = colour
    data.energy = energy
    if kind == "POINT":
        # The game's lamps reach their range with a gentle falloff, not the inverse square: the
        # light's strength falls with the distance instead (Cycles' linear falloff), the same light at
        # the calibration distance.
        data.use_nodes = True
        nodes = data.node_tree.nodes
        falloff = nodes.new("ShaderNodeLightFalloff")
        falloff.inputs["Strength"].default_value = 1.0 / LINEAR_AT
        data.node_tree.links.new(falloff.outputs["Linear"], nodes["Emission"].inputs["Strength"])
    obj = bpy.data.objects.new(name, data)
    obj.matrix_world = place
    bpy.context.scene.collection.objects.link(obj)
    return obj


def add_lamps(geometry, lamps):
    """Every lamp of the scene, as Blender lights (hidden; a set shows those it lights): a ceiling
    panel sends most of its light down as an area light and the rest from its diffuser all round, so
    the ceiling and the tops of the walls by it glow; the others are points and spots."""
    ceiling = max(geometry.bounds()[1][1], 0.0)
    out = {}
    for lamp_id in sorted(lamps):
        lamp = lamps[lamp_id]
        x, y, z = lamp.position
        intensity = max(lamp.colour)
        colour = tuple(c / intensity for c in lamp.colour) if intensity > 0 else (1, 1, 1)
        at = Matrix.Translation((x, z, y))
        name = f"lamp_{lamp_id}"
        if lamp.cone is not None:
            d = Vector((lamp.direction[0], lamp.direction[2], lamp.direction[1]))
            obj = _light(name, "SPOT", colour, 4 * _lamp_power(intensity, lamp.range, min(y, 2.0)),
                         at @ d.to_track_quat("-Z", "Y").to_matrix().to_4x4())
            obj.data.spot_size = 2 * math.acos(lamp.cone)
            obj.data.spot_blend = 0.3
            out[lamp_id] = [obj]
        elif ceiling - y < CEILING_GAP:
            power = _lamp_power(intensity, lamp.range, max(y - 0.3, 0.5))
            # An area light faces Blender's -z: down.
            panel = _light(name, "AREA", colour, power * PANEL_DOWN_SHARE, at)
            panel.data.shape = "SQUARE"
            panel.data.size = PANEL_SIZE
            glow = _light(name + "_glow", "POINT", colour, 4 * power * (1.0 - PANEL_DOWN_SHARE),
                          at @ Matrix.Translation((0, 0, -0.08)))
            glow.data.shadow_soft_size = PANEL_SIZE / 2
            out[lamp_id] = [panel, glow]
        else:
            obj = _light(name, "POINT", colour, 4 * _lamp_power(intensity, lamp.range, 1.5), at)
            obj.data.shadow_soft_size = 0.1
            out[lamp_id] = [obj]
    return out


def bake(targets, kind):
    for obj in bpy.context.scene.objects:
        obj.select_set(obj in targets)
    bpy.context.view_layer.objects.active = targets[0]
    settings = bpy.context.scene.render.bake
    settings.margin = plan.GUTTER
    settings.margin_type = "EXTEND"
    settings.use_clear = True
    if kind == "AO":
        bpy.context.scene.world.light_settings.distance = AO_DISTANCE
        bpy.ops.object.bake(type="AO", margin=plan.GUTTER, uv_layer="lightmap")
    else:
        bpy.ops.object.bake(type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"}, margin=plan.GUTTER,
                            uv_layer="lightmap")


def pixels(image):
    """The image as rows from the top (the atlas's v down), RGB floats."""
    n = image.size[0]
    a = np.array(image.pixels[:], dtype=np.float32).reshape(n, n, 4)
    return a[::-1, :, :3].copy()


def directions(charts, atlas_count, lamps, lit):
    """Per texel, the unit direction the unshadowed direct light mostly comes from (world space),
    each lamp weighted by how much of it the texel gets as the game's falloff gives it."""
    out = [np.zeros((plan.ATLAS_SIZE, plan.ATLAS_SIZE, 3)) for _ in range(atlas_count)]
    for chart in charts:
        box = chart.renderer.box
        normal = np.array(box.face_normal(chart.axis, chart.side))
        g = plan.GUTTER
        jj, ii = np.mgrid[-g:chart.h + g, -g:chart.w + g]
        local = np.zeros(jj.shape + (3,))
        local[..., chart.axis] = 0.5 * chart.side
        local[..., chart.u_axis] = (np.clip(ii, 0, chart.w - 1) + 0.5) / chart.w - 0.5
        local[..., chart.v_axis] = (np.clip(jj, 0, chart.h - 1) + 0.5) / chart.h - 0.5
        world = local @ np.array(box.m).T + np.array(box.t)
        total = np.broadcast_to(normal * 0.05, world.shape).copy()
        for lamp_id in lit:
            lamp = lamps[lamp_id]
            if box.sphere_distance(lamp.position) > lamp.range:
                continue
            to_light = np.array(lamp.position) - world
            d2 = (to_light ** 2).sum(axis=-1, keepdims=True)
            k = np.clip(1.0 - d2 / (lamp.range ** 2), 0.0, 1.0) ** 2
            unit = to_light / np.sqrt(np.maximum(d2, 1e-12))
            facing = np.clip(unit @ normal, 0.0, None)[..., None]
            total += unit * k * facing * sum(lamp.colour)
        total /= np.maximum(np.linalg.norm(total, axis=-1, keepdims=True), 1e-9)
        out[chart.atlas][chart.y - g:chart.y + chart.h + g, chart.x - g:chart.x + chart.w + g] = total
    return out


def soften(atlas, charts, passes=2):
    """A few 3x3 blurs inside each chart: the bake's last grain, and shadow edges as soft as lamps of
    some size cast. The gutter is filled again from the chart's edge afterwards."""
    for chart in charts:
        x0, y0, w, h = chart.x, chart.y, chart.w, chart.h
        block = atlas[y0:y0 + h, x0:x0 + w].copy()
        for _ in range(passes):
            padded = np.pad(block, ((1, 1), (1, 1), (0, 0)), mode="edge")
            block = (padded[:-2, :-2] + 2 * padded[:-2, 1:-1] + padded[:-2, 2:] +
                     2 * padded[1:-1, :-2] + 4 * padded[1:-1, 1:-1] + 2 * padded[1:-1, 2:] +
                     padded[2:, :-2] + 2 * padded[2:, 1:-1] + padded[2:, 2:]) / 16.0
        g = plan.GUTTER
        atlas[y0 - g:y0 + h + g, x0 - g:x0 + w + g] = np.pad(block, ((g, g), (g, g), (0, 0)), mode="edge")
    return atlas


def write_png(path, rgb):
    """rgb: rows from the top, floats 0..1; written as 8-bit RGB through Blender."""
    n = rgb.shape[0]
    rgba = np.ones((n, n, 4), dtype=np.float32)
    rgba[..., :3] = np.floor(np.clip(rgb, 0, 1) * 255.0 + 0.5) / 255.0
    image = bpy.data.images.new(os.path.basename(path), n, n, alpha=False, float_buffer=False)
    image.colorspace_settings.name = "Non-Color"
    image.pixels.foreach_set(rgba[::-1].ravel())
    image.filepath_raw = path
    image.file_format = "PNG"
    settings = bpy.context.scene.render.image_settings
    settings.color_mode = "RGB"
    settings.color_depth = "8"
    settings.compression = 90
    image.save()
    bpy.data.images.remove(image)


def run(content):
    with open(os.path.join(content, "scenes", "Scene_fps_fix.json"), encoding="utf-8") as f:
        geometry = SceneGeometry(json.load(f))
    try:
        charts, atlas_count = plan.plan(geometry)
        lamps = plan.lamps_of(geometry)
        groups = plan.lamp_groups(geometry, lamps)
    except plan.BakeError as e:
        print(f"lightmaps: {e}")
        return 1
    scene, images, targets = build_scene(geometry, charts, atlas_count, content)
    lamp_objects = add_lamps(geometry, lamps)
    print(f"lightmaps: {len(targets)} static objects in {atlas_count} atlas(es), {len(lamps)} lamps, "
          f"{SAMPLES} samples")

    for objs in lamp_objects.values():
        for obj in objs:
            obj.hide_render = True
    bake(targets, "AO")
    ao = [pixels(image) for image in images]
    ambient = np.array(plan.NIGHT_AMBIENT)
    out_dir = os.path.join(content, "lightmaps")
    for folder, combination in plan.COMBINATIONS.items():
        lit = plan.lit_lamps(geometry, lamps, groups, combination)
        for lamp_id, objs in lamp_objects.items():
            for obj in objs:
                obj.hide_render = lamp_id not in lit
        bake(targets, "DIFFUSE")
        path = os.path.join(out_dir, folder)
        os.makedirs(path, exist_ok=True)
        light = [soften(pixels(image), [c for c in charts if c.atlas == n]) + ambient * ao[n][..., :1]
                 for n, image in enumerate(images)]
        dirs = directions(charts, atlas_count, lamps, sorted(lit))
        names = set()
        for n, kind, name in plan.map_names(atlas_count):
            if kind == "light":
                write_png(os.path.join(path, name), light[n] / plan.COLOUR_RANGE)
            else:
                write_png(os.path.join(path, name), dirs[n] * 0.5 + 0.5)
            names.add(name)
        for stale in sorted(os.listdir(path)):
            if stale.endswith(".png") and stale not in names:
                os.remove(os.path.join(path, stale))
        print(f"lightmaps: {folder} ({len(lit)} lamps)")
    with open(os.path.join(out_dir, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(plan.layout_of(geometry, charts, atlas_count, lamps, groups), f, indent=1, sort_keys=True)
        f.write("\n")
    return 0
