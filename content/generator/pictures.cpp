/*
 * Draws the sixteen numbered background pictures at PictureWidth × PictureHeight.
 * backgroundPicture maps a number to one scene function, and each scene starts from an opaque
 * white canvas. Each scene paints gradients, paths and shapes with QPainter, often drawing soft
 * parts into a transparent layer that is blurred and then composited onto the canvas. Most scenes
 * finish with grain and some with a vignette, using helpers from paint.h. Random sources use a
 * fixed seed per scene, and each painter is ended before its image is blurred, grained or drawn
 * elsewhere.
 */
#include "pictures.h"

#include "paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace contentgen {

namespace {

// Short aliases for the picture size; fractions such as H * 0.7 give pixel rows (0.7 × 768 ≈
// 537.6).
constexpr int W = PictureWidth;
constexpr int H = PictureHeight;
constexpr double Pi = std::numbers::pi;

// The opaque base of every scene; RGB32 has no alpha, so whatever is painted over it yields a
// solid picture.
QImage canvas()
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A transparent premultiplied layer for parts that must be blurred on their own before being
// composited, so the blur never smears the canvas underneath.
QImage layer(int width = W, int height = H)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The gradient runs from the rect's top edge to its bottom edge, so only the vertical position
// picks the colour; the stop spacing is whatever addStops gives.
void fillVertical(QPainter &p, const QRectF &rect, std::initializer_list<QColor> colours)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    addStops(g, colours);
    p.fillRect(rect, g);
}

// Fades from the given colour at the centre to the same colour at zero alpha on the rim. The
// painter keeps NoPen and this brush afterwards, which later draws in the callers rely on for
// their pen.
void glow(QPainter &p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// The outline of a land or wave layer: height(x) gives the top edge, filled down to the bottom.
QPainterPath skyline(const std::function<double(double)> &top)
{
    // Starting and ending two pixels below the bottom edge keeps the closed shape's lower side
    // off-canvas, so antialiasing leaves no light seam along the bottom.
    QPainterPath path(QPointF(0, H + 2));
    // Samples every 4 px; 1024 divides by 4, so the last sample lands exactly on x = W (257
    // samples), and the edge between samples is straight.
    for (int x = 0; x <= W; x += 4)
        path.lineTo(x, top(x));
    path.lineTo(W, H + 2);
    path.closeSubpath();
    return path;
}

// Describes one cloud; width sets both the size of its puffs and how many there are.
struct Cloud
{
    double x, y; // middle of the flat base
    double width;
};

// Soft cumulus clouds: each is a heap of round puffs on a flat base, drawn once in a shaded
// blue-grey and again, smaller and higher, in white, so the tops look lit from above.
QImage clouds(std::initializer_list<Cloud> list, std::uint32_t seed)
{
    QImage image = layer();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // One generator serves the whole list, so the puff shapes of a cloud depend on the clouds
    // listed before it.
    Random r(seed);
    for (const Cloud &cloud : list) {
        struct Puff
        {
            QPointF centre;
            double radius;
        };
        std::vector<Puff> puffs;
        // Bigger clouds get more puffs: width 380 gives 14 + 31 = 45.
        const int count = 14 + int(cloud.width / 12);
        for (int k = 0; k < count; ++k) {
            // u spreads puffs across the base. The radius factor 1 − 0.62|u| is 1 in the middle
            // and 0.38 at the ends, so the heap peaks in the centre. The largest possible puff for
            // width 380 is 380 × 0.24 × 1.1 ≈ 100 px.
            const double u = r.range(-1, 1);
            const double radius
                = cloud.width * 0.24 * (1.0 - 0.62 * std::abs(u)) * r.range(0.45, 1.1);
            // Puffs lie within ±0.42 of the width from the middle and are lifted 0.3 to 1.0 radius
            // above the base, so they sit on it or above it.
            puffs.push_back(
                { QPointF(cloud.x + u * cloud.width * 0.42, cloud.y - radius * r.range(0.3, 1.0)),
                    radius });
        }
        p.save();
        // Clouds are wider than tall, and flat underneath.
        p.translate(cloud.x, cloud.y);
        // The translate pairs around the scale keep the base point fixed while the heap is
        // squashed to 80% height.
        p.scale(1.0, 0.8);
        p.translate(-cloud.x, -cloud.y);
        // The clip is set after the transform, so it is in squashed coordinates. Its bottom sits
        // only 0.04 × width below the base, which cuts off the lower halves of the puffs and makes
        // the underside flat.
        p.setClipRect(QRectF(
            cloud.x - cloud.width, cloud.y - cloud.width, 2 * cloud.width, cloud.width * 1.04));
        // Each puff is solid out to 55% of its radius and then fades out. The shift is scaled by
        // the puff's own radius, so big puffs move further than small ones.
        auto drawPuffs = [&](QColor colour, double shrink, QPointF shift) {
            for (const Puff &puff : puffs) {
                const double radius = puff.radius * shrink;
                const QPointF c = puff.centre + shift * puff.radius;
                QRadialGradient g(c, radius);
                g.setColorAt(0, colour);
                g.setColorAt(0.55, colour);
                QColor edge = colour;
                edge.setAlpha(0);
                g.setColorAt(1, edge);
                p.setBrush(g);
                p.drawEllipse(c, radius, radius);
            }
        };
        drawPuffs(QColor(190, 202, 220, 230), 1.0, QPointF(0, 0));
        // The white pass uses 80% of the size and is raised by 0.22 radius and nudged slightly
        // left, so grey shows only along the lower right edges.
        drawPuffs(QColor(255, 255, 255, 240), 0.8, QPointF(-0.06, -0.22));
        p.restore();
    }
    p.end();
    // The blur runs only after p.end(), since the image must not be changed while a painter is
    // still active on it.
    blur(image, 3);
    return image;
}

// 1: pale morning haze over faint, far-off hills, blue above and peach below.
QImage morningMist()
{
    QImage image = canvas();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillVertical(p, image.rect(),
            { QColor(176, 200, 224), QColor(214, 222, 234), QColor(238, 226, 222),
                QColor(240, 214, 196) });
        const QColor hills[] = { QColor(204, 208, 222), QColor(190, 192, 208) };
        for (int i = 0; i < 2; ++i) {
            // The two hill bands sit at 0.70H ≈ 538 and 0.78H ≈ 599; the later, lower band covers
            // the first.
            const double base = H * (0.7 + 0.08 * i);
            p.setPen(Qt::NoPen);
            p.setBrush(hills[i]);
            p.drawPath(skyline([=](double x) {
                // The offset 4 * i and seed 111 + i give each band a different outline;
                // subtracting 0.3 lifts the line above base where the fractal is higher than 0.3.
                return base - 60 * (fractal1(x / 300.0 + 4 * i, 111 + i, 3) - 0.3);
            }));
            // The haze starts 20 px above this band's base and thickens to alpha 190 at the
            // bottom. It is drawn before the next band, so the nearer hill stands out over the
            // haze of the farther one.
            QLinearGradient haze(0, base - 20, 0, H);
            haze.setColorAt(0, QColor(240, 222, 208, 0));
            haze.setColorAt(1, QColor(240, 222, 208, 190));
            p.fillRect(QRectF(0, base - 20, W, H - base + 20), haze);
        }
    }
    // Nine large white glows in a separate layer, blurred by 30 so that they read as light
    // drifting through mist.
    QImage light = layer();
    {
        QPainter p(&light);
        p.setRenderHint(QPainter::Antialiasing);
        Random r(101);
        for (int i = 0; i < 9; ++i) {
            const double rad = r.range(140, 340);
            glow(p, QPointF(r.range(0, W), r.range(H * 0.2, H * 0.9)), rad,
                QColor(255, 255, 255, int(r.range(50, 95))));
        }
    }
    // The painter on light has already ended with its scope, so the layer is complete before the
    // blur.
    blur(light, 30);
    QPainter p(&image);
    p.drawImage(0, 0, light);
    p.end();
    addGrain(image, 2, 1);
    return image;
}

// 2: layered ocean swells, light at the top to deep blue below.
QImage softWaves()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, image.rect(), { QColor(210, 228, 234), QColor(160, 196, 212) });
    const QColor light(128, 176, 196);
    const QColor deep(22, 56, 86);
    // Eight bands have bases from 0.22H ≈ 169 down to 0.885H ≈ 680. Each later band is drawn lower
    // and darker over the one before.
    const int bands = 8;
    for (int i = 0; i < bands; ++i) {
        const double t = double(i) / (bands - 1);
        const double base = H * (0.22 + 0.095 * i);
        // Nearer bands get a smaller swing (26 down to 15.5 px) and higher frequencies, so the
        // swells look flatter and busier towards the viewer.
        const double a1 = 26 - 1.5 * i;
        const double f1 = 0.0045 + 0.0007 * i;
        const double f2 = 0.011 + 0.0013 * i;
        const double ph = 1.3 * i;
        const QPainterPath wave = skyline([=](double x) {
            return base + a1 * std::sin(x * f1 + ph) + 9 * std::sin(x * f2 + 2 * ph);
        });
        // The colour runs from mix t·0.9 at 30 px above base to t·0.9 + 0.1 at 120 px below, so
        // the last band (t = 1) goes from 0.9 to fully deep.
        QLinearGradient g(0, base - 30, 0, base + 120);
        g.setColorAt(0, mix(light, deep, t * 0.9));
        g.setColorAt(1, mix(light, deep, t * 0.9 + 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(wave);
        // A faint crest line along the top of each swell.
        p.setPen(QPen(QColor(255, 255, 255, 45), 2.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath crest;
        for (int x = 0; x <= W; x += 4) {
            // This repeats the height formula of the wave lambda, so the two must change together.
            // The +1 keeps the line one pixel inside the fill.
            const double y = base + a1 * std::sin(x * f1 + ph) + 9 * std::sin(x * f2 + 2 * ph);
            x == 0 ? crest.moveTo(x, y + 1) : crest.lineTo(x, y + 1);
        }
        p.drawPath(crest);
    }
    p.end();
    addGrain(image, 2, 2);
    return image;
}

// 3: rolling hills under a mauve dusk sky with a low, pale sun.
QImage duskHills()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky gradient covers only the top 80%. The strip below is filled with the last stop
    // colour so that no seam shows where the two meet.
    fillVertical(p, QRectF(0, 0, W, H * 0.8),
        { QColor(44, 50, 92), QColor(104, 80, 128), QColor(196, 122, 140), QColor(238, 168, 138) });
    p.fillRect(QRectF(0, H * 0.8, W, H * 0.2), QColor(238, 168, 138));
    Random r(303);
    // Seventy stars in the top 35%. Their alpha shrinks linearly towards that line, so a star
    // halfway down gets half its drawn alpha.
    for (int i = 0; i < 70; ++i) {
        const double y = r.range(0, H * 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 230, int(r.range(40, 150) * (1.0 - y / (H * 0.35)))));
        p.drawEllipse(QPointF(r.range(0, W), y), 1.1, 1.1);
    }
    // The sun sits at about (696, 430). A wide faint halo is drawn first and the bright small disc
    // over it.
    const QPointF sun(W * 0.68, H * 0.56);
    glow(p, sun, 260, QColor(255, 214, 180, 110));
    glow(p, sun, 46, QColor(255, 236, 210, 255));
    const QColor far(150, 110, 140);
    const QColor near(36, 32, 60);
    const int layers = 5;
    // Five layers run from base 0.62H to 0.94H, with amplitude falling from 150 to 70. They are
    // painted far to near, so each covers the last and moves closer to the near colour.
    for (int i = 0; i < layers; ++i) {
        const double t = double(i) / (layers - 1);
        const double base = H * (0.62 + 0.08 * i);
        const double amp = 150 - 20 * i;
        const std::uint32_t seed = 31 + i;
        p.setPen(Qt::NoPen);
        p.setBrush(mix(far, near, t));
        p.drawPath(skyline(
            [=](double x) { return base - amp * (fractal1(x / 260.0 + i * 7.3, seed, 4) - 0.3); }));
    }
    p.end();
    addGrain(image, 2, 3);
    return image;
}

// 4: out-of-focus lights on a deep plum background.
QImage bokeh()
{
    QImage image = canvas();
    {
        QPainter p(&image);
        QRadialGradient g(QPointF(W * 0.4, H * 0.45), W * 0.8);
        g.setColorAt(0, QColor(70, 52, 92));
        g.setColorAt(1, QColor(20, 18, 40));
        p.fillRect(image.rect(), g);
    }
    const QColor palette[] = { QColor(250, 176, 96), QColor(240, 120, 150), QColor(110, 200, 224),
        QColor(186, 140, 240), QColor(250, 222, 140) };
    struct Depth
    {
        int count;
        double minR, maxR;
        int alpha;
        int blurRadius;
    };
    // Each entry gives the disc count, the radius range, the alpha and the blur radius. The first
    // layer has many small, heavily blurred discs and the last has a few large, sharper ones.
    const Depth depths[]
        = { { 34, 16, 50, 110, 14 }, { 16, 36, 80, 115, 6 }, { 6, 60, 120, 80, 3 } };
    Random r(404);
    for (const Depth &d : depths) {
        QImage lights = layer();
        QPainter p(&lights);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < d.count; ++i) {
            // Centres may fall 40 px outside the frame, so some discs are cut by the edge.
            const QPointF c(r.range(-40, W + 40), r.range(-40, H + 40));
            const double rad = r.range(d.minR, d.maxR);
            // below(5) indexes the five-colour palette.
            QColor colour = palette[r.below(5)];
            QRadialGradient g(c, rad);
            // The alpha is 75% inside, rises to full in a thin ring near 0.97 and is zero at the
            // rim, which gives each disc a brighter edge.
            colour.setAlpha(int(d.alpha * 0.75));
            g.setColorAt(0, colour);
            g.setColorAt(0.85, colour);
            colour.setAlpha(d.alpha);
            g.setColorAt(0.97, colour);
            colour.setAlpha(0);
            g.setColorAt(1, colour);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, rad, rad);
        }
        p.end();
        blur(lights, d.blurRadius);
        // Screen mode can only brighten, so overlapping lights add up to glow instead of covering
        // each other. Each layer is blurred before it is composited.
        QPainter onto(&image);
        onto.setCompositionMode(QPainter::CompositionMode_Screen);
        onto.drawImage(0, 0, lights);
    }
    addVignette(image, 0.35);
    addGrain(image, 2, 4);
    return image;
}

// 5: soft diagonal stripes in muted earth and sky tones.
QImage pastelStripes()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor palette[] = { QColor(217, 199, 184), QColor(184, 196, 176), QColor(201, 179, 184),
        QColor(170, 184, 200), QColor(229, 221, 208) };
    // The stripes are drawn in a frame turned 30° about the centre. The canvas corners lie 640 px
    // from the centre, so x from −W to W and y from −H to H cover the whole image.
    p.translate(W / 2.0, H / 2.0);
    p.rotate(-30);
    Random r(505);
    double x = -W;
    int i = 0;
    while (x < W) {
        const double width = r.range(24, 96);
        // The extra pixel overlaps the next stripe, so no antialiased hairline shows between them.
        // i++ % 5 walks the palette in order.
        p.fillRect(QRectF(x, -H, width + 1, 2 * H), palette[i++ % 5]);
        if (r.next() < 0.45)
            p.fillRect(QRectF(x + width - 3, -H, 2, 2 * H), QColor(255, 255, 255, 70));
        x += width;
    }
    p.end();
    // A blur over the whole image softens every stripe edge after drawing.
    blur(image, 2);
    addGrain(image, 3, 5);
    return image;
}

// 6: sand-coloured ceramic tiles with pale grout.
QImage sandTiles()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(222, 215, 204));
    const QColor palette[] = { QColor(212, 196, 170), QColor(204, 186, 160), QColor(218, 206, 184),
        QColor(200, 194, 178), QColor(208, 192, 168) };
    // The tile pitch is 98 px, starting at −6. That gives 11 columns (the last, at 974, runs off
    // the right edge) and 8 rows.
    const int size = 92;
    const int gap = 6;
    Random r(606);
    for (int y = -gap; y < H; y += size + gap) {
        for (int x = -gap; x < W; x += size + gap) {
            const QRectF tile(x, y, size, size);
            QColor c = palette[r.below(5)];
            // lighter with a factor of 98 to 102 darkens or brightens each tile by up to 2%.
            c = c.lighter(98 + r.below(5));
            p.setPen(Qt::NoPen);
            // The translucent shadow, offset 1.2 × 1.6 px, goes down before the tile, so only its
            // lower right sliver shows in the grout.
            p.setBrush(QColor(120, 104, 84, 50));
            p.drawRoundedRect(tile.translated(1.2, 1.6), 7, 7);
            QLinearGradient g(tile.topLeft(), tile.bottomRight());
            g.setColorAt(0, c.lighter(107));
            g.setColorAt(1, c.darker(106));
            p.setBrush(g);
            p.drawRoundedRect(tile, 7, 7);
        }
    }
    p.end();
    addGrain(image, 3, 6);
    return image;
}

// 7: a blue sky with soft white clouds.
QImage cloudySky()
{
    QImage image = canvas();
    QPainter p(&image);
    fillVertical(p, image.rect(),
        { QColor(84, 134, 192), QColor(128, 172, 218), QColor(180, 210, 236),
            QColor(214, 230, 243) });
    // Some clouds reach past the frame; the clouds layer is canvas-sized, so those parts are cut
    // off.
    p.drawImage(0, 0,
        clouds({ { 230, 210, 380 }, { 760, 150, 330 }, { 900, 420, 260 }, { 420, 470, 300 },
                   { 110, 600, 220 }, { 700, 650, 240 } },
            707));
    p.end();
    addGrain(image, 2, 7);
    return image;
}

// 8: misty blue mountain ridges fading into the distance.
QImage mistyMountains()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, image.rect(), { QColor(214, 224, 232), QColor(236, 236, 232) });
    const QColor far(182, 196, 208);
    const QColor near(58, 76, 94);
    const QColor fog(232, 236, 238);
    const int ridges = 6;
    for (int i = 0; i < ridges; ++i) {
        const double t = double(i) / (ridges - 1);
        // Six ridges have bases from 0.42H to 0.87H and amplitude falling from 170 to 70; nearer
        // ridges are drawn later and darker.
        const double base = H * (0.42 + 0.09 * i);
        const double amp = 170 - 20 * i;
        const std::uint32_t seed = 800 + i;
        p.setPen(Qt::NoPen);
        p.setBrush(mix(far, near, t));
        p.drawPath(skyline([=](double x) {
            double ridged = 0.0;
            double weight = 0.6;
            double f = 1.0 / 300.0;
            for (int o = 0; o < 4; ++o) {
                // 1 − |2v − 1| is 1 at v = 0.5 and 0 at v = 0 or 1, which folds smooth noise into
                // sharp crests. The weights 0.6, 0.27, 0.12 and 0.05 add up to about 1.05, and the
                // frequency grows 2.1 times per octave.
                ridged += weight * (1.0 - std::abs(2.0 * noise1(x * f + i * 3.1, seed + o) - 1.0));
                weight *= 0.45;
                f *= 2.1;
            }
            return base - amp * (ridged - 0.45);
        }));
        // Fog goes over each ridge before the next one is drawn, but not over the nearest ridge,
        // which stays clear. The gradient pads past its end, so below base + 90 the fog stays at
        // alpha 150.
        if (i < ridges - 1) {
            QLinearGradient g(0, base - 40, 0, base + 90);
            QColor clear = fog;
            clear.setAlpha(0);
            QColor thick = fog;
            thick.setAlpha(150);
            g.setColorAt(0, clear);
            g.setColorAt(1, thick);
            p.fillRect(QRectF(0, base - 40, W, H - base + 40), g);
        }
    }
    p.end();
    addGrain(image, 2, 8);
    return image;
}

// 9: the sun setting over a calm sea, with its light on the water.
QImage sunsetSea()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The horizon is at 0.6 × 768 ≈ 461.
    const double horizon = H * 0.6;
    fillVertical(p, QRectF(0, 0, W, horizon),
        { QColor(62, 64, 108), QColor(150, 96, 136), QColor(232, 156, 124),
            QColor(246, 204, 156) });
    // The sun's centre is 8 px below the horizon, and the clip keeps only the part above it, so
    // the disc looks as if it is setting.
    const QPointF sun(W * 0.5, horizon + 8);
    p.save();
    p.setClipRect(QRectF(0, 0, W, horizon));
    glow(p, sun, 330, QColor(255, 214, 160, 120));
    glow(p, sun, 90, QColor(255, 232, 190, 200));
    p.setBrush(QColor(255, 240, 212));
    p.drawEllipse(sun, 44, 44);
    p.restore();
    fillVertical(
        p, QRectF(0, horizon, W, H - horizon), { QColor(96, 82, 116), QColor(34, 34, 60) });
    // The sun's path on the water: broken strokes that widen towards the viewer.
    Random r(909);
    p.setPen(Qt::NoPen);
    // Row spacing grows from 2 px at the horizon to 8 px at the bottom (5 px halfway), so the
    // reflection opens up towards the viewer.
    for (double y = horizon + 1.5; y < H; y += 2.0 + 6.0 * (y - horizon) / (H - horizon)) {
        const double depth = (y - horizon) / (H - horizon);
        // The band is 50 px each side at the horizon and 220 px at the bottom. Each row's ends are
        // drawn at 50 to 100% of that, which makes the outline ragged.
        const double half = 50 + 170 * depth;
        double x = sun.x() - half * r.range(0.5, 1.0);
        const double end = sun.x() + half * r.range(0.5, 1.0);
        while (x < end) {
            const double len = r.range(8, 30 + 90 * depth);
            // nearSun is 1 directly below the sun and falls towards 0 at the band's edge, so
            // strokes fade sideways and also fade with depth.
            const double nearSun = 1.0 - std::abs(x + len / 2 - sun.x()) / (half + 1);
            p.setBrush(
                QColor(255, 214, 160, int(r.range(60, 170) * nearSun * (1.0 - 0.7 * depth))));
            p.drawRoundedRect(QRectF(x, y, len, 1.2 + 2.2 * depth), 1, 1);
            x += len + r.range(4, 24);
        }
    }
    // 160 faint streaks scattered over the whole water surface break up its smooth gradient.
    for (int i = 0; i < 160; ++i) {
        const double y = r.range(horizon + 4, H);
        const double len = r.range(10, 60);
        p.setBrush(QColor(255, 226, 200, 28));
        p.drawRect(QRectF(r.range(0, W), y, len, 1.5));
    }
    p.end();
    blur(image, 1);
    addGrain(image, 2, 9);
    return image;
}

// 10: northern lights over a dark forest, with faint stars.
QImage aurora()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, image.rect(), { QColor(10, 22, 42), QColor(18, 46, 66), QColor(26, 60, 74) });
    Random r(1010);
    p.setPen(Qt::NoPen);
    // 220 stars in the top 75% of the sky; the later land and trees cover the lower ones.
    for (int i = 0; i < 220; ++i) {
        p.setBrush(QColor(235, 240, 255, int(r.range(40, 190))));
        const double s = r.range(0.5, 1.4);
        p.drawEllipse(QPointF(r.range(0, W), r.range(0, H * 0.75)), s, s);
    }
    // The painter ends here so that the light layer can be drawn and blurred; the same painter is
    // begun again afterwards.
    p.end();

    QImage light = layer();
    {
        QPainter q(&light);
        const struct
        {
            double base, wave, height;
            QColor colour;
            int alpha;
            std::uint32_t seed;
        } curtains[] = { { 0.34, 70, 190, QColor(100, 230, 170), 130, 11 },
            { 0.22, 50, 150, QColor(150, 120, 220), 80, 12 } };
        for (const auto &c : curtains) {
            // The curtain is built from 2 px columns, each with its own bottom line, height and
            // brightness.
            for (int x = 0; x < W; x += 2) {
                const double y0 = H * c.base + c.wave * std::sin(x * 0.005 + c.seed)
                    + 25 * std::sin(x * 0.019 + 0.5 * c.seed);
                // strength scales the column's alpha, so the curtain brightens and fades in
                // patches along its length.
                const double strength = smoothstep(0.2, 0.7, fractal1(x / 170.0, c.seed, 3));
                // Two noise terms make the column height ripple, slowly for the large folds and
                // quickly for the fine streaks.
                const double top = y0
                    - c.height
                        * (0.7 + 0.3 * noise1(x / 60.0, c.seed + 5)
                            + 0.2 * noise1(x / 9.0, c.seed + 6));
                // The column is clear at the top, brightest 80% of the way down and clear again 20
                // px below y0, which gives a soft lower hem.
                QLinearGradient g(0, top, 0, y0 + 20);
                QColor clear = c.colour;
                clear.setAlpha(0);
                QColor bright = c.colour;
                bright.setAlpha(int(c.alpha * strength));
                g.setColorAt(0, clear);
                g.setColorAt(0.8, bright);
                g.setColorAt(1, clear);
                q.fillRect(QRectF(x, top, 2, y0 + 20 - top), g);
            }
        }
    }
    blur(light, 6);
    // begin() resets the painter's settings, so antialiasing has to be turned on again.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, light);
    // Screen mode is only for the light; the land and trees must cover it, so normal mode comes
    // back first.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 34, 50));
    p.drawPath(skyline([](double x) { return H * 0.8 - 60 * fractal1(x / 220.0, 1013, 4); }));
    // Spruce silhouettes along the bottom edge.
    p.setBrush(QColor(6, 14, 22));
    // The dark ground strip along the bottom that the spruces stand on.
    p.drawPath(skyline([](double x) { return H * 0.93 - 14 * fractal1(x / 150.0, 1014, 3); }));
    for (double x = r.range(-10, 10); x < W + 20; x += r.range(12, 30)) {
        // This uses the same function as the ground strip, plus 4 px, so each trunk base sinks
        // just below the ground line.
        const double base = H * 0.93 - 14 * fractal1(x / 150.0, 1014, 3) + 4;
        const double height = r.range(36, 110);
        const double width = height * r.range(0.28, 0.36);
        // Each tree starts at its tip. The right side steps down five tiers, each with an outer
        // point and a notch pulled in to 45% and raised 15% of a tier. The left side mirrors this
        // bottom-up. For height 100 the bottom tier is 20 px tall and reaches the full half-width.
        QPainterPath tree(QPointF(x, base - height));
        const int tiers = 5;
        for (int k = 1; k <= tiers; ++k) {
            const double y = base - height + height * k / tiers;
            const double half = width * k / tiers;
            tree.lineTo(x + half, y);
            tree.lineTo(x + half * 0.45, y - height / tiers * 0.15);
        }
        for (int k = tiers; k >= 1; --k) {
            const double y = base - height + height * k / tiers;
            const double half = width * k / tiers;
            tree.lineTo(x - half * 0.45, y - height / tiers * 0.15);
            tree.lineTo(x - half, y);
        }
        tree.closeSubpath();
        p.drawPath(tree);
    }
    p.end();
    addGrain(image, 2, 10);
    return image;
}

// 11: green fields rolling away under a summer sky, with one tree.
QImage meadow()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, W, H * 0.65),
        { QColor(150, 192, 226), QColor(196, 220, 236), QColor(234, 240, 232) });
    // The glow at about (840, 92) lightens the upper right, where the tree's crown is lit from.
    glow(p, QPointF(W * 0.82, H * 0.12), 260, QColor(255, 250, 230, 120));
    p.drawImage(0, 0, clouds({ { 250, 150, 220 }, { 640, 90, 170 }, { 860, 250, 140 } }, 1111));
    const QColor layers[] = { QColor(150, 176, 164), QColor(160, 188, 128), QColor(134, 170, 100),
        QColor(112, 152, 84) };
    const double bases[] = { 0.58, 0.67, 0.77, 0.9 };
    const double amps[] = { 60, 70, 64, 50 };
    for (int i = 0; i < 4; ++i) {
        const double base = H * bases[i];
        const double amp = amps[i];
        // Each hill mixes a slow sine with fractal bumps, and the offsets 2.1·i, i·5 and the seed
        // 1120 + i keep the four hills apart.
        const auto height = [=](double x) {
            return base
                - amp
                * (0.6 * std::sin(x / (170.0 + 40 * i) + 2.1 * i)
                    + 0.8 * (fractal1(x / 260.0 + i * 5.0, 1120 + i, 3) - 0.5));
        };
        QLinearGradient g(0, base - amp, 0, base + amp + 60);
        g.setColorAt(0, layers[i].lighter(108));
        g.setColorAt(1, layers[i].darker(104));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(skyline(height));
        // The tree is drawn right after the second hill, so the third and fourth hills, drawn
        // later, can cover its foot.
        if (i == 1) {
            // A lone tree on the second hill: a trunk under a rounded crown, lit from the upper
            // right.
            const double tx = W * 0.3;
            // The trunk stands 6 px below the hill surface at that x, so it looks planted; it
            // spans from ground − 60 to ground + 2.
            const double ground = height(tx) + 6;
            p.setBrush(QColor(86, 70, 56));
            p.drawRect(QRectF(tx - 5, ground - 60, 10, 62));
            Random r(1122);
            for (int k = 0; k < 26; ++k) {
                // The 26 puffs lie within an ellipse 38 px wide and 26 px tall whose centre is 96
                // px above the ground. A uniform reach packs them towards the middle.
                const double angle = r.range(0, 2 * Pi);
                const double reach = r.range(0, 1);
                const QPointF c(
                    tx + 38 * reach * std::cos(angle), ground - 96 + 26 * reach * std::sin(angle));
                const double rad = r.range(18, 28);
                // light rises to the right and upward. A puff at the crown's centre gets 0.5, so
                // its colour mixes at 0.4 plus up to 0.1 of jitter.
                const double light
                    = 0.5 + 0.5 * (c.x() - tx) / 60 - 0.5 * (c.y() - ground + 96) / 40;
                p.setBrush(
                    mix(QColor(62, 92, 54), QColor(108, 142, 84), light * 0.8 + 0.1 * r.next()));
                p.drawEllipse(c, rad, rad);
            }
        }
    }
    p.end();
    addGrain(image, 2, 11);
    return image;
}

// 12: a low-polygon surface shading from slate blue through teal to sand.
QImage lowPoly()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 12 × 9 grid gives cells of about 85.3 px square.
    const int cols = 12;
    const int rows = 9;
    const double cw = double(W) / cols;
    const double ch = double(H) / rows;
    Random r(1212);
    std::vector<QPointF> points;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            double x = i * cw;
            double y = j * ch;
            // Only interior points move, so the border points stay on the canvas edge and no gaps
            // open there. Moving at most 0.35 of a cell keeps neighbours at least 0.3 of a cell
            // apart, so no triangle folds over.
            if (i > 0 && i < cols)
                x += r.range(-0.35, 0.35) * cw;
            if (j > 0 && j < rows)
                y += r.range(-0.35, 0.35) * ch;
            points.emplace_back(x, y);
        }
    }
    const QColor a(86, 112, 140);
    const QColor b(110, 156, 154);
    const QColor c(216, 201, 167);
    // t measures progress along the diagonal, 0 at the top left and 1 at the bottom right; a
    // centroid at (512, 384) gives t = 0.5, which is colour b exactly. Each call also draws from
    // r, so colours depend on the drawing order.
    auto colourAt = [&](QPointF centre) {
        const double t = (centre.x() / W + centre.y() / H) / 2.0;
        QColor base = t < 0.5 ? mix(a, b, t * 2) : mix(b, c, t * 2 - 1);
        return base.lighter(94 + r.below(13));
    };
    // The points are stored row-major with cols + 1 points per row.
    auto at = [&](int i, int j) { return points[size_t(j) * (cols + 1) + i]; };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const QPointF p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1),
                          p11 = at(i + 1, j + 1);
            // The diagonal alternates in a checkerboard, so the seams do not line up into long
            // straight lines.
            const bool flip = (i + j) % 2 == 0;
            const QPolygonF t1 = flip ? QPolygonF { p00, p10, p11 } : QPolygonF { p00, p10, p01 };
            const QPolygonF t2 = flip ? QPolygonF { p00, p11, p01 } : QPolygonF { p10, p11, p01 };
            for (const QPolygonF &tri : { t1, t2 }) {
                const QColor colour = colourAt((tri[0] + tri[1] + tri[2]) / 3.0);
                // The pen in the fill colour covers the antialiased seams that would otherwise
                // show the background between triangles.
                p.setPen(QPen(colour, 1.0));
                p.setBrush(colour);
                p.drawPolygon(tri);
            }
        }
    }
    p.end();
    addGrain(image, 2, 12);
    return image;
}

// 13: two sets of ripples spreading over still, pale water.
QImage ripples()
{
    QImage image = canvas();
    // Each ripple is a short train of rings around a radius, fading on both sides.
    const struct
    {
        QPointF centre;
        double radius, spread, wavelength, strength;
    } rings[] = { { { W * 0.32, H * 0.42 }, 170, 110, 42, 1.0 },
        { { W * 0.8, H * 0.74 }, 80, 60, 30, 0.6 } };
    const QColor top(200, 224, 228);
    const QColor bottom(158, 194, 204);
    for (int y = 0; y < H; ++y) {
        // Writing QRgb values straight into the scan line is possible because Format_RGB32 stores
        // 32 bits per pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const QColor base = mix(top, bottom, double(y) / H);
        for (int x = 0; x < W; ++x) {
            double v = 0.0;
            for (const auto &ring : rings) {
                const double d = std::hypot(x - ring.centre.x(), y - ring.centre.y());
                // u is the distance from the ring radius in units of spread. The sine puts a crest
                // every wavelength, and exp(−u²) fades the train on both sides, down to 0.37 at
                // one spread from the radius.
                const double u = (d - ring.radius) / ring.spread;
                v += ring.strength * std::sin(2 * Pi * (d - ring.radius) / ring.wavelength)
                    * std::exp(-u * u);
            }
            // Each unit of v changes brightness by 6%; where both rings meet, v can reach ±1.6, or
            // about ±9.6%. The clamp keeps channels within 0 to 255.
            const double shade = 1.0 + 0.06 * v;
            line[x] = qRgb(std::clamp(int(base.red() * shade), 0, 255),
                std::clamp(int(base.green() * shade), 0, 255),
                std::clamp(int(base.blue() * shade), 0, 255));
        }
    }
    addGrain(image, 2, 13);
    return image;
}

// 14: light folds of silk in pale blue and lavender.
QImage silk()
{
    QImage image = canvas();
    {
        QPainter p(&image);
        QLinearGradient g(0, 0, W, H);
        addStops(g, { QColor(214, 226, 240), QColor(228, 224, 240), QColor(236, 226, 236) });
        p.fillRect(image.rect(), g);
    }
    QImage folds = layer();
    {
        QPainter p(&folds);
        p.setRenderHint(QPainter::Antialiasing);
        Random r(1414);
        for (int i = 0; i < 46; ++i) {
            // s goes from 0 to 1 over the 46 strokes. The ends lie 60 px outside the frame, and
            // the control points move with s, so the folds bend differently from top to bottom.
            const double s = i / 45.0;
            QPainterPath path(QPointF(-60, H * (0.05 + 0.85 * s)));
            path.cubicTo(QPointF(W * 0.3, H * (-0.3 + 1.1 * s)),
                QPointF(W * 0.6, H * (0.55 + 0.6 * s)), QPointF(W + 60, H * (0.0 + 0.95 * s)));
            // Every third stroke is a faint purple shadow and the rest are white highlights.
            // Widths of 3 to 26 px are blurred together into soft folds.
            const bool shadow = i % 3 == 0;
            p.setPen(QPen(
                shadow ? QColor(120, 110, 160, 22) : QColor(255, 255, 255, 40), r.range(3, 26)));
            p.drawPath(path);
        }
    }
    blur(folds, 10);
    QPainter p(&image);
    p.drawImage(0, 0, folds);
    p.end();
    addGrain(image, 2, 14);
    return image;
}

// 15: warm, woven linen, almost plain.
QImage linen()
{
    QImage image = canvas();
    Random r(1515);
    // One random offset per row and one per column give each thread its own shade across its whole
    // length.
    std::vector<double> rows(H);
    std::vector<double> cols(W);
    for (double &v : rows)
        v = r.range(-1, 1);
    for (double &v : cols)
        v = r.range(-1, 1);
    const QColor base(238, 231, 218);
    for (int y = 0; y < H; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const double slub = fractal1(x / 7.0 + y * 13.1, 1516, 2) - 0.5;
            // The parity of x + y switches between the row thread and the column thread, which
            // gives a weave. For pixel (3, 4) the sum is 7, which is odd, so rows[4] is used.
            // Threads shift by up to ±5 levels.
            const double d = 5.0 * ((y + x) % 2 ? rows[y] : cols[x]) + 6.0 * slub;
            line[x] = qRgb(std::clamp(int(base.red() + d), 0, 255),
                std::clamp(int(base.green() + d), 0, 255),
                std::clamp(int(base.blue() + d), 0, 255));
        }
    }
    addVignette(image, 0.12);
    return image;
}

// 16: a honeycomb of soft golden cells.
QImage honeycomb()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(236, 226, 200));
    const double radius = 58.0;
    // For this hex layout, centres are √3·58 ≈ 100.5 px apart across a row and 87 px between rows,
    // and odd rows are offset by half a step.
    const double dx = std::sqrt(3.0) * radius;
    const double dy = 1.5 * radius;
    const QColor palette[] = { QColor(220, 200, 150), QColor(214, 192, 142), QColor(224, 206, 160),
        QColor(217, 199, 152) };
    Random r(1616);
    int row = 0;
    for (double cy = -radius; cy < H + radius; cy += dy, ++row) {
        // Starting one step left of the edge lets the offset rows cover the left border too.
        for (double cx = (row % 2 ? dx / 2 : 0) - dx; cx < W + dx; cx += dx) {
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                // The vertices sit at 30° + k·60°, which puts points at the top and bottom. The
                // radius is inset by 3 px, leaving a gap of about 5 px of background as grout.
                const double angle = Pi / 3 * k + Pi / 6;
                hex << QPointF(
                    cx + (radius - 3) * std::cos(angle), cy + (radius - 3) * std::sin(angle));
            }
            const QColor c = palette[r.below(4)];
            // The gradient centre is moved up and left, so each cell looks lit from the upper
            // left.
            QRadialGradient g(QPointF(cx - 8, cy - 10), radius * 1.3);
            g.setColorAt(0, c.lighter(110));
            g.setColorAt(1, c.darker(104));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(hex);
        }
    }
    p.end();
    addVignette(image, 0.18);
    addGrain(image, 2, 16);
    return image;
}

} // namespace

// Each call builds the picture again from scratch. Any n outside 1 to 16 returns a null QImage.
QImage backgroundPicture(int n)
{
    switch (n) {
    case 1:
        return morningMist();
    case 2:
        return softWaves();
    case 3:
        return duskHills();
    case 4:
        return bokeh();
    case 5:
        return pastelStripes();
    case 6:
        return sandTiles();
    case 7:
        return cloudySky();
    case 8:
        return mistyMountains();
    case 9:
        return sunsetSea();
    case 10:
        return aurora();
    case 11:
        return meadow();
    case 12:
        return lowPoly();
    case 13:
        return ripples();
    case 14:
        return silk();
    case 15:
        return linen();
    case 16:
        return honeycomb();
    }
    return {};
}

} // namespace contentgen
