// Writes the icon atlas as two Netpbm files so that a person can look at it: <out>.ppm with
// the icons composited over a checkerboard, and <out>-alpha.pgm with the coverage alone.
// A debugging aid only; the game never writes these.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/art/IconAtlas.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "icon-sheet";
    int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    content::IconAtlas atlas = content::BuildIconAtlas();
    const eng::Texture& t = atlas.texture;
    int w = t.width() * scale, h = t.height() * scale;
    FILE* rgb = std::fopen((out + ".ppm").c_str(), "wb");
    FILE* alpha = std::fopen((out + "-alpha.pgm").c_str(), "wb");
    if (!rgb || !alpha) {
        std::perror("icon-sheet");
        return 1;
    }
    std::fprintf(rgb, "P6\n%d %d\n255\n", w, h);
    std::fprintf(alpha, "P5\n%d %d\n255\n", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &t.pixels()[(static_cast<size_t>(y / scale) * t.width() + x / scale) * 4];
            int check = ((x / 8 + y / 8) % 2) ? 150 : 105;
            float a = p[3] / 255.0f;
            for (int i = 0; i < 3; ++i) std::fputc(static_cast<int>(p[i] * a + check * (1 - a) + 0.5f), rgb);
            std::fputc(p[3], alpha);
        }
    std::fclose(rgb);
    std::fclose(alpha);
    for (const auto& [name, r] : atlas.rects) std::printf("%-24s %4d %4d %4d %4d\n", name.c_str(), r.x, r.y, r.width, r.height);
    return 0;
}
