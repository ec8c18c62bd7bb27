#include "render/solid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "colour/hls.h"
#include "colour/hsv.h"
#include "extended/extended.h"
#include "hexagonal_hue.h"  // private to the renderers
#include "tilt.h"

// The solids are convex polyhedra, each face a half-space n . p <= offset,
// and so are their cuts. A pixel's ray (orthographic, through its centre)
// enters the solid at the last of the planes it enters and leaves it at the
// first it leaves; where it enters before it leaves, it meets the solid on
// the face it entered last. That face says which of the point's model
// coordinates are fixed (S 1 on a side face, V 1 on the top face, the level
// on a cut), and the rest follow from the point's place; the model's own
// conversion gives its colour. Nothing is interpolated, nothing shaded.
//
// The geometry is in double precision, whose additions, multiplications,
// divisions and square roots are rounded the same way on every machine the
// program is built for (contraction into fused multiply-adds is off); the
// colours are computed in extended precision by the conversions.

namespace render {

namespace {

struct Vector {
    double x;
    double y;
    double z;
};

double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr double kRadius = 115;               // the hexagons' circumradius, in pixels
constexpr double kHexconeHeight = 230;        // from the apex (V 0) to the top face (V 1)
constexpr double kDoubleHexconeHeight = 230;  // from L 0 to L 1
const double kHalfRootThree = std::sqrt(3.0) / 2;
const double kApothem = kRadius * kHalfRootThree;
// The cube's edges, of length 115 sqrt(3/2), seen along its diagonal, are
// 115 long and 120 degrees apart; each rises 115 / sqrt(2).
const double kCubeRise = kRadius / std::sqrt(2.0);
const double kCubeEdgeSquared = kRadius * kRadius * 1.5;
const double kCubeHeight = 3 * kCubeRise;  // black to white

// The outward normals of the hexagons' sides, the side between the corners
// of hues 60k and 60k + 60 first.
const std::array<Vector, 6> kSideNormals{{{kHalfRootThree, 0.5, 0},
                                          {0, 1, 0},
                                          {-kHalfRootThree, 0.5, 0},
                                          {-kHalfRootThree, -0.5, 0},
                                          {0, -1, 0},
                                          {kHalfRootThree, -0.5, 0}}};
// The cube's edges from black: red, green and blue.
const std::array<Vector, 3> kCubeEdges{{{kRadius, 0, kCubeRise},
                                        {-kRadius / 2, kRadius * kHalfRootThree, kCubeRise},
                                        {-kRadius / 2, -kRadius * kHalfRootThree, kCubeRise}}};

struct Plane {
    Vector normal;
    double offset;
    SolidPart part;
    int channel = 0;     // on a cube's face: which channel it fixes
    double level = 0;    // and at what (0 or 1)
};

constexpr int kMostPlanes = 15;  // the double hexcone's twelve faces and three cuts

// A plane as the view sees it: what the pixel's ray needs of it.
struct SeenPlane {
    double base;      // offset - n . centre
    double across;    // n . right
    double upwards;   // n . up
    double along;     // n . direction
    double reciprocal;
    int plane;        // which of the solid's planes
};

double Reduced(double hue) {
    double h = std::isfinite(hue) ? std::fmod(hue, 360.0) : 0.0;
    if (h < 0) h += 360;
    if (h >= 360) h = 0;
    return h;
}

double Clamped(double x) { return std::clamp(x, 0.0, 1.0); }

// From the bottom (black) to the top of the solid: V, L or the grey level 1.
double HeightOf(Solid solid) {
    return solid == Solid::Hexcone ? kHexconeHeight : solid == Solid::DoubleHexcone ? kDoubleHexconeHeight : kCubeHeight;
}

class Camera {
public:
    explicit Camera(const SolidView& view) : view_(view) {
        AddSolid();
        // A level cut keeps what is below it, a cut from below what is above; each face at its level.
        if (view.cutBelow) Add({{0, 0, -1}, -*view.cutBelow * HeightOf(view.solid), SolidPart::LevelCut, 0, *view.cutBelow});
        if (view.cut) {
            Add({{0, 0, 1}, *view.cut * HeightOf(view.solid), SolidPart::LevelCut, 0, *view.cut});
        }
        if (view.hueSection) {
            section_ = Reduced(*view.hueSection);
            sectionDirection_ = DirectionOfHue(section_);
            // Kept: the half towards hue section + 90.
            Add({{sectionDirection_.y, -sectionDirection_.x, 0}, 0, SolidPart::HueSection});
        }
        const double height = HeightOf(view.solid);
        centre_ = {0, 0, height / 2};
        const double corner = view.solid == Solid::Cube ? kRadius * std::sqrt(1.5) * std::sqrt(3.0) / 2
                                                        : std::sqrt(kRadius * kRadius + height * height / 4);
        reach_ = (corner + 1) * (corner + 1);

        const Direction towards = DirectionOfHue(view.azimuth);
        const SineCosine tilt = TiltSineCosine(view.elevation);
        right_ = {-towards.y, towards.x, 0};
        up_ = {-tilt.sine * towards.x, -tilt.sine * towards.y, tilt.cosine};
        direction_ = {-tilt.cosine * towards.x, -tilt.cosine * towards.y, -tilt.sine};
        // Which planes the ray enters, which it leaves and which it runs
        // along is the same for every pixel of the view.
        for (int k = 0; k < count_; ++k) {
            const Plane& plane = planes_[k];
            SeenPlane seen;
            seen.base = plane.offset - Dot(plane.normal, centre_);
            seen.across = Dot(plane.normal, right_);
            seen.upwards = Dot(plane.normal, up_);
            seen.along = Dot(plane.normal, direction_);
            seen.reciprocal = seen.along != 0 ? 1 / seen.along : 0;
            seen.plane = k;
            (seen.along < 0 ? entering_[entered_++] : seen.along > 0 ? leaving_[left_++] : alongside_[beside_++]) = seen;
        }
    }

    // What a row of pixels shares: for each plane, how far the centre of the
    // row's ray lies inside it (offset - n . origin), less what a step across adds.
    struct Row {
        double upwards;
        std::array<double, kMostPlanes> entering;
        std::array<double, kMostPlanes> leaving;
        std::array<double, kMostPlanes> alongside;
    };
    Row RowAt(int y) const {
        Row row;
        row.upwards = kSolidPictureSize / 2 - (y + 0.5);
        for (int k = 0; k < entered_; ++k) row.entering[k] = entering_[k].base - row.upwards * entering_[k].upwards;
        for (int k = 0; k < left_; ++k) row.leaving[k] = leaving_[k].base - row.upwards * leaving_[k].upwards;
        for (int k = 0; k < beside_; ++k) row.alongside[k] = alongside_[k].base - row.upwards * alongside_[k].upwards;
        return row;
    }

    // Where the pixel's ray meets the solid: how far along it, and on which
    // of the planes it enters. Nothing where it misses.
    struct Hit {
        double enter;
        int entered;
    };
    std::optional<Hit> HitAt(const Row& row, int x) const {
        // The pixel's centre, from the picture's centre: right and up.
        const double across = x + 0.5 - kSolidPictureSize / 2;
        const double upwards = row.upwards;
        if (across * across + upwards * upwards > reach_) return std::nullopt;
        for (int k = 0; k < beside_; ++k)
            if (row.alongside[k] - across * alongside_[k].across < 0) return std::nullopt;
        // The last plane entered, the first in order among equals.
        double enter = -INFINITY;
        int entered = 0;
        for (int k = 0; k < entered_; ++k) {
            const double t = (row.entering[k] - across * entering_[k].across) * entering_[k].reciprocal;
            entered = t > enter ? k : entered;
            enter = t > enter ? t : enter;
        }
        double leave = INFINITY;
        for (int k = 0; k < left_; ++k) {
            const double t = (row.leaving[k] - across * leaving_[k].across) * leaving_[k].reciprocal;
            leave = t < leave ? t : leave;
        }
        if (entered_ == 0 || enter > leave) return std::nullopt;
        return Hit{enter, entered};
    }

    std::optional<SolidSample> At(const Row& row, int x) const {
        const std::optional<Hit> hit = HitAt(row, x);
        if (!hit) return std::nullopt;
        const double across = x + 0.5 - kSolidPictureSize / 2, upwards = row.upwards, enter = hit->enter;
        const Vector point{centre_.x + across * right_.x + upwards * up_.x + enter * direction_.x,
                           centre_.y + across * right_.y + upwards * up_.y + enter * direction_.y,
                           centre_.z + across * right_.z + upwards * up_.z + enter * direction_.z};
        return SampleAt(point, planes_[entering_[hit->entered].plane]);
    }

    // The pixel where a point of the model's space shows.
    struct Projected {
        int x;
        int y;
    };
    Projected Project(const Vector& p) const {
        const Vector q{p.x - centre_.x, p.y - centre_.y, p.z - centre_.z};
        const double across = Dot(q, right_), upwards = Dot(q, up_);
        return {static_cast<int>(std::floor(across + kSolidPictureSize / 2)),
                static_cast<int>(std::floor(kSolidPictureSize / 2 - upwards))};
    }
    // Whether the pixel shows the solid.
    bool Shows(int x, int y) const { return HitAt(RowAt(y), x).has_value(); }
    // Where the point is seen: on a plane of the view that faces the
    // viewer, turned at least 15 degrees towards them (in view); on one
    // turned towards them less (a face seen nearly edge on shows its points
    // too thinly to be seen); on one turned away or seen exactly edge on
    // (the far side); or on none (inside).
    Hidden HiddenAt(const Vector& p) const {
        const auto on = [&](const SeenPlane& seen) {
            const Plane& plane = planes_[seen.plane];
            const double size = std::fabs(plane.offset) + std::sqrt(Dot(plane.normal, plane.normal)) * std::sqrt(Dot(p, p));
            return std::fabs(Dot(plane.normal, p) - plane.offset) <= 1e-9 * size;
        };
        bool edgeOn = false, farSide = false;
        for (int k = 0; k < entered_; ++k) {
            if (!on(entering_[k])) continue;
            const Plane& plane = planes_[entering_[k].plane];
            if (entering_[k].along <= -0.25 * std::sqrt(Dot(plane.normal, plane.normal))) return Hidden::No;
            edgeOn = true;
        }
        for (int k = 0; k < left_ && !farSide; ++k) farSide = on(leaving_[k]);
        for (int k = 0; k < beside_ && !farSide; ++k) farSide = on(alongside_[k]);
        return edgeOn ? Hidden::EdgeOn : farSide ? Hidden::FarSide : Hidden::Inside;
    }
    // Whether the point lies within every plane of the view (a hair outside counts as in).
    bool Holds(const Vector& p) const {
        for (int k = 0; k < count_; ++k)
            if (Dot(planes_[k].normal, p) > planes_[k].offset + 1e-6 * (1 + std::fabs(planes_[k].offset))) return false;
        return true;
    }

    // A point of the model's space in the picture, not rounded to a pixel.
    PicturePoint Place(const Vector& p) const {
        const Vector q{p.x - centre_.x, p.y - centre_.y, p.z - centre_.z};
        return {Dot(q, right_) + kSolidPictureSize / 2.0, kSolidPictureSize / 2.0 - Dot(q, up_)};
    }
    // A direction of the model's space as the picture shows it, made a unit
    // vector; the fallback where the view looks along it.
    PicturePoint Towards(const Vector& d, PicturePoint fallback) const {
        const double x = Dot(d, right_), y = -Dot(d, up_), length = std::sqrt(x * x + y * y);
        return length > 1e-3 * std::sqrt(Dot(d, d)) ? PicturePoint{x / length, y / length} : fallback;
    }
    // The planes turned towards the viewer, a bit each.
    unsigned Facing() const {
        unsigned facing = 0;
        for (int k = 0; k < entered_; ++k) facing |= 1u << entering_[k].plane;
        return facing;
    }
    // The corners of what the view keeps: each point where three of its
    // planes meet within all of them, once, with the planes it lies on.
    struct Corner {
        Vector p;
        unsigned planes;
    };
    std::vector<Corner> Corners() const {
        std::vector<Corner> corners;
        for (int i = 0; i < count_; ++i)
            for (int j = i + 1; j < count_; ++j)
                for (int k = j + 1; k < count_; ++k) {
                    const std::optional<Vector> p = Meeting(planes_[i], planes_[j], planes_[k]);
                    if (!p || !Holds(*p)) continue;
                    const bool known = std::any_of(corners.begin(), corners.end(), [&](const Corner& c) {
                        const Vector d{c.p.x - p->x, c.p.y - p->y, c.p.z - p->z};
                        return Dot(d, d) < 1e-12 * kRadius * kRadius;
                    });
                    if (known) continue;
                    unsigned on = 0;
                    for (int n = 0; n < count_; ++n) {
                        const Plane& plane = planes_[n];
                        const double size = std::fabs(plane.offset) + std::sqrt(Dot(plane.normal, plane.normal)) * std::sqrt(Dot(*p, *p));
                        if (std::fabs(Dot(plane.normal, *p) - plane.offset) <= 1e-9 * (size + 1)) on |= 1u << n;
                    }
                    corners.push_back({*p, on});
                }
        return corners;
    }
    const Vector& Centre() const { return centre_; }

private:
    void Add(const Plane& plane) { planes_[count_++] = plane; }

    // Where three planes meet, by Cramer's rule; nothing where they share a direction.
    static std::optional<Vector> Meeting(const Plane& a, const Plane& b, const Plane& c) {
        const auto cross = [](const Vector& u, const Vector& v) {
            return Vector{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        };
        const Vector bc = cross(b.normal, c.normal), ca = cross(c.normal, a.normal), ab = cross(a.normal, b.normal);
        const double determinant = Dot(a.normal, bc);
        const double sizes = std::sqrt(Dot(a.normal, a.normal) * Dot(b.normal, b.normal) * Dot(c.normal, c.normal));
        if (std::fabs(determinant) < 1e-9 * sizes) return std::nullopt;
        return Vector{(a.offset * bc.x + b.offset * ca.x + c.offset * ab.x) / determinant,
                      (a.offset * bc.y + b.offset * ca.y + c.offset * ab.y) / determinant,
                      (a.offset * bc.z + b.offset * ca.z + c.offset * ab.z) / determinant};
    }

    void AddSolid() {
        switch (view_.solid) {
        case Solid::Hexcone:
            for (const Vector& n : kSideNormals)
                Add({{n.x, n.y, -kApothem / kHexconeHeight}, 0, SolidPart::SideFace});
            Add({{0, 0, 1}, kHexconeHeight, SolidPart::TopFace});
            break;
        case Solid::DoubleHexcone: {
            const double slope = kApothem / (kDoubleHexconeHeight / 2);
            for (const Vector& n : kSideNormals) Add({{n.x, n.y, -slope}, 0, SolidPart::LowerCone});
            for (const Vector& n : kSideNormals)
                Add({{n.x, n.y, slope}, slope * kDoubleHexconeHeight, SolidPart::UpperCone});
            break;
        }
        case Solid::Cube:
            for (int channel = 0; channel < 3; ++channel) {
                const Vector& e = kCubeEdges[channel];
                Add({{-e.x, -e.y, -e.z}, 0, SolidPart::CubeFace, channel, 0});
                Add({e, kCubeEdgeSquared, SolidPart::CubeFace, channel, 1});
            }
            break;
        }
    }

    // The hue of a point on the hue section: section on its side of the
    // axis, section + 180 on the other.
    double SectionHue(const Vector& p) const {
        const bool near = p.x * sectionDirection_.x + p.y * sectionDirection_.y >= 0;
        return near ? section_ : Reduced(section_ + 180);
    }

    SolidSample SampleAt(const Vector& p, const Plane& face) const {
        const HueAndChroma plan = HueAndChromaAt(p.x / kRadius, p.y / kRadius);
        SolidSample sample{face.part, 0, 0, 0, 0};
        switch (view_.solid) {
        case Solid::Hexcone: {
            double hue = plan.hue, saturation, value;
            switch (face.part) {
            case SolidPart::TopFace: value = 1, saturation = Clamped(plan.chroma); break;
            case SolidPart::SideFace: value = Clamped(p.z / kHexconeHeight), saturation = 1; break;
            case SolidPart::LevelCut: value = face.level, saturation = Clamped(plan.chroma / value); break;
            default:
                hue = SectionHue(p), value = Clamped(p.z / kHexconeHeight);
                saturation = value > 0 ? Clamped(plan.chroma / value) : 0;
                break;
            }
            std::uint8_t R, G, B;
            colour::HsvToRgb(hue, saturation, value, R, G, B);
            sample = {face.part, hue, saturation, value, colour::PackRgb(R, G, B)};
            break;
        }
        case Solid::DoubleHexcone: {
            double hue = face.part == SolidPart::HueSection ? SectionHue(p) : plan.hue;
            const double lightness = face.part == SolidPart::LevelCut ? face.level : Clamped(p.z / kDoubleHexconeHeight);
            double saturation = 1;
            if (face.part == SolidPart::LevelCut || face.part == SolidPart::HueSection) {
                const double width = 1 - std::fabs(2 * lightness - 1);  // the section's circumradius
                saturation = width > 0 ? Clamped(plan.chroma / width) : 0;
            }
            colour::TColor packed;
            colour::HlsToRgb(hue, lightness, saturation, packed);
            sample = {face.part, hue, lightness, saturation, packed};
            break;
        }
        case Solid::Cube: {
            double rgb[3];
            for (int channel = 0; channel < 3; ++channel)
                rgb[channel] = Clamped(Dot(kCubeEdges[channel], p) / kCubeEdgeSquared);
            if (face.part == SolidPart::CubeFace) rgb[face.channel] = face.level;
            const auto byte = [](double x) { return extended::ChannelByte(extended::Extended(x)); };
            sample = {face.part, rgb[0], rgb[1], rgb[2], colour::PackRgb(byte(rgb[0]), byte(rgb[1]), byte(rgb[2]))};
            break;
        }
        }
        return sample;
    }

    SolidView view_;
    std::array<Plane, kMostPlanes> planes_{};
    int count_ = 0;
    std::array<SeenPlane, kMostPlanes> entering_{};
    std::array<SeenPlane, kMostPlanes> leaving_{};
    std::array<SeenPlane, kMostPlanes> alongside_{};
    int entered_ = 0;
    int left_ = 0;
    int beside_ = 0;
    double section_ = 0;
    Direction sectionDirection_{1, 0};
    Vector centre_{};
    double reach_ = 0;
    Vector right_{};
    Vector up_{};
    Vector direction_{};
};

// A colour's point in the model's space: the same place in the plane for
// the three solids (its chroma along its hue's direction, as the cube seen
// along its diagonal puts it), at its V, L or grey level's height.
Vector PointOf(Solid solid, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    if (solid == Solid::Cube)
        return {r * kCubeEdges[0].x + g * kCubeEdges[1].x + b * kCubeEdges[2].x,
                r * kCubeEdges[0].y + g * kCubeEdges[1].y + b * kCubeEdges[2].y,
                r * kCubeEdges[0].z + g * kCubeEdges[1].z + b * kCubeEdges[2].z};
    // The cube's projection along its diagonal is the hexcone's plane.
    const double x = kRadius * (r - (g + b) / 2), y = kRadius * kHalfRootThree * (g - b);
    const double largest = std::max({r, g, b}), smallest = std::min({r, g, b});
    const double height = solid == Solid::Hexcone ? largest * kHexconeHeight : (largest + smallest) / 2 * kDoubleHexconeHeight;
    return {x, y, height};
}

}  // namespace

std::optional<SolidPoint> SolidPointOf(const SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const Camera camera(view);
    const Vector point = PointOf(view.solid, red, green, blue);
    if (!camera.Holds(point)) return std::nullopt;
    const Camera::Projected at = camera.Project(point);
    // On a convex solid every point of a face turned towards the viewer is
    // in view, and no other point is: one inside lies on no face, one on a
    // face turned away lies on the far side. The mark goes on the point's pixel or,
    // where that pixel's centre misses the solid (a corner, a tip on the
    // outline), on the nearest neighbour that shows it.
    const Hidden hidden = camera.HiddenAt(point);
    const bool inView = hidden == Hidden::No;
    std::optional<SolidPoint> nearest;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const int x = at.x + dx, y = at.y + dy;
        if (x < 0 || y < 0 || x >= kSolidPictureSize || y >= kSolidPictureSize || !camera.Shows(x, y)) continue;
        nearest = SolidPoint{x, y, inView, hidden};
        break;
    }
    // A point in view whose pixels all miss the solid (a tip on the outline)
    // shows too thinly, as on a face seen edge on.
    return nearest ? nearest : SolidPoint{at.x, at.y, false, inView ? Hidden::EdgeOn : hidden};
}

SolidView ViewShowing(const SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (const auto point = SolidPointOf(view, red, green, blue); point && point->inView) return view;
    const int largest = std::max({red, green, blue}), smallest = std::min({red, green, blue});
    const double level = view.solid == Solid::Hexcone         ? largest / 255.0
                         : view.solid == Solid::DoubleHexcone ? (largest + smallest) / 510.0
                                                              : (red + green + blue) / 765.0;
    SolidView shown = view;
    shown.hueSection.reset();
    if (level <= 0) {  // black: the apex or bottom tip, in view from below
        shown.cut.reset();
        shown.elevation = std::min(view.elevation, -30.0);
        return shown;
    }
    shown.cut = level;
    if (shown.cutBelow && *shown.cutBelow >= level) shown.cutBelow.reset();  // the slab would not hold the point
    shown.elevation = std::max(view.elevation, 30.0);
    return shown;
}

void DrawSolid(Surface& surface, const SolidView& view) {
    const Camera camera(view);
    constexpr colour::TColor kWhite = 0xFFFFFF;
    for (int y = 0; y < kSolidPictureSize; ++y) {
        const auto row = camera.RowAt(y);
        for (int x = 0; x < kSolidPictureSize; ++x) {
            const std::optional<SolidSample> sample = camera.At(row, x);
            surface.SetPixel(x, y, sample ? sample->colour : kWhite);
        }
    }
}

namespace {

bool ShowsAPixel(const SolidView& view) {
    const Camera camera(view);
    for (int y = 0; y < kSolidPictureSize; ++y) {
        const auto row = camera.RowAt(y);
        for (int x = 0; x < kSolidPictureSize; ++x)
            if (camera.At(row, x)) return true;
    }
    return false;
}

}  // namespace

std::optional<double> SmallestCutInView(const SolidView& view) {
    if (!view.cut || ShowsAPixel(view)) return std::nullopt;
    SolidView tried = view;
    const auto shows = [&](double level) {
        tried.cut = level;
        return ShowsAPixel(tried);
    };
    double none = *view.cut, some = 1;
    for (int k = 0; k < 40 && some - none > some * 1e-4; ++k) {
        const double middle = (none + some) / 2;
        (shows(middle) ? some : none) = middle;
    }
    // Two significant digits, rounded up, then up a step more until it shows;
    // the power of ten by divisions, the same on every machine.
    double unit = 0.1;
    while (unit > some && unit > 1e-300) unit /= 10;
    unit /= 10;
    double level = std::ceil(some / unit) * unit;
    while (level < 1 && !shows(level)) level += unit;
    return std::min(level, 1.0);
}

SolidOutline OutlineOf(const SolidView& view) {
    const Camera camera(view);
    SolidOutline outline;
    // An edge joins two corners on two planes of the same, and is in view
    // where either of its faces is turned towards the viewer.
    const std::vector<Camera::Corner> corners = camera.Corners();
    const unsigned facing = camera.Facing();
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            const unsigned both = corners[i].planes & corners[j].planes;
            if (std::popcount(both) >= 2 && (both & facing) != 0)
                outline.edges.push_back({camera.Place(corners[i].p), camera.Place(corners[j].p)});
        }

    const double height = HeightOf(view.solid);
    const double low = view.cutBelow.value_or(0), high = std::min(view.cut.value_or(1), 1.0);
    outline.axis = PictureSegment{camera.Place({0, 0, low * height}), camera.Place({0, 0, high * height})};
    const auto shown = [&](const Vector& p) {
        if (!camera.Holds(p)) return false;
        const Hidden hidden = camera.HiddenAt(p);
        return hidden == Hidden::No || hidden == Hidden::EdgeOn;
    };

    // The axis is upright in the picture; its labels stand to its right.
    // Seen so nearly end on that its levels would crowd, only its end
    // towards the viewer is labelled.
    const bool endOn = (high - low) * height * TiltSineCosine(view.elevation).cosine < 48;
    const bool fromBelow = view.elevation < 0;
    const auto onAxis = [&](Landmark kind, double level) {
        if (endOn && level != (fromBelow ? low : high)) return;
        outline.landmarks.push_back({kind, level, camera.Place({0, 0, level * height}), {1, 0}});
    };
    if (view.solid != Solid::Cube && low == 0) onAxis(Landmark::BlackTip, 0);
    // The levels between the tips: the cuts', and the middle one where the cuts keep it.
    double previous = -1;
    for (const double level : {low, 0.5, high})
        if (level >= low && level <= high && level > 0 && level < 1 && level != previous) {
            onAxis(Landmark::Level, level);
            previous = level;
        }
    if (view.solid != Solid::Cube && high == 1) onAxis(Landmark::WhiteTip, 1);

    if (view.solid == Solid::Cube) {
        for (int corner = 0; corner < 8; ++corner) {
            Vector p{0, 0, 0};
            for (int channel = 0; channel < 3; ++channel)
                if (corner & (1 << channel))
                    p = {p.x + kCubeEdges[channel].x, p.y + kCubeEdges[channel].y, p.z + kCubeEdges[channel].z};
            if (!shown(p)) continue;
            const Vector& centre = camera.Centre();
            const PicturePoint outwards = camera.Towards({p.x - centre.x, p.y - centre.y, p.z - centre.z}, {1, 0});
            outline.landmarks.push_back({Landmark::CubeCorner, static_cast<double>(corner), camera.Place(p), outwards});
        }
        return outline;
    }
    // The hexagon of hues: the hexcone's top (or its cut), the double
    // hexcone's widest ring that the cuts keep.
    const double level = view.solid == Solid::Hexcone ? high : std::clamp(0.5, low, high);
    const double radius = kRadius * (view.solid == Solid::Hexcone ? level : 1 - std::fabs(2 * level - 1));
    if (radius < 1) return outline;
    for (int hue = 0; hue < 360; hue += 60) {
        const Direction d = DirectionOfHue(hue);
        const Vector p{radius * d.x, radius * d.y, level * height};
        if (!shown(p)) continue;
        outline.landmarks.push_back({Landmark::HueCorner, static_cast<double>(hue), camera.Place(p), camera.Towards({d.x, d.y, 0}, {0, 1})});
    }
    return outline;
}

std::optional<SolidSample> SolidAt(const SolidView& view, int x, int y) {
    if (x < 0 || y < 0 || x >= kSolidPictureSize || y >= kSolidPictureSize) return std::nullopt;
    const Camera camera(view);
    return camera.At(camera.RowAt(y), x);
}

}  // namespace render
