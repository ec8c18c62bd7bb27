// Prints a SHA-256 digest of both diagrams for each of the six front faces,
// drawn on a fresh white surface. Builds that compute every pixel exactly
// print the same six lines, whatever the compiler and its options.
#include <QCryptographicHash>
#include <QImage>

#include <cstdint>
#include <cstdio>

#include "gui/t_bitmap.h"
#include "render/plan_view.h"
#include "render/side_view.h"

int main() {
    for (const std::int32_t face : {30, 90, 150, 210, 270, 330}) {
        TBitmap bitmap;
        bitmap.SetWidth(537);
        bitmap.SetHeight(300);
        render::DrawPlanView(bitmap.Canvas(), 305);
        render::DrawSideView(bitmap.Canvas(), face);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) {
                const colour::TColor c = bitmap.Canvas().Pixel(x, y);
                const char bytes[3] = {static_cast<char>(colour::RedOf(c)), static_cast<char>(colour::GreenOf(c)),
                                       static_cast<char>(colour::BlueOf(c))};
                hash.addData(QByteArrayView(bytes, 3));
            }
        std::printf("face %3d %s\n", face, hash.result().toHex().constData());
    }
    return 0;
}
