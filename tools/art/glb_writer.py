"""A small binary glTF 2.0 writer for the people's skinned meshes, which the art tools build vertex
by vertex (Blender's exporter would put its bones' own frames into the skin; the game moves each
joint by a scene object standing straight in the bind pose).

Everything is given in the glTF frame (right-handed, y up, +z toward the viewer). Deterministic:
the same arrays give the same bytes.
"""

import json
import struct

import numpy as np

FLOAT, UBYTE, UINT = 5126, 5121, 5125


class GlbWriter:
    def __init__(self):
        self.buffer = bytearray()
        self.views = []
        self.accessors = []

    def _add(self, array, component, kind, target=None, bounds=False):
        data = np.ascontiguousarray(array)
        while len(self.buffer) % 4:
            self.buffer.append(0)
        offset = len(self.buffer)
        self.buffer += data.tobytes()
        view = {"buffer": 0, "byteOffset": offset, "byteLength": data.nbytes}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": int(data.shape[0]),
                    "type": kind}
        if bounds:
            accessor["min"] = [float(x) for x in data.min(axis=0)]
            accessor["max"] = [float(x) for x in data.max(axis=0)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def write(self, path, surfaces, joints):
        """surfaces: [(material dict, positions n x 3, normals n x 3, joints n x 4, weights n x 4,
        triangles m x 3)], all in the glTF frame, triangles counter-clockwise round their outward
        normals; joints: [(name, bind matrix 4 x 4 in the glTF frame)]."""
        materials, primitives = [], []
        for material, positions, normals, joint_ids, weights, triangles in surfaces:
            materials.append(material)
            attributes = {
                "POSITION": self._add(positions.astype(np.float32), FLOAT, "VEC3", 34962, bounds=True),
                "NORMAL": self._add(normals.astype(np.float32), FLOAT, "VEC3", 34962),
                "JOINTS_0": self._add(joint_ids.astype(np.uint8), UBYTE, "VEC4", 34962),
                "WEIGHTS_0": self._add(weights.astype(np.float32), FLOAT, "VEC4", 34962),
            }
            indices = self._add(triangles.astype(np.uint32).reshape(-1), UINT, "SCALAR", 34963)
            primitives.append({"attributes": attributes, "indices": indices, "material": len(materials) - 1})
        inverse_binds = np.stack([np.linalg.inv(m).T for _, m in joints]).astype(np.float32)  # column-major
        ibm = self._add(inverse_binds.reshape(len(joints), 16), FLOAT, "MAT4")
        nodes = [{"name": name, "matrix": [float(x) for x in m.T.reshape(-1)]} for name, m in joints]
        nodes.append({"name": "body", "mesh": 0, "skin": 0})
        gltf = {
            "asset": {"version": "2.0", "generator": "Velmora art tools"},
            "scene": 0,
            "scenes": [{"nodes": list(range(len(nodes)))}],
            "nodes": nodes,
            "meshes": [{"name": "body", "primitives": primitives}],
            "skins": [{"joints": list(range(len(joints))), "inverseBindMatrices": ibm}],
            "materials": materials,
            "accessors": self.accessors,
            "bufferViews": self.views,
            "buffers": [{"byteLength": len(self.buffer)}],
        }
        text = json.dumps(gltf, separators=(",", ":"), sort_keys=True).encode("utf-8")
        text += b" " * (-len(text) % 4)
        body = bytes(self.buffer) + b"\0" * (-len(self.buffer) % 4)
        total = 12 + 8 + len(text) + 8 + len(body)
        with open(path, "wb") as f:
            f.write(struct.pack("<III", 0x46546C67, 2, total))
            f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
            f.write(struct.pack("<II", len(body), 0x004E4942) + body)
