#!/usr/bin/python3
"""Writes the style thumbnails (styles/<name>.svg): one small drawn scene per
art style, the same hills and sun in each style's manner, so the row reads as
one family. Run again after changing a style: python3 make_thumbnails.py"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 160


def svg(body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def scene(sky_top, sky_bottom, sun, far, near, extra="", sun_r=18):
    defs = grad("sky", sky_top, sky_bottom)
    body = (f'<rect width="160" height="160" fill="url(#sky)"/>'
            f'<circle cx="112" cy="52" r="{sun_r}" fill="{sun}"/>'
            f'<path d="M0 112 L40 70 L72 100 L104 62 L160 110 L160 160 L0 160 Z" fill="{far}"/>'
            f'<path d="M0 130 Q40 108 80 126 T160 122 L160 160 L0 160 Z" fill="{near}"/>' + extra)
    return svg(body, defs)


def none():
    defs = grad("sky", "#E8ECF2", "#CDD5E0")
    body = ('<rect width="160" height="160" fill="url(#sky)"/>'
            '<circle cx="80" cy="80" r="34" fill="none" stroke="#8A96A8" stroke-width="6"/>'
            '<line x1="56" y1="104" x2="104" y2="56" stroke="#8A96A8" stroke-width="6" stroke-linecap="round"/>')
    return svg(body, defs)


def pixel():
    rows = []
    palette = ["#2B2D5C", "#3D4A8C", "#5B72C4", "#F2C14E", "#3E8E5A", "#2C6B43"]
    for y in range(0, 160, 16):
        for x in range(0, 160, 16):
            if y < 96:
                c = palette[min(2, y // 32)]
                if 96 <= x <= 128 and 32 <= y <= 64:
                    c = palette[3]
            else:
                c = palette[4] if (x // 16 + y // 16) % 3 else palette[5]
            rows.append(f'<rect x="{x}" y="{y}" width="16" height="16" fill="{c}"/>')
    return svg("".join(rows))


def sketch():
    lines = "".join(f'<line x1="{x}" y1="160" x2="{x + 40}" y2="110" stroke="#555" stroke-width="1"/>'
                    for x in range(-40, 160, 8))
    body = ('<rect width="160" height="160" fill="#F4F1EA"/>'
            '<circle cx="112" cy="52" r="18" fill="none" stroke="#444" stroke-width="2"/>'
            '<path d="M0 112 L40 70 L72 100 L104 62 L160 110" fill="none" stroke="#333" stroke-width="2.5"/>'
            '<path d="M0 130 Q40 108 80 126 T160 122" fill="none" stroke="#333" stroke-width="2"/>' + lines)
    return svg(body)


def minimalist():
    body = ('<rect width="160" height="160" fill="#EFE6DA"/>'
            '<circle cx="104" cy="60" r="24" fill="#D9825B"/>'
            '<rect x="0" y="112" width="160" height="48" fill="#5E7A70"/>')
    return svg(body)


def watercolor():
    defs = ('<filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>' + grad("sky", "#BFE3F2", "#F7E6D2"))
    body = ('<rect width="160" height="160" fill="url(#sky)"/>'
            '<g filter="url(#soft)" opacity="0.85">'
            '<circle cx="112" cy="52" r="20" fill="#F6B26B"/>'
            '<path d="M0 112 L40 70 L72 100 L104 62 L160 110 L160 160 L0 160 Z" fill="#8DB5C9"/>'
            '<path d="M0 130 Q40 108 80 126 T160 122 L160 160 L0 160 Z" fill="#9CC59A"/></g>')
    return svg(body, defs)


def oil():
    strokes = "".join(f'<path d="M{x} {y} q10 -6 20 0" stroke="{c}" stroke-width="5" fill="none" '
                      f'stroke-linecap="round" opacity="0.55"/>'
                      for x, y, c in [(10, 30, "#F3D9A4"), (40, 20, "#E9B872"), (70, 36, "#F3D9A4"),
                                      (20, 140, "#5C7A2E"), (90, 146, "#3F5A1F"), (120, 134, "#6E8B3D")])
    return scene("#2E4A7A", "#D98E4A", "#F7D26A", "#4B3F5C", "#4E6B2A", strokes)


def render3d():
    defs = ('<radialGradient id="ball" cx="0.35" cy="0.35" r="0.7">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.4" stop-color="#7FB2FF"/>'
            '<stop offset="1" stop-color="#1E3F8A"/></radialGradient>' + grad("floor", "#D9DEE8", "#9AA5B8"))
    body = ('<rect width="160" height="160" fill="#EEF1F6"/>'
            '<rect y="104" width="160" height="56" fill="url(#floor)"/>'
            '<ellipse cx="80" cy="122" rx="38" ry="8" fill="#000" opacity="0.18"/>'
            '<circle cx="80" cy="80" r="38" fill="url(#ball)"/>')
    return svg(body, defs)


def fantasy():
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#FFF6C8"/>'
                    for x, y in [(20, 20), (50, 36), (80, 14), (140, 24), (30, 60), (130, 80)])
    castle = ('<path d="M60 112 V78 h8 v-8 h6 v8 h12 v-8 h6 v8 h8 V112 Z" fill="#2A1F4A"/>'
              '<circle cx="80" cy="92" r="3" fill="#FFD36E"/>')
    return scene("#1B1238", "#6B3FA0", "#FFE9A8", "#3B2A6B", "#241A45", stars + castle, 14)


def cinematic():
    bars = '<rect width="160" height="22" fill="#000"/><rect y="138" width="160" height="22" fill="#000"/>'
    return scene("#0F2A3D", "#E07B39", "#FFC46B", "#1C2F3A", "#0E1A22", bars)


def anime():
    outline = ('<path d="M0 112 L40 70 L72 100 L104 62 L160 110" fill="none" stroke="#1E2A4A" stroke-width="3"/>'
               '<circle cx="112" cy="52" r="18" fill="none" stroke="#1E2A4A" stroke-width="3"/>'
               '<path d="M16 40 q14 -12 28 0 q8 -10 18 0 Z" fill="#FFFFFF"/>')
    return scene("#58B7FF", "#BDE6FF", "#FFE36E", "#6B8CFF", "#49C48A", outline)


def photographic():
    defs_extra = '<rect width="160" height="160" fill="#000" opacity="0.04"/>'
    return scene("#5E8FC7", "#D7E6F2", "#FFF4D6", "#6C7F8E", "#4F6B3A", defs_extra)


DRAWINGS = {
    "None": none, "Photographic": photographic, "Cinematic": cinematic, "Anime": anime,
    "Watercolor": watercolor, "Oil Painting": oil, "Pencil Sketch": sketch, "Pixel Art": pixel,
    "3D Render": render3d, "Fantasy Art": fantasy, "Minimalist": minimalist,
}


def file_name(style):
    return style.strip().lower().replace(" ", "-") + ".svg"


def main():
    with open(os.path.join(HERE, "..", "data", "Styles.json"), encoding="utf-8") as f:
        names = ["None"] + [s["name"] for s in json.load(f)["Styles"]]
    out = os.path.join(HERE, "styles")
    os.makedirs(out, exist_ok=True)
    for name in names:
        with open(os.path.join(out, file_name(name)), "w", encoding="utf-8") as f:
            f.write(DRAWINGS[name]())


if __name__ == "__main__":
    main()
