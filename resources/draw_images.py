#!/usr/bin/env python3
"""Draws the program's images as SVG and renders them to PNG with rsvg-convert.

thermometer.svg: the About picture, a wall thermometer 124 x 340 pixels, Celsius from -50 to 50
on the left of the tube and Fahrenheit from -60 to 120 on the right, both on the same tube;
rendered at 1, 2, 4 and 8 times that size.
kalorikon.svg: the program icon, a thermometer on a round-cornered tile, also rendered in the
sizes of the desktop's icon theme (icons/N.png).

Run it from anywhere after changing a drawing; the PNGs beside it are what the program embeds.
Given a folder, it writes there instead (the tests compare that with what is committed).
"""
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent

WIDTH, HEIGHT = 124, 340
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The About picture at 1, 2, 4 and 8 device pixels a pixel (thermometer.png, thermometer@2x.png...):
# the program shrinks the next larger one to the size it shows, and never enlarges one.
THERMOMETER_DENSITIES = (1, 2, 4, 8)
TUBE_X = 62
TOP_Y, BOTTOM_Y = 44.0, 284.0  # where 50 and -50 degrees Celsius lie
FONT = "font-family='DejaVu Sans, sans-serif'"


def y_of_celsius(c):
    return BOTTOM_Y - (c + 50) * (BOTTOM_Y - TOP_Y) / 100


def y_of_fahrenheit(f):
    return y_of_celsius((f - 32) / 1.8)


def celsius_scale():
    parts = []
    for c in range(-50, 51, 2):
        y = y_of_celsius(c)
        length = 12 if c % 10 == 0 else 8 if c % 5 == 0 else 5
        width = 1.2 if c % 10 == 0 else 0.8
        parts.append(f"<line x1='{TUBE_X - 8 - length}' y1='{y:.2f}' x2='{TUBE_X - 8}' "
                     f"y2='{y:.2f}' stroke='#1d2b3a' stroke-width='{width}'/>")
        if c % 10 == 0:
            label = str(c).replace("-", "\u2212")
            parts.append(f"<text x='{TUBE_X - 23}' y='{y + 3.3:.2f}' text-anchor='end' "
                         f"font-size='9.5' {FONT} fill='#1d2b3a'>{label}</text>")
    return parts


def fahrenheit_scale():
    parts = []
    for f in range(-60, 121, 5):
        y = y_of_fahrenheit(f)
        length = 12 if f % 20 == 0 else 8 if f % 10 == 0 else 5
        width = 1.2 if f % 20 == 0 else 0.8
        parts.append(f"<line x1='{TUBE_X + 8}' y1='{y:.2f}' x2='{TUBE_X + 8 + length}' "
                     f"y2='{y:.2f}' stroke='#7a1d12' stroke-width='{width}'/>")
        if f % 20 == 0:
            label = str(f).replace("-", "\u2212")
            parts.append(f"<text x='{TUBE_X + 23}' y='{y + 3.3:.2f}' text-anchor='start' "
                         f"font-size='9.5' {FONT} fill='#7a1d12'>{label}</text>")
    return parts


def thermometer():
    liquid_top = y_of_celsius(22)
    return "\n".join([
        f"<svg xmlns='http://www.w3.org/2000/svg' width='{WIDTH}' height='{HEIGHT}' "
        f"viewBox='0 0 {WIDTH} {HEIGHT}'>",
        "<defs>",
        "<linearGradient id='board' x1='0' x2='1'><stop offset='0' stop-color='#e9dcc3'/>"
        "<stop offset='0.5' stop-color='#f8f1e2'/><stop offset='1' stop-color='#e3d3b6'/>"
        "</linearGradient>",
        "<linearGradient id='glass' x1='0' x2='1'><stop offset='0' stop-color='#d4e4ef'/>"
        "<stop offset='0.4' stop-color='#ffffff'/><stop offset='1' stop-color='#b9cddb'/>"
        "</linearGradient>",
        "<radialGradient id='bulb' cx='0.35' cy='0.35' r='0.7'>"
        "<stop offset='0' stop-color='#ff8a7a'/><stop offset='1' stop-color='#b3160b'/>"
        "</radialGradient>",
        "</defs>",
        f"<rect width='{WIDTH}' height='{HEIGHT}' fill='#c9d3dc'/>",
        f"<rect x='5' y='5' width='{WIDTH - 10}' height='{HEIGHT - 10}' rx='16' "
        "fill='url(#board)' stroke='#8a6d45' stroke-width='2'/>",
        f"<circle cx='{TUBE_X}' cy='15' r='3.2' fill='#8a6d45'/>",
        f"<text x='{TUBE_X - 30}' y='31' text-anchor='middle' font-size='11' font-weight='bold'"
        f" {FONT} fill='#1d2b3a'>\u00b0C</text>",
        f"<text x='{TUBE_X + 30}' y='31' text-anchor='middle' font-size='11' font-weight='bold'"
        f" {FONT} fill='#7a1d12'>\u00b0F</text>",
        *celsius_scale(),
        *fahrenheit_scale(),
        f"<rect x='{TUBE_X - 5}' y='{TOP_Y - 10}' width='10' height='{BOTTOM_Y - TOP_Y + 40}' "
        "rx='5' fill='url(#glass)' stroke='#6d8598' stroke-width='1'/>",
        f"<rect x='{TUBE_X - 2.2}' y='{liquid_top:.2f}' width='4.4' "
        f"height='{BOTTOM_Y + 26 - liquid_top:.2f}' fill='#d42a1a'/>",
        f"<circle cx='{TUBE_X}' cy='{BOTTOM_Y + 30}' r='11' fill='url(#bulb)' "
        "stroke='#7a1d12' stroke-width='1'/>",
        f"<rect x='{TUBE_X - 3.5}' y='{TOP_Y - 7}' width='1.6' height='{BOTTOM_Y - TOP_Y + 20}' "
        "fill='#ffffff' opacity='0.7'/>",
        "</svg>",
    ])


def icon():
    return "\n".join([
        "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='256' viewBox='0 0 256 256'>",
        "<defs>",
        "<linearGradient id='tile' x1='0' y1='0' x2='0' y2='1'>"
        "<stop offset='0' stop-color='#3d8fd6'/><stop offset='1' stop-color='#1b5a9e'/>"
        "</linearGradient>",
        "<radialGradient id='bulb' cx='0.35' cy='0.35' r='0.7'>"
        "<stop offset='0' stop-color='#ff8a7a'/><stop offset='1' stop-color='#c0180c'/>"
        "</radialGradient>",
        "</defs>",
        "<rect x='8' y='8' width='240' height='240' rx='48' fill='url(#tile)'/>",
        "<rect x='104' y='28' width='48' height='170' rx='24' fill='#ffffff'/>",
        "<circle cx='128' cy='190' r='42' fill='#ffffff'/>",
        "<rect x='116' y='88' width='24' height='110' fill='#d42a1a'/>",
        "<circle cx='128' cy='190' r='30' fill='url(#bulb)'/>",
        *[f"<rect x='{158 if i % 2 == 0 else 158}' y='{48 + i * 18}' "
          f"width='{34 if i % 2 == 0 else 22}' height='7' rx='3.5' fill='#ffffff'/>"
          for i in range(7)],
        "</svg>",
    ])


def render(out, svg_name, png_name, width):
    subprocess.run(["rsvg-convert", "-w", str(width), "-o", str(out / png_name),
                    str(out / svg_name)], check=True)


def main(out):
    (out / "thermometer.svg").write_text(thermometer(), encoding="utf-8")
    (out / "kalorikon.svg").write_text(icon(), encoding="utf-8")
    render(out, "thermometer.svg", "thermometer.png", WIDTH)
    for density in THERMOMETER_DENSITIES[1:]:
        render(out, "thermometer.svg", f"thermometer@{density}x.png", WIDTH * density)
    (out / "icons").mkdir(exist_ok=True)
    for size in ICON_SIZES:
        render(out, "kalorikon.svg", f"icons/{size}.png", size)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE)
