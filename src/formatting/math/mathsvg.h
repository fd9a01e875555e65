#pragma once

// MathJax SVG -> template bitmap. Qt's SVG renderer ignores `ex` units, so the
// sizes are converted to points here and the baseline offset is kept from the
// root's vertical-align.

#include "mathimage.h"

#include <optional>

namespace ploq::formatting {

struct MathSvgMetrics
{
    qreal widthEx = 0;
    qreal heightEx = 0;
    qreal verticalAlignEx = 0; // negative: the part below the baseline
};

// Reads the root element's width, height and vertical-align; nullopt when the
// text is not a MathJax SVG.
std::optional<MathSvgMetrics> mathSvgMetrics(const QString &svg);

// Draws the SVG at `scale` with 1 ex = exPoints points. nullopt when Qt cannot
// read it.
std::optional<MathImage> renderMathSvg(const QString &svg, qreal exPoints, qreal scale);

} // namespace ploq::formatting
