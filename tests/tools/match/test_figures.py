import unittest

from figures import MatchFigures
from scene import LEFT, RIGHT


class FakeRobot:
    def __init__(self, side, number):
        self.side, self.number = side, number


class FakeScene:
    """The parts of scene.Scene the figures read, set directly."""

    def __init__(self):
        self.time, self.play_mode, self.half = 0.0, 3, 1
        self.score = {LEFT: 0, RIGHT: 0}
        self.robots = [FakeRobot(LEFT, 9), FakeRobot(RIGHT, 1)]
        self.heads = {(LEFT, 9): (0.0, 0.0, 0.55), (RIGHT, 1): (14.0, 0.0, 0.55)}
        self.ball_position = (0.5, 0.0, 0.04)

    def ball(self):
        return self.ball_position

    def head(self, robot):
        return self.heads[(robot.side, robot.number)]

    def body(self, robot):
        x, y, z = self.heads[(robot.side, robot.number)]
        return x, y, z - 0.15


class Figures(unittest.TestCase):
    def setUp(self):
        self.scene = FakeScene()
        self.figures = MatchFigures()
        self.figures.record(self.scene)

    def step(self, seconds=0.02, **changes):
        for key, value in changes.items():
            setattr(self.scene, key, value)
        self.scene.time += seconds
        self.figures.record(self.scene)

    def test_a_fall_is_counted_once_and_timed(self):
        self.scene.heads[(LEFT, 9)] = (0.0, 0.0, 0.1)
        for _ in range(25):
            self.step()
        self.scene.heads[(LEFT, 9)] = (0.0, 0.0, 0.35)  # half up, and down again
        for _ in range(10):
            self.step()
        self.scene.heads[(LEFT, 9)] = (0.0, 0.0, 0.2)
        for _ in range(15):
            self.step()
        self.scene.heads[(LEFT, 9)] = (0.0, 0.0, 0.55)
        self.step()
        record = self.figures.players[(LEFT, 9)]
        self.assertEqual(record.falls, 1)
        self.assertAlmostEqual(record.fallen_time, 1.0)
        # when, where, nearest robot, how long down
        self.assertEqual(record.fall_events, [[0.02, 0.0, 0.0, 14.0, 1.0]])

    def test_a_trainer_clock_jump_counts_no_time(self):
        self.scene.heads[(LEFT, 9)] = (0.0, 0.0, 0.1)
        self.step(seconds=280.0)
        self.assertEqual(self.figures.players[(LEFT, 9)].fallen_time, 0.0)
        self.assertEqual(self.figures.ball_in_half[LEFT], 0.0)

    def test_a_kick_is_given_to_the_nearest_robot_and_names_the_scorer(self):
        self.step()                               # ball at rest
        self.step(ball_position=(0.6, 0.0, 0.04))  # 5 m/s away from left 9
        self.assertEqual(self.figures.players[(LEFT, 9)].kicks, 1)
        self.step(seconds=3.0, ball_position=(15.2, 0.0, 0.04), score={LEFT: 1, RIGHT: 0})
        self.assertEqual(self.figures.goals, [{"half": 1, "time": 3.04, "side": LEFT,
                                               "last_kick": {"side": LEFT, "number": 9, "time": 0.04}}])

    def test_ball_far_from_every_robot_is_no_kick(self):
        self.scene.ball_position = (5.0, 5.0, 0.04)
        self.figures = MatchFigures()
        self.figures.record(self.scene)
        self.step()
        self.step(ball_position=(5.2, 5.0, 0.04))
        self.assertEqual(sum(r.kicks for r in self.figures.players.values()), 0)

    def test_set_piece_duration_and_play_mode_time(self):
        self.step(play_mode=4)        # kick-in left begins
        for _ in range(99):
            self.step()
        self.step(play_mode=3)        # taken after 2 s
        summary = self.figures.summary(played_time=10.0)
        self.assertEqual([(p["mode"], p["team"], p["lasted_s"]) for p in summary["set_pieces"]],
                         [("KickIn_Left", LEFT, 2.0)])
        self.assertAlmostEqual(summary["play_modes_s"]["KickIn_Left"], 2.0)

    def test_ball_path_takes_a_point_a_second_and_after_a_clock_jump(self):
        for _ in range(100):                       # 2 s of play: points at 0, 1 and 2 s
            self.step()
        self.step(seconds=300.0 - self.scene.time, ball_position=(-3.0, 1.0, 0.04))  # second half
        self.step()
        times = [point[0] for point in self.figures.ball_path]
        self.assertEqual(times, [0.0, 1.0, 2.0, 300.0])
        self.assertEqual(self.figures.ball_path[0][1:], [0.5, 0.0, "PlayOn", "l9", 0.5, "r1", 13.5])
        self.assertEqual(self.figures.ball_path[-1][1:3], [-3.0, 1.0])

    def test_ball_time_in_each_attacking_half(self):
        for _ in range(10):
            self.step()
        self.step(ball_position=(-1.0, 0.0, 0.04))
        self.assertAlmostEqual(self.figures.ball_in_half[LEFT], 0.2)
        self.assertAlmostEqual(self.figures.ball_in_half[RIGHT], 0.02)


if __name__ == "__main__":
    unittest.main()
