/*
 * Implements Roboviz with an empty body for every pure virtual drawing call, covering both the
 * explicit-colour form and the named form of each shape, and for swapBuffers. It keeps no state,
 * so calls can come in any order and leave nothing behind. Roboviz::getInstance creates one of
 * these on first use, which is why drawing in the agent never changes its behaviour.
 */
#ifndef UTILS_ROBOVIZ_ROBOVIZSTUB_H
#define UTILS_ROBOVIZ_ROBOVIZSTUB_H

#include <string>

#include "utils/roboviz/Roboviz.h"

namespace utils {
namespace roboviz {

// Accepts every drawing call and does nothing: no socket, nothing sent.
class RobovizStub : public Roboviz {
public:
    // No frame is ended, because nothing of any set is buffered.
    void swapBuffers(const std::string &) override {}

    void drawLine(float, float, float, float, float, float, float, float, float, float,
                  const std::string &) override {}
    void drawLine(const std::string &, float, float, float, float, float, float, THICKNESS, COLOR) override {}

    void drawCircle(float, float, float, float, float, float, float, const std::string &) override {}
    void drawCircle(const std::string &, float, float, float, THICKNESS, COLOR) override {}

    void drawSphere(float, float, float, float, float, float, float, const std::string &) override {}
    void drawSphere(const std::string &, float, float, float, float, COLOR) override {}

    void drawPoint(float, float, float, float, float, float, float, const std::string &) override {}
    void drawPoint(const std::string &, float, float, float, float, COLOR) override {}

    // The vertex array is never read, so its contents and numberOfVertices play no part here.
    void drawPolygon(const float *, int, float, float, float, float, const std::string &) override {}
    void drawPolygon(const std::string &, const float *, int, COLOR, float) override {}

    void drawAnnotation(const std::string &, float, float, float, float, float, float,
                        const std::string &) override {}
    // The annotation text is ignored just like the coordinates.
    void drawAnnotation(const std::string &, const std::string &, float, float, float, COLOR) override {}
};

} // namespace roboviz
} // namespace utils

#endif
