#!/usr/bin/env python3
"""An idle team to measure against: eleven robots that beam into a kick-off formation and
stand still for the whole match.

    tools/match/idle_team.py HOST PORT [--team NAME] [--players N]

One process holds all the players' connections. Each robot answers every server message
(so a server in sync mode keeps stepping), beams to its place whenever the server takes
beams (before a kick-off and after a goal) and sends no joint command: its joints hold the
initial straight posture. Ends when the server closes the connections.
"""

import argparse
import re
import selectors
import socket
import struct
import sys
import time

# Places in the team's own frame (own goal at x = -15), player 1 first.
FORMATION = [(-14.0, 0.0), (-10.0, -4.0), (-10.0, 0.0), (-10.0, 4.0), (-7.0, -6.0), (-7.0, -2.0),
             (-7.0, 2.0), (-7.0, 6.0), (-3.0, -3.0), (-3.0, 0.0), (-3.0, 3.0)]
# The server lets a team field at most seven robots of one type.
ROBOT_TYPES = {4: 4, 5: 4, 7: 2, 8: 2}
BEAM_MODES = ("BeforeKickOff", "Goal_Left", "Goal_Right")
_PLAY_MODE = re.compile(rb"\(pm ([A-Za-z_]+)\)")


def frame(text):
    data = text.encode()
    return struct.pack(">I", len(data)) + data


class Player:
    def __init__(self, number, team, host, port):
        self.number, self.team = number, team
        self.socket = socket.create_connection((host, port))
        self.buffer = b""
        self.play_mode = b"BeforeKickOff"
        self.initialised = False
        self.beamed_in = None  # the play mode of the last beam: one beam per stoppage
        self.socket.sendall(frame(f"(scene rsg/agent/nao/nao_hetero.rsg {ROBOT_TYPES.get(number, 0)})"))

    def messages(self):
        """The whole messages received so far; None once the server has closed."""
        data = self.socket.recv(65536)
        if not data:
            return None
        self.buffer += data
        whole = []
        while len(self.buffer) >= 4:
            (length,) = struct.unpack(">I", self.buffer[:4])
            if len(self.buffer) < 4 + length:
                break
            whole.append(self.buffer[4:4 + length])
            self.buffer = self.buffer[4 + length:]
        return whole

    def answer(self, message):
        match = _PLAY_MODE.search(message)
        if match:
            if match.group(1) != self.play_mode:
                self.beamed_in = None
            self.play_mode = match.group(1)
        reply = ""
        if not self.initialised:
            # The robot exists from the first message on; it takes a beam only once it
            # has its number and team.
            reply += f"(init (unum {self.number})(teamname {self.team}))"
            self.initialised = True
        elif self.play_mode.decode() in BEAM_MODES and self.beamed_in != self.play_mode:
            self.beamed_in = self.play_mode
            x, y = FORMATION[(self.number - 1) % len(FORMATION)]
            reply += f"(beam {x} {y} 0)"
        self.socket.sendall(frame(reply + "(syn)"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("host")
    parser.add_argument("port", type=int)
    parser.add_argument("--team", default="Idle")
    parser.add_argument("--players", type=int, default=11)
    args = parser.parse_args()

    selector = selectors.DefaultSelector()
    players = []

    def serve(timeout):
        for key, _ in selector.select(timeout):
            player = key.data
            messages = player.messages()
            if messages is None:
                selector.unregister(player.socket)
                player.socket.close()
                players.remove(player)
                continue
            for message in messages:
                player.answer(message)

    for number in range(1, args.players + 1):
        try:
            player = Player(number, args.team, args.host, args.port)
        except OSError as error:
            print(f"idle_team: cannot connect player {number} to {args.host}:{args.port}: {error}",
                  file=sys.stderr)
            return 1
        players.append(player)
        selector.register(player.socket, selectors.EVENT_READ, player)
        # The server creates one robot at a time; keep answering while it does.
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            serve(0.05)
    while players:
        serve(1.0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
