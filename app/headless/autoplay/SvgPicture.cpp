/*
 * Builds an SVG drawing as text: each drawing call appends one element to body_, and Svg() puts
 * the header and a white page before what has gathered. Later elements cover earlier ones, so the
 * order of calls is the order of layers.
 */
#include "app/headless/autoplay/SvgPicture.h"

#include <cstdio>

SvgPicture::SvgPicture(double width, double height) : width_(width), height_(height) {}

// Opacities pass through here as well as coordinates, so they too move in steps of 0.1: 0.12 is
// written as 0.1.
std::string SvgPicture::Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// In SVG, y is the text's baseline, and the anchor (start, middle or end) says which part of the
// text sits at x.
void SvgPicture::Text(double x, double y, const std::string& anchor, const std::string& text, const char* colour) {
    body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour +
             "\">" + text + "</text>\n";
}

void SvgPicture::Line(double x1, double y1, double x2, double y2, const char* colour, double width) {
    body_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
             "\" stroke=\"" + colour + "\" stroke-width=\"" + Number(width) + "\"/>\n";
}

void SvgPicture::Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width) {
    std::string list;
    // The points (1, 2) and (3, 4) become "1.0,2.0 3.0,4.0 "; SVG allows the space left at the
    // end.
    for (const auto& [x, y] : points) list += Number(x) + "," + Number(y) + " ";
    body_ += "<polyline fill=\"none\" stroke-width=\"" + Number(width) + "\" stroke=\"" + colour + "\" points=\"" + list +
             "\"/>\n";
}

void SvgPicture::Dot(double x, double y, double radius, const char* colour) {
    body_ += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(radius) + "\" fill=\"" + colour +
             "\"/>\n";
}

void SvgPicture::Box(double x, double y, double width, double height, const char* colour, double opacity) {
    body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
             Number(height) + "\" fill=\"" + colour + "\" fill-opacity=\"" + Number(opacity) + "\"/>\n";
}

std::string SvgPicture::Svg() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width_) + "\" height=\"" + Number(height_) +
           "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" + body_ +
           "</svg>\n";
}
