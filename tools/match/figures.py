"""What a match shows, accumulated step by step from the scene (scene.Scene).

Times are game seconds from the server's clock, which stands still before each kick-off;
the time spent in a play mode whose clock stands still is counted in monitor steps of
STEP seconds instead.
"""

import math

from scene import LEFT, RIGHT

STEP = 0.02
CLOCK_JUMP = 1.0           # s: a larger step of the clock is a trainer setting the time
FALLEN_HEAD_HEIGHT = 0.3   # m: a head below this is a robot on the ground ...
UP_HEAD_HEIGHT = 0.4       # ... until it is above this again (a get-up crosses 0.3 m more than once)
KICK_SPEED = 1.5           # m/s: the ball leaving faster than this ...
RESTING_SPEED = 0.5        # m/s: ... after moving slower than this is a kick
KICKER_REACH = 0.7         # m: the kicker's torso is this close to the ball
BALL_PATH_PERIOD = 1.0     # s of game time between two points of the ball's path

PLAY_MODES = ["BeforeKickOff", "KickOff_Left", "KickOff_Right", "PlayOn", "KickIn_Left",
              "KickIn_Right", "corner_kick_left", "corner_kick_right", "goal_kick_left",
              "goal_kick_right", "offside_left", "offside_right", "GameOver", "Goal_Left",
              "Goal_Right", "free_kick_left", "free_kick_right", "direct_free_kick_left",
              "direct_free_kick_right"]
BEFORE_KICK_OFF, PLAY_ON, GAME_OVER = 0, 3, 12
# Modes in which one team must put the ball in play, and which team.
SET_PIECES = {1: LEFT, 2: RIGHT, 4: LEFT, 5: RIGHT, 6: LEFT, 7: RIGHT, 8: LEFT, 9: RIGHT,
              15: LEFT, 16: RIGHT, 17: LEFT, 18: RIGHT}


def mode_name(mode):
    return PLAY_MODES[mode] if mode is not None and 0 <= mode < len(PLAY_MODES) else f"mode {mode}"


class PlayerRecord:
    def __init__(self):
        self.falls = 0
        self.fallen_time = 0.0
        self.fallen = False
        self.kicks = 0
        self.steps = 0
        # [time, x, y, metres to the nearest other robot's torso, game seconds it lay]
        self.fall_events = []


class MatchFigures:
    def __init__(self):
        self.players = {}          # (side, number) -> PlayerRecord
        self.mode_time = {}        # play mode -> seconds
        self.set_pieces = []       # [mode, side, start game time, game seconds it lasted]
        self.goals = []            # dicts: half, time, side, last kick
        self.ball_in_half = {LEFT: 0.0, RIGHT: 0.0}  # ball in the half each side attacks
        self.halves = []           # score at the end of each half: {left, right}
        self.last_kick = None      # (side, number, time)
        self.kicks = []            # every kick seen: (time, side, number, play mode)
        self.ball_path = []        # every BALL_PATH_PERIOD: [time, x, y, play mode, then for each
                                   # side its robot nearest the ball ("l8") and how far, m]
        self._next_path_time = None
        self._previous = None      # (time, play mode, ball, score, half)
        self._ball_speed = 0.0
        self._open_set_piece = None

    def record(self, scene):
        """Take the scene after one monitor step."""
        ball = scene.ball()
        state = (scene.time, scene.play_mode, ball, dict(scene.score), scene.half)
        if ball is not None:
            self._record_ball_path(scene, ball)
        if self._previous is None:
            self._previous = state
            self._start_mode(scene.play_mode, scene.time)
            return
        time0, mode0, ball0, score0, half0 = self._previous
        dt = scene.time - time0
        if dt > CLOCK_JUMP or dt < 0:
            dt = 0.0
        step = dt if dt > 0 else (STEP if mode0 in (BEFORE_KICK_OFF, GAME_OVER) else 0.0)
        self.mode_time[mode0] = self.mode_time.get(mode0, 0.0) + step
        if self._open_set_piece is not None:
            self._open_set_piece[3] += dt

        if half0 != scene.half:
            self.halves.append(score0)
        if scene.play_mode != mode0:
            self._end_mode()
            self._start_mode(scene.play_mode, scene.time)

        self._record_robots(scene, dt)
        if ball is not None and ball0 is not None and dt > 0:
            self._record_ball(scene, ball0, ball, dt)
        for side in (LEFT, RIGHT):
            if scene.score[side] > score0[side]:
                self.goals.append({"half": scene.half, "time": round(scene.time, 2), "side": side,
                                   "last_kick": self._last_kick_text()})
        self._previous = state

    def finish(self, scene):
        """Close the open set piece and the last half."""
        self._end_mode()
        self.halves.append(dict(scene.score))

    def _last_kick_text(self):
        if self.last_kick is None:
            return None
        side, number, time = self.last_kick
        return {"side": side, "number": number, "time": round(time, 2)}

    def _start_mode(self, mode, time):
        side = SET_PIECES.get(mode)
        self._open_set_piece = [mode, side, time, 0.0] if side else None

    def _end_mode(self):
        if self._open_set_piece is not None:
            self.set_pieces.append(self._open_set_piece)
            self._open_set_piece = None

    def _record_robots(self, scene, dt):
        for robot in scene.robots:
            record = self.players.setdefault((robot.side, robot.number), PlayerRecord())
            record.steps += 1
            height = scene.head(robot)[2]
            fallen = height < FALLEN_HEAD_HEIGHT or (record.fallen and height < UP_HEAD_HEIGHT)
            if fallen and not record.fallen:
                record.falls += 1
                record.fall_events.append(self._fall_event(scene, robot))
            if fallen and dt > 0:
                record.fallen_time += dt
                record.fall_events[-1][4] = round((record.fall_events[-1][4] or 0.0) + dt, 2)
            record.fallen = fallen

    @staticmethod
    def _fall_event(scene, robot):
        """Where and when a robot went down, and how near another robot was (a push shows)."""
        x, y, _ = scene.body(robot)
        others = [scene.body(other) for other in scene.robots if other is not robot]
        nearest = min((math.hypot(o[0] - x, o[1] - y) for o in others), default=None)
        return [round(scene.time, 2), round(x, 2), round(y, 2),
                round(nearest, 2) if nearest is not None else None, None]

    def _record_ball(self, scene, ball0, ball, dt):
        speed = math.hypot(ball[0] - ball0[0], ball[1] - ball0[1]) / dt
        if scene.play_mode == PLAY_ON or scene.play_mode in SET_PIECES:
            if ball[0] > 0:
                self.ball_in_half[LEFT] += dt
            elif ball[0] < 0:
                self.ball_in_half[RIGHT] += dt
        if speed > KICK_SPEED and self._ball_speed < RESTING_SPEED:
            kicker, _ = self._nearest_robot(scene, ball0)
            if kicker is not None:
                self.players.setdefault((kicker.side, kicker.number), PlayerRecord()).kicks += 1
                self.last_kick = (kicker.side, kicker.number, scene.time)
                self.kicks.append((round(scene.time, 2), kicker.side, kicker.number, mode_name(scene.play_mode)))
        self._ball_speed = speed

    def _record_ball_path(self, scene, ball):
        """A point when the clock has run BALL_PATH_PERIOD since the last, and when the trainer
        set the clock (so a jump starts a fresh count)."""
        if self._next_path_time is not None and \
                self._next_path_time - BALL_PATH_PERIOD - CLOCK_JUMP <= scene.time < self._next_path_time - 1e-6:
            return
        point = [round(scene.time, 2), round(ball[0], 2), round(ball[1], 2), mode_name(scene.play_mode)]
        for side in (LEFT, RIGHT):
            nearest, distance = self._nearest_robot(scene, ball, side=side, reach=math.inf)
            point += [f"{side[0]}{nearest.number}", round(distance, 2)] if nearest else [None, None]
        self.ball_path.append(point)
        self._next_path_time = scene.time + BALL_PATH_PERIOD

    @staticmethod
    def _nearest_robot(scene, ball, side=None, reach=KICKER_REACH):
        """The robot (of one side, or of either) whose torso is nearest the ball within reach,
        and how far; (None, reach) when there is none."""
        best, best_distance = None, reach
        for robot in scene.robots:
            body = scene.body(robot)
            distance = math.hypot(body[0] - ball[0], body[1] - ball[1])
            if (side is None or robot.side == side) and distance < best_distance:
                best, best_distance = robot, distance
        return best, best_distance

    def summary(self, played_time):
        """Plain data: per team and per player figures, play modes and set pieces."""
        teams = {}
        for side in (LEFT, RIGHT):
            records = {n: r for (s, n), r in self.players.items() if s == side}
            teams[side] = {
                "falls": sum(r.falls for r in records.values()),
                "fallen_s": round(sum(r.fallen_time for r in records.values()), 1),
                "most_fallen_share": round(max((r.fallen_time for r in records.values()), default=0.0)
                                           / played_time, 3) if played_time > 0 else None,
                "kicks": sum(r.kicks for r in records.values()),
                "ball_in_opponent_half_s": round(self.ball_in_half[side], 1),
                "players": {str(n): {"falls": r.falls, "fallen_s": round(r.fallen_time, 1), "kicks": r.kicks,
                                     "fall_events": r.fall_events}
                            for n, r in sorted(records.items())},
            }
        set_pieces = [{"mode": mode_name(m), "team": side, "start": round(start, 2),
                       "lasted_s": round(length, 2)} for m, side, start, length in self.set_pieces]
        return {
            "halves": self.halves,
            "goals": self.goals,
            "teams": teams,
            "play_modes_s": {mode_name(m): round(t, 2) for m, t in sorted(self.mode_time.items(), key=lambda i: (i[0] is None, i[0]))},
            "set_pieces": set_pieces,
            "kicks": [{"time": t, "side": side, "number": n, "mode": m} for t, side, n, m in self.kicks],
            "ball_path": self.ball_path,
        }
