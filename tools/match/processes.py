"""The teams' processes: started each in its own process group, watched through /proc, and
ended by their process ids.

A team command usually starts its players in the background and returns. The match tool
makes itself the "subreaper" of its descendants, so such players become its children when
their starter exits: it can then collect each one's exit status and resource use when it
ends. (Linux only, as is /proc.)
"""

import ctypes
import os
import re
import signal
import subprocess
import time

_PR_SET_CHILD_SUBREAPER = 36
_CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
_NUMBER_OPTION = re.compile(r"^(--agent-number|--unum|-u|--number|-n)$")


def become_subreaper():
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        return libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0
    except (OSError, AttributeError):
        return False


def _read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def process_group_members(pgid):
    """Process ids whose process group is pgid."""
    members = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        stat = _read(f"/proc/{name}/stat")
        if stat is None:
            continue
        fields = stat[stat.rfind(b")") + 2:].split()
        if len(fields) > 2 and int(fields[2]) == pgid:
            members.append(int(name))
    return members


def sample(pid):
    """(cpu seconds, resident kB, peak resident kB, command line) of a live process, or None."""
    stat = _read(f"/proc/{pid}/stat")
    status = _read(f"/proc/{pid}/status")
    cmdline = _read(f"/proc/{pid}/cmdline")
    if stat is None or status is None or cmdline is None:
        return None
    fields = stat[stat.rfind(b")") + 2:].split()
    cpu = (int(fields[11]) + int(fields[12])) / _CLOCK_TICKS
    values = {}
    for line in status.decode(errors="replace").splitlines():
        key, _, rest = line.partition(":")
        if key in ("VmRSS", "VmHWM", "State"):
            values[key] = rest.split()
    if values.get("State", ["Z"])[0] == "Z":
        return None
    rss = int(values["VmRSS"][0]) if "VmRSS" in values else 0
    peak = int(values["VmHWM"][0]) if "VmHWM" in values else rss
    return cpu, rss, peak, [a.decode(errors="replace") for a in cmdline.split(b"\0") if a]


def player_number(arguments):
    """The uniform number a player's command line gives, or None."""
    for option, value in zip(arguments, arguments[1:]):
        if _NUMBER_OPTION.match(option) and value.isdigit():
            return int(value)
    return None


class Watched:
    """One process of a team, as last seen."""

    def __init__(self, pid, arguments):
        self.pid = pid
        self.arguments = arguments
        self.number = player_number(arguments)
        self.samples = []          # (game time, cpu s, rss kB)
        self.peak_kb = 0
        self.cpu_s = 0.0
        self.ended = None          # None while it runs; then a text: "exit 0", "signal 9", ...
        self.ended_at = None       # game time it was found gone
        self.ended_by_us = False


class Team:
    """A team command run in its own process group, and the processes of that group."""

    def __init__(self, side, command, log_path):
        self.side = side
        self.command = command
        self.log = open(log_path, "wb")
        self.starter = subprocess.Popen(["bash", "-c", command], stdout=self.log, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, start_new_session=True)
        self.pgid = self.starter.pid
        self.processes = {}        # pid -> Watched (not the starter)

    def poll(self, game_time):
        """Note new members, sample the live ones and collect those that ended."""
        for pid in process_group_members(self.pgid):
            if pid in self.processes:
                continue
            seen = sample(pid)
            if seen is not None and not _is_shell(seen[3]):
                self.processes[pid] = Watched(pid, seen[3])
        for watched in self.processes.values():
            if watched.ended is not None:
                continue
            seen = sample(watched.pid)
            if seen is not None:
                cpu, rss, peak, _ = seen
                watched.cpu_s = cpu
                watched.peak_kb = max(watched.peak_kb, peak)
                watched.samples.append((game_time, cpu, rss))
            ended = _reap(watched.pid)
            if ended is not None or (seen is None and not os.path.exists(f"/proc/{watched.pid}")):
                watched.ended = ended or "ended (status collected by its starter)"
                watched.ended_at = game_time

    def stop(self):
        """SIGTERM to every process of the group and every known player, SIGKILL after 3 s."""
        live = [w for w in self.processes.values() if w.ended is None]
        for w in live:
            w.ended_by_us = True
        pids = {w.pid for w in live}
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.pgid, sig)
            except ProcessLookupError:
                pass
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 3.0
            while time.monotonic() < deadline and any(_reap(p) is None and os.path.exists(f"/proc/{p}")
                                                      for p in pids):
                time.sleep(0.1)
        for w in live:
            w.ended = _reap(w.pid) or w.ended or "ended"
        try:
            self.starter.wait(timeout=1)
        except subprocess.TimeoutExpired:
            pass
        self.log.close()


def _is_shell(arguments):
    return bool(arguments) and os.path.basename(arguments[0]) in ("bash", "sh", "dash", "sleep")


_reaped = {}


def _reap(pid):
    """The end of a child that has ended, as text; None while it runs or if it is not ours."""
    if pid in _reaped:
        return _reaped[pid]
    try:
        done, status = os.waitpid(pid, os.WNOHANG)
    except ChildProcessError:
        return None
    if done == 0:
        return None
    if os.WIFSIGNALED(status):
        _reaped[pid] = f"signal {os.WTERMSIG(status)}"
    else:
        _reaped[pid] = f"exit {os.WEXITSTATUS(status)}"
    return _reaped[pid]
