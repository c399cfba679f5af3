"""The match as the server's monitor stream shows it: game state and the exact positions of
the ball and of every robot's head and torso.

The monitor port sends, for each simulation step it reports, one message of three
expressions: the game state (only what changed, except in the first message), a tag "RSG"
(the whole scene graph) or "RDS" (what changed), and the scene graph's nodes. A whole scene
names every node's mesh; a change repeats every node, in the same order, with only the
transforms that moved. So the tracker learns from a whole scene which nodes to follow, and
from then on reads their transforms by position in that order.

Positions are in the server's field frame: metres, x toward the right team's goal, z up.
"""

import re

_TOKEN = re.compile(r"\(|\)|[^\s()]+")
_NODE_OR_TRANSFORM = re.compile(r"\(nd|\(SLT ([^)]*)\)")
_GAME_ITEM = re.compile(r"\((time|play_mode|half|score_left|score_right|team_left|team_right) ([^()]*)\)")

HEAD_MESH = "models/naohead.obj"
BALL_MESH = "models/soccerball.obj"
_BODY_MESH = re.compile(r"models/naobody\d*\.obj")
_NUMBER_MATERIAL = re.compile(r"matNum(\d+)")

LEFT, RIGHT = "left", "right"


def split_expressions(message):
    """The message's top-level expressions as strings (cheap: no full parse)."""
    parts, depth, start = [], 0, None
    for i, c in enumerate(message):
        if c == "(":
            if depth == 0:
                start = i
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0 and start is not None:
                parts.append(message[start:i + 1])
                start = None
            if depth < 0:
                raise ValueError("unbalanced parentheses")
    if depth != 0:
        raise ValueError("message cut short")
    return parts


def parse(text):
    """Nested lists of strings from one S-expression text."""
    stack, top = [], []
    for token in _TOKEN.findall(text):
        if token == "(":
            stack.append(top)
            top = []
        elif token == ")":
            if not stack:
                raise ValueError("unbalanced parentheses")
            finished, top = top, stack.pop()
            top.append(finished)
        else:
            top.append(token)
    if stack:
        raise ValueError("expression cut short")
    return top


class _Node:
    __slots__ = ("parent", "transform", "mesh", "materials")

    def __init__(self, parent):
        self.parent = parent
        self.transform = None  # 16 floats, column-major, or None for identity
        self.mesh = None
        self.materials = ()


def _world_position(nodes, index):
    """The origin of node index in the field frame: every ancestor's transform applied."""
    x = y = z = 0.0
    while index is not None:
        node = nodes[index]
        m = node.transform
        if m is not None:
            x, y, z = (m[0] * x + m[4] * y + m[8] * z + m[12],
                       m[1] * x + m[5] * y + m[9] * z + m[13],
                       m[2] * x + m[6] * y + m[10] * z + m[14])
        index = node.parent
    return x, y, z


class Robot:
    """One robot of the scene: its team side, uniform number and the nodes of its head and
    torso meshes."""

    def __init__(self, side, number, head, body):
        self.side, self.number, self.head, self.body = side, number, head, body


class Scene:
    """Follows the monitor stream. update() takes one message; the game state and the
    positions are then those of that step."""

    def __init__(self):
        self.time = 0.0
        self.play_mode = None
        self.half = 1
        self.score = {LEFT: 0, RIGHT: 0}
        self.team_names = {LEFT: None, RIGHT: None}
        self.nodes = []
        self.ball_node = None
        self.robots = []
        self.out_of_step = False  # a change did not fit the scene we know

    def update(self, message):
        expressions = split_expressions(message)
        if not expressions:
            return
        self._read_game_state(expressions[0])
        if len(expressions) < 3:
            return
        tag = expressions[1]
        if tag.startswith("(RSG"):
            self._read_whole_scene(expressions[2])
        elif tag.startswith("(RDS"):
            self._read_changes(expressions[2])

    def _read_game_state(self, text):
        for key, value in _GAME_ITEM.findall(text):
            value = value.strip()
            if key == "time":
                self.time = float(value)
            elif key == "play_mode":
                self.play_mode = int(value)
            elif key == "half":
                self.half = int(value)
            elif key == "score_left":
                self.score[LEFT] = int(value)
            elif key == "score_right":
                self.score[RIGHT] = int(value)
            elif key == "team_left":
                self.team_names[LEFT] = value
            elif key == "team_right":
                self.team_names[RIGHT] = value

    def _read_whole_scene(self, text):
        nodes = []
        roots = []

        def walk(expression, parent):
            index = len(nodes)
            node = _Node(parent)
            nodes.append(node)
            if parent is None:
                roots.append(index)
            for item in expression[1:]:
                if not isinstance(item, list) or not item:
                    continue
                if item[0] == "nd":
                    walk(item, index)
                elif item[0] == "SLT" and len(item) == 17:
                    node.transform = [float(v) for v in item[1:]]
                elif item[0] == "load" and len(item) > 1:
                    node.mesh = item[1]
                elif item[0] == "resetMaterials":
                    node.materials = tuple(item[1:])

        for expression in parse(text)[0]:
            if isinstance(expression, list) and expression and expression[0] == "nd":
                walk(expression, None)
        self.nodes = nodes
        self.ball_node = None
        self.robots = []
        self.out_of_step = False
        self._find_objects(roots)

    def _find_objects(self, roots):
        root_of = []
        for index, node in enumerate(self.nodes):
            root_of.append(index if node.parent is None else root_of[node.parent])
        heads, bodies = {}, {}
        for index, node in enumerate(self.nodes):
            if node.mesh == BALL_MESH:
                self.ball_node = index
            elif node.mesh == HEAD_MESH:
                heads[root_of[index]] = index
            elif node.mesh is not None and _BODY_MESH.fullmatch(node.mesh):
                bodies[root_of[index]] = index
        for root, body in bodies.items():
            materials = self.nodes[body].materials
            side = LEFT if "matLeft" in materials else RIGHT if "matRight" in materials else None
            number = next((int(m.group(1)) for m in map(_NUMBER_MATERIAL.fullmatch, materials) if m), None)
            if side is None or number is None or root not in heads:
                continue
            self.robots.append(Robot(side, number, heads[root], body))
        self.robots.sort(key=lambda r: (r.side, r.number))

    def _read_changes(self, text):
        if not self.nodes:
            return
        changes = []
        count = 0
        for match in _NODE_OR_TRANSFORM.finditer(text):
            if match.group(1) is None:
                count += 1
            elif count > 0:
                changes.append((count - 1, match.group(1)))
        if count != len(self.nodes):
            # The scene changed shape (a robot came or went) without a whole scene yet.
            self.out_of_step = True
            return
        for index, values in changes:
            numbers = values.split()
            if len(numbers) == 16:
                self.nodes[index].transform = [float(v) for v in numbers]

    def ball(self):
        """The ball's centre, or None before the scene is known."""
        return None if self.ball_node is None else _world_position(self.nodes, self.ball_node)

    def head(self, robot):
        return _world_position(self.nodes, robot.head)

    def body(self, robot):
        return _world_position(self.nodes, robot.body)
