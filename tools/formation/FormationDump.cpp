// tesmera-formation-dump: prints what the player computes from one formation
// file, as CSV on standard output, for the pictures of docs/formations.md.
//
//   tesmera-formation-dump FILE [BALL_X BALL_Y]...
//
// Ball positions are in metres on our 30 x 20 m field. Rows:
//   sample,<ball x>,<ball y>          the file's sample ball positions
//   triangle,x0,y0,x1,y1,x2,y2        the triangles interpolated over
//   player,<ball x>,<ball y>,n,x,y    player n's place for that ball
// Exit status 1 with the message on standard error for a faulty file, 2 for
// a wrong command line.

#include <cstdlib>
#include <iostream>
#include <string>

#include "decision_making/positioning/DelaunayFormationFactory.h"

using decision_making::positioning::DelaunayFormationFactory;

int main(int argc, char **argv) {
    if (argc < 2 || argc % 2 != 0) {
        std::cerr << "usage: " << argv[0] << " FILE [BALL_X BALL_Y]...\n";
        return 2;
    }
    try {
        const auto formation = DelaunayFormationFactory::load(argv[1]);
        const auto &triangulation = formation->getTriangulation();
        std::cout.precision(6);
        for (int i = 0; i < triangulation.getVertexCount(); ++i) {
            const auto &pos = triangulation.getVertex(i)->pos;
            std::cout << "sample," << pos.x << "," << pos.y << "\n";
        }
        for (const auto &entry : triangulation.getTriangles()) {
            std::cout << "triangle";
            for (int i = 0; i < 3; ++i) {
                const auto &pos = entry.second->getVertex(i)->pos;
                std::cout << "," << pos.x << "," << pos.y;
            }
            std::cout << "\n";
        }
        for (int arg = 2; arg + 1 < argc; arg += 2) {
            char *endX = nullptr;
            char *endY = nullptr;
            const double x = std::strtod(argv[arg], &endX);
            const double y = std::strtod(argv[arg + 1], &endY);
            if (*endX != '\0' || *endY != '\0') {
                std::cerr << "not a ball position: " << argv[arg] << " " << argv[arg + 1] << "\n";
                return 2;
            }
            const auto players = formation->interpolate({x, y});
            for (std::size_t k = 0; k < players.size(); ++k) {
                std::cout << "player," << x << "," << y << "," << k + 1 << "," << players[k].x << "," << players[k].y
                          << "\n";
            }
        }
    } catch (const std::exception &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
