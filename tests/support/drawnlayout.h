#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstring>
#include <span>

// Both windows as the layout draws them, in twips: the one copy the tests keep, written out apart
// from the tables the windows are built from, so that a wrong number or caption there shows.
// Every number is a multiple of 15, the twips of a pixel at 96 dots per inch.

// One control in twips, relative to the frame it is in or else to the client area.
struct DrawnControl
{
    const char *name;
    const char *frame; // the objectName of its frame; nullptr: the client area
    int left;
    int top;
    int width;
    int height;
    const char16_t *caption = nullptr; // what it shows, where it shows a fixed text
};

inline QRect drawnTwips(const DrawnControl &control)
{
    return QRect(control.left, control.top, control.width, control.height);
}

inline QRect drawnPixels(const DrawnControl &control)
{
    return QRect(control.left / 15, control.top / 15, control.width / 15, control.height / 15);
}

// Each window's client area in twips, and in pixels at the design's size.
inline constexpr QSize MainClientTwips(4980, 5100);
inline constexpr QSize AboutClientTwips(5115, 5085);
inline constexpr QSize MainClientDrawn(MainClientTwips.width() / 15, MainClientTwips.height() / 15);
inline constexpr QSize AboutClientDrawn(AboutClientTwips.width() / 15,
                                        AboutClientTwips.height() / 15);

// A client area of `twips` drawn `scale` times the design's size (the desktop's text against the
// design's), in pixels: each side rounded to twips, then to the nearest pixel.
inline QSize drawnAtScale(QSize twips, qreal scale)
{
    auto pixels = [scale](int length) { return (qRound(length * scale) + 7) / 15; };
    return {pixels(twips.width()), pixels(twips.height())};
}

// The main window. The source buttons lie in the source frame and «Посчитать» beside it, in the
// client area: the frame's origin is the client area's, so the twips are the same either way.
// The target buttons are numbered from the bottom up.
inline constexpr DrawnControl MainWindowDrawn[] = {
    {"Frame2", nullptr, 0, 0, 4935, 2415, u"Исходная температура:"},
    {"Text1", nullptr, 240, 480, 975, 735},
    {"Command1", nullptr, 240, 1560, 1095, 615, u"Посчитать"},
    {"Option1", "Frame2", 1920, 360, 2655, 255, u"C*"},
    {"Option2", "Frame2", 1920, 840, 2775, 255, u"F*"},
    {"Option3", "Frame2", 1920, 1320, 2775, 255, u"По Кельвину"},
    {"Option4", "Frame2", 1920, 1800, 2775, 255, u"Реомюр"},
    {"Frame1", nullptr, 0, 2640, 4935, 2295, u"В чём нужен результат"},
    {"Option8", "Frame1", 120, 360, 2655, 255, u"C*"},
    {"Option7", "Frame1", 120, 840, 2775, 255, u"F*"},
    {"Option6", "Frame1", 120, 1320, 2775, 255, u"По Кельвину"},
    {"Option5", "Frame1", 120, 1800, 2775, 255, u"Реомюр"},
    {"Label1", "Frame1", 3000, 720, 1815, 495},
};

// The About window, every control in the client area; the clock as it starts at 10:00:00, the
// time of day ProgramFixture starts the program at.
inline constexpr DrawnControl AboutWindowDrawn[] = {
    {"Picture1", nullptr, 0, 0, 1935, 5175},
    {"Label5", nullptr, 2040, 240, 2775, 615},
    {"Text1", nullptr, 2160, 1080, 1215, 240},
    {"Label3", nullptr, 2040, 1560, 255, 255, u"10"},
    {"Label4", nullptr, 2520, 1560, 375, 375, u"ч."},
    {"Label2", nullptr, 2040, 2160, 255, 255, u"00"},
    {"Label6", nullptr, 2520, 2160, 735, 375, u"мин."},
    {"Label1", nullptr, 2040, 2880, 255, 255, u"00"},
    {"Label7", nullptr, 2520, 2880, 615, 375, u"сек."},
    {"Label8", nullptr, 2040, 3360, 2535, 975},
    {"Command1", nullptr, 3840, 4440, 1095, 495, u"\u041Ek"},
};

// The control of `drawn` named `name`, or nullptr where there is none.
inline const DrawnControl *drawnControl(std::span<const DrawnControl> drawn, const char *name)
{
    for (const DrawnControl &control : drawn) {
        if (std::strcmp(control.name, name) == 0)
            return &control;
    }
    return nullptr;
}

// The widgets of `drawn` found in `client` by name, in the table's order; nullptr for a missing
// one.
inline QList<QWidget *> drawnWidgets(QWidget *client, std::span<const DrawnControl> drawn)
{
    QList<QWidget *> widgets;
    for (const DrawnControl &control : drawn)
        widgets.append(client->findChild<QWidget *>(QLatin1String(control.name)));
    return widgets;
}
