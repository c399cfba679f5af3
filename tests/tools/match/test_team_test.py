import itertools
import random
import unittest

from team_test import assignment, formation_errors


class Assignment(unittest.TestCase):
    def test_smallest_sum_against_every_permutation(self):
        rng = random.Random(7)
        for _ in range(100):
            n = rng.randint(1, 6)
            cost = [[rng.random() for _ in range(n)] for _ in range(n)]
            columns = assignment(cost)
            self.assertEqual(sorted(columns), list(range(n)))
            best = min(sum(cost[i][p[i]] for i in range(n)) for p in itertools.permutations(range(n)))
            self.assertAlmostEqual(sum(cost[i][columns[i]] for i in range(n)), best)

    def test_players_on_swapped_places_have_no_error(self):
        places = [(-14.0, 0.0), (-10.0, 3.0), (-10.0, -3.0)]
        players = {1: (-14.0, 0.0), 2: (-10.0, -3.0), 3: (-10.0, 3.0)}
        self.assertEqual(formation_errors(players, places), {1: 0.0, 2: 0.0, 3: 0.0})


if __name__ == "__main__":
    unittest.main()
