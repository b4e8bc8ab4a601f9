/*
 * Draws GDI+ pictures either whole at pixel size or as a 3 x 3 grid that keeps the corners
 * unscaled. The grid cuts source and destination at matching boundaries with SplitSpan, then
 * stretches or tiles each source cell into its destination cell. A grid drawn at exactly the
 * source size skips the cells and takes a single copy.
 */
#include "uiframework/picture_drawing.h"

namespace {
// Splits [from, to) into a first and last band of `edge` each and the middle.
void SplitSpan(int from, int to, int edge, int out[4]) {
    // Four boundaries describe three bands: 10 to 100 with edge 30 gives 10, 40, 70, 100. A span
    // shorter than two edges makes the middle negative: 0 to 50 gives 0, 30, 20, 50.
    out[0] = from;
    out[1] = from + edge;
    out[2] = to - edge;
    out[3] = to;
}
}  // namespace

void DrawPictureUnscaled(HDC dc, Gdiplus::Image* picture, int x, int y) {
    if (!picture) return;
    Gdiplus::Graphics graphics(dc);
    const int width = static_cast<int>(picture->GetWidth());
    const int height = static_cast<int>(picture->GetHeight());
    // Width and height are given in pixels so that GDI+ does not scale the picture by its stored
    // resolution.
    graphics.DrawImage(picture, Gdiplus::Rect(x, y, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
}

void DrawPictureNineGrid(HDC dc, CUIPaintManager*, const RECT& destRect, const RECT& sourceRect,
                         Gdiplus::Image* picture, bool tile) {
    if (!picture) return;
    const int width = sourceRect.right - sourceRect.left;
    const int height = sourceRect.bottom - sourceRect.top;
    if (!tile && width > 0 && height > 0 && destRect.right - destRect.left == width &&
        destRect.bottom - destRect.top == height) {
        // Drawn at its own size the nine pieces are a plain copy of the whole: one
        // draw instead of nine, each of which GDI+ (under Wine) resamples pixel by
        // pixel because of the wrap-mode attributes. Most buttons are this case.
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(picture, Gdiplus::Rect(destRect.left, destRect.top, width, height), sourceRect.left,
                           sourceRect.top, width, height, Gdiplus::UnitPixel);
        return;
    }
    // The division rounds down and the middle takes the remainder: a source 32 wide has corners of
    // 10 and a middle of 12.
    const int cornerWidth = (sourceRect.right - sourceRect.left) / 3;
    const int cornerHeight = (sourceRect.bottom - sourceRect.top) / 3;
    int srcX[4], srcY[4], dstX[4], dstY[4];
    SplitSpan(sourceRect.left, sourceRect.right, cornerWidth, srcX);
    SplitSpan(sourceRect.top, sourceRect.bottom, cornerHeight, srcY);
    // The destination uses the source's corner size, which is what keeps the corners unscaled.
    SplitSpan(destRect.left, destRect.right, cornerWidth, dstX);
    SplitSpan(destRect.top, destRect.bottom, cornerHeight, dstY);

    Gdiplus::Graphics graphics(dc);
    Gdiplus::ImageAttributes mirrored;
    // Interpolation at the picture's border reads mirrored pixels instead of blending with
    // emptiness outside it.
    mirrored.SetWrapMode(Gdiplus::WrapModeTileFlipXY, Gdiplus::Color(255, 0, 0, 0));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Gdiplus::Rect source(srcX[column], srcY[row], srcX[column + 1] - srcX[column],
                                       srcY[row + 1] - srcY[row]);
            const Gdiplus::Rect dest(dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                     dstY[row + 1] - dstY[row]);
            // Skips the negative middle of a small destination and the zero-wide corners of a
            // source under three pixels.
            if (source.Width <= 0 || source.Height <= 0 || dest.Width <= 0 || dest.Height <= 0) continue;
            if (tile) {
                Gdiplus::TextureBrush brush(picture, Gdiplus::WrapModeTile, source);
                // A texture brush repeats from the origin of the drawing surface, so it is shifted
                // to start its pattern at the cell's corner.
                brush.TranslateTransform(static_cast<Gdiplus::REAL>(dest.X), static_cast<Gdiplus::REAL>(dest.Y));
                graphics.FillRectangle(&brush, dest);
            } else {
                graphics.DrawImage(picture, dest, source.X, source.Y, source.Width, source.Height, Gdiplus::UnitPixel,
                                   &mirrored);
            }
        }
    }
}
