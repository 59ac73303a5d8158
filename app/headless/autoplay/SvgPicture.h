#pragma once

#include <string>
#include <utility>
#include <vector>

// A small SVG drawing for the autoplay's report pictures: a white page of a set size with
// text, lines, polylines, dots and boxes, in page pixels from its top left.
class SvgPicture {
public:
    SvgPicture(double width, double height);

    void Text(double x, double y, const std::string& anchor, const std::string& text, const char* colour = "#222");
    void Line(double x1, double y1, double x2, double y2, const char* colour, double width = 1);
    void Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width = 2);
    void Dot(double x, double y, double radius, const char* colour);
    void Box(double x, double y, double width, double height, const char* colour, double opacity = 1);

    // The whole picture as a file's text.
    std::string Svg() const;

    // One decimal: what the pictures' coordinates need.
    static std::string Number(double value);

private:
    double width_;
    double height_;
    std::string body_;
};
