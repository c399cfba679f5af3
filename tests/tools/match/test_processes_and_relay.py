import unittest

from match import cpu_per_cycle_windows
from processes import player_number
from proxy import PlayerLink


class PlayerNumbers(unittest.TestCase):
    def test_command_lines(self):
        cases = [
            (["./tesmera-agent", "--server-port", "3100", "--agent-number", "7"], 7),
            (["agent", "-u", "11"], 11),
            (["agent", "--unum", "x"], None),
            (["python3", "idle_team.py", "127.0.0.1", "3100"], None),
            ([], None),
        ]
        for arguments, number in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(player_number(arguments), number)


class Answers(unittest.TestCase):
    def test_a_message_left_unanswered_until_the_next_is_counted(self):
        link = PlayerLink()
        link.server_message(0.00)
        link.player_message(0.004, b"(scene rsg/agent/nao/nao_hetero.rsg 2)")
        link.server_message(0.02)
        link.player_message(0.021, b"(init (unum 7)(teamname Tesmera))(syn)")
        link.server_message(0.04)   # never answered ...
        link.server_message(0.06)   # ... counted when this one arrives
        link.player_message(0.07, b"(syn)")
        self.assertEqual((link.team, link.number), ("Tesmera", 7))
        self.assertEqual((link.server_messages, link.unanswered), (4, 1))
        self.assertEqual([round(d, 3) for d in link.reply_delays], [0.004, 0.001, 0.01])


class CpuWindows(unittest.TestCase):
    def test_windows_skip_a_clock_jump(self):
        # (game s, cpu s, rss): 10 s windows of 500 cycles; the jump to 300 s starts anew.
        samples = [(0.0, 0.0, 0), (5.0, 0.5, 0), (10.0, 1.0, 0), (300.0, 1.1, 0), (305.0, 1.2, 0),
                   (310.0, 1.3, 0)]
        self.assertEqual([round(v, 3) for v in cpu_per_cycle_windows(samples)], [2.0, 0.4])


if __name__ == "__main__":
    unittest.main()
