import os
import unittest

from scene import LEFT, Scene, split_expressions

SAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "data", "monitor-samples")


def sample(name):
    with open(os.path.join(SAMPLES, name)) as f:
        return f.read()


class RecordedStream(unittest.TestCase):
    """A whole scene and one change recorded from the server with one robot (left 2) standing."""

    def setUp(self):
        self.scene = Scene()
        self.scene.update(sample("whole-scene-one-robot.txt"))

    def test_whole_scene_names_the_robot_and_the_ball(self):
        self.assertEqual([(r.side, r.number) for r in self.scene.robots], [(LEFT, 2)])
        self.assertEqual(self.scene.team_names[LEFT], "Foo")
        self.assertEqual(self.scene.play_mode, 0)
        x, y, z = self.scene.ball()
        self.assertAlmostEqual(x, 0.0)
        self.assertAlmostEqual(z, 0.042, places=3)
        head, body = self.scene.head(self.scene.robots[0]), self.scene.body(self.scene.robots[0])
        self.assertAlmostEqual(head[0], -9.03, places=2)
        self.assertAlmostEqual(head[2], 0.55, places=2)   # standing
        self.assertLess(body[2], head[2])

    def test_a_change_moves_the_robot(self):
        before = self.scene.head(self.scene.robots[0])
        self.scene.update(sample("changes-one-robot.txt"))
        after = self.scene.head(self.scene.robots[0])
        self.assertFalse(self.scene.out_of_step)
        self.assertAlmostEqual(after[0], -8.96, places=2)
        self.assertNotEqual(before, after)

    def test_a_change_of_another_shape_asks_for_the_whole_scene(self):
        self.scene.update("((time 1))(RDS 0 1)((nd)(nd))")
        self.assertTrue(self.scene.out_of_step)
        self.assertEqual(self.scene.time, 1.0)


class Transforms(unittest.TestCase):
    def test_a_child_is_placed_by_every_ancestor(self):
        # Parent: turned a quarter about z and moved to (1, 2, 0); child: moved 1 along its x.
        turn = "0 1 0 0 -1 0 0 0 0 0 1 0 1 2 0 1"
        shift = "1 0 0 0 0 1 0 0 0 0 1 0 1 0 0 1"
        scene = Scene()
        scene.update(f"((time 0))(RSG 0 1)((nd TRF (SLT {turn})(nd TRF (SLT {shift})"
                     "(nd StaticMesh (load models/soccerball.obj)))))")
        x, y, z = scene.ball()
        self.assertAlmostEqual(x, 1.0)
        self.assertAlmostEqual(y, 3.0)

    def test_game_state_items(self):
        scene = Scene()
        scene.update("((time 12.5)(play_mode 3)(half 2)(score_left 1)(score_right 4)(team_right Bar))")
        self.assertEqual((scene.time, scene.play_mode, scene.half), (12.5, 3, 2))
        self.assertEqual(scene.score, {"left": 1, "right": 4})
        self.assertEqual(scene.team_names["right"], "Bar")

    def test_malformed_messages_are_refused(self):
        for text in ["((time 1)", "(a))(", "((time 1))(RSG 0 1)((nd (nd)"]:
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    Scene().update(text)
        self.assertEqual(split_expressions("(a)(b (c))"), ["(a)", "(b (c))"])


if __name__ == "__main__":
    unittest.main()
