#ifndef UTILS_ROBOVIZ_ROBOVIZ_H
#define UTILS_ROBOVIZ_ROBOVIZ_H

#include <memory>
#include <string>

namespace utils {
namespace roboviz {

// Debug drawing for an external 3-D match visualiser. Every stage draws
// through the one process-wide object of getInstance. Drawing must never
// change what the agent does: callers rely on nothing being drawn.
//
// Coordinates are field coordinates in metres. Each shape has a form with
// explicit floats (colour components 0-255) ending in the drawing-set name,
// and a named form starting with the set name that takes predefined widths
// and colours. swapBuffers ends the current frame of a set.
class Roboviz {
public:
    enum COLOR {
        BLACK = 0,
        WHITE = 1,
        RED = 2,
        GREEN = 3,
        BLUE = 4,
        YELLOW = 5,
        ORANGE = 6,
        MAGENTA = 7,
        CYAN = 8,
        GRAY = 9,
    };

    enum THICKNESS {
        THIN = 1,
        MEDIUM = 2,
        THICK = 3,
    };

    // The visualiser's default endpoint.
    static const std::string ROBOVIZ_HOST;
    static const std::string ROBOVIZ_PORT;

    virtual ~Roboviz() = default;

    virtual void swapBuffers(const std::string &setName) = 0;

    virtual void drawLine(float x1, float y1, float z1, float x2, float y2, float z2, float thickness, float red,
                          float green, float blue, const std::string &setName) = 0;
    virtual void drawLine(const std::string &setName, float x1, float y1, float z1, float x2, float y2, float z2,
                          THICKNESS thickness, COLOR color) = 0;

    virtual void drawCircle(float x, float y, float radius, float thickness, float red, float green, float blue,
                            const std::string &setName) = 0;
    virtual void drawCircle(const std::string &setName, float x, float y, float radius, THICKNESS thickness,
                            COLOR color) = 0;

    virtual void drawSphere(float x, float y, float z, float radius, float red, float green, float blue,
                            const std::string &setName) = 0;
    virtual void drawSphere(const std::string &setName, float x, float y, float z, float radius, COLOR color) = 0;

    virtual void drawPoint(float x, float y, float z, float size, float red, float green, float blue,
                           const std::string &setName) = 0;
    virtual void drawPoint(const std::string &setName, float x, float y, float z, float size, COLOR color) = 0;

    // vertices: x, y, z of each vertex in turn.
    virtual void drawPolygon(const float *vertices, int numberOfVertices, float red, float green, float blue,
                             float alpha, const std::string &setName) = 0;
    virtual void drawPolygon(const std::string &setName, const float *vertices, int numberOfVertices, COLOR color,
                             float alpha) = 0;

    virtual void drawAnnotation(const std::string &text, float x, float y, float z, float red, float green,
                                float blue, const std::string &setName) = 0;
    virtual void drawAnnotation(const std::string &setName, const std::string &text, float x, float y, float z,
                                COLOR color) = 0;

    // The drawing object of the process, created on the first call; every
    // call returns the same one.
    static std::shared_ptr<Roboviz> getInstance();

private:
    static std::shared_ptr<Roboviz> instance;
};

} // namespace roboviz
} // namespace utils

#endif
