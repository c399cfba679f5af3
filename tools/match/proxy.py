"""A relay between the players and the server's agent port that times every player's answers.

Each player connects to the relay's port as it would to the server; the relay opens its own
connection to the server and passes every frame (4-byte big-endian length, then the text)
through unchanged, in both directions. On the way it learns who the player is from its
"(init (unum N)(teamname T))" message and notes, for every message of the server, whether
the player answered before the server's next message (in real time, an unanswered message
is a cycle the player answered late or not at all) and how long the first answer took.

Runs inside the caller's asyncio event loop; one task per direction per player.
"""

import asyncio
import re
import struct
import time

_INIT = re.compile(rb"\(init\s*\(unum\s+(\d+)\)\s*\(teamname\s+([^()\s]+)\)")


class PlayerLink:
    """The answer record of one player connection."""

    def __init__(self):
        self.team = None
        self.number = None
        self.server_messages = 0
        self.unanswered = 0
        self.reply_delays = []      # s, from the server's message to the player's first answer
        self.closed_by = None       # "player" or "server" once the connection ended
        self._waiting_since = None  # time of the server message not answered yet

    def server_message(self, now):
        if self._waiting_since is not None:
            self.unanswered += 1
        self.server_messages += 1
        self._waiting_since = now

    def player_message(self, now, frame):
        if self.number is None:
            match = _INIT.search(frame)
            if match:
                self.number = int(match.group(1))
                self.team = match.group(2).decode(errors="replace")
        if self._waiting_since is not None:
            self.reply_delays.append(now - self._waiting_since)
            self._waiting_since = None

    def label(self):
        return f"{self.team}#{self.number}" if self.number is not None else "unidentified"


async def _read_frame(reader):
    header = await reader.readexactly(4)
    (length,) = struct.unpack(">I", header)
    return header, await reader.readexactly(length)


class Relay:
    """Listens on 127.0.0.1:listen_port and relays each connection to the server at
    127.0.0.1:server_port. links holds one PlayerLink per connection, in connection order."""

    def __init__(self, server_port):
        self.server_port = server_port
        self.links = []
        self._server = None
        self._connections = set()

    async def start(self, listen_port):
        self._server = await asyncio.start_server(self._serve, "127.0.0.1", listen_port)

    async def close(self):
        if self._server is not None:
            self._server.close()
        for task in list(self._connections):
            task.cancel()
        await asyncio.gather(*self._connections, return_exceptions=True)

    async def _serve(self, player_reader, player_writer):
        task = asyncio.current_task()
        self._connections.add(task)
        try:
            await self._relay(player_reader, player_writer)
        except asyncio.CancelledError:
            pass
        finally:
            self._connections.discard(task)

    async def _relay(self, player_reader, player_writer):
        link = PlayerLink()
        self.links.append(link)
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", self.server_port)
        except OSError:
            link.closed_by = "server"
            player_writer.close()
            return

        async def pump(reader, writer, note, sender):
            """Passes frames from reader to writer, noting each, until one side closes."""
            try:
                while True:
                    header, frame = await _read_frame(reader)
                    note(time.monotonic(), frame)
                    writer.write(header + frame)
                    await writer.drain()
            except (asyncio.IncompleteReadError, ConnectionError):
                link.closed_by = link.closed_by or sender
            finally:
                writer.close()

        await asyncio.gather(pump(player_reader, server_writer, link.player_message, "player"),
                             pump(server_reader, player_writer, lambda now, _: link.server_message(now), "server"))
