#ifndef PERCEPTION_GAMESTATEPERCEPTOR_H
#define PERCEPTION_GAMESTATEPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

// "(GS (unum 7) (team left) (sl 0) (sr 0) (t 0.00) (pm BeforeKickOff))": any
// subset of the entries, in any order. The uniform number and the side come
// only once, so isFirstTime() tells whether this expression carried them.
class GameStatePerceptor : public Perceptor {
public:
    explicit GameStatePerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~GameStatePerceptor() = default;

    double getGameTime() const;
    // The server's name of the play mode; empty unless given.
    const std::string &getPlayMode() const;
    int getScoreLeft() const;
    int getScoreRight() const;
    // 0 unless given.
    int getUniformNumber() const;
    bool isFirstTime() const;
    // representations::PlaySide: 0 left, 1 right, 2 not given.
    int getPlaySide() const;

private:
    int uniformNumber;
    int playSide;
    int scoreLeft;
    int scoreRight;
    bool firstTime;
    double gameTime;
    std::string playMode;
};

} // namespace perception

#endif
