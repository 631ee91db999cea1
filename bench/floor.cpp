// The floor of the start-up benchmark: a bare Qt Widgets window with the main window's controls,
// in the same places, and nothing else: no translations, no icon, no seams, no About window.
// Калорикон cannot start faster than this with the same toolkit.

#include "main_window/mainwindowlayout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Layout = MainWindowLayout;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Калорикон"));
    auto *client = new QWidget(&window);
    client->setFixedSize(Layout::Client.geometry().size());
    window.setCentralWidget(client);

    auto *source = new QGroupBox(QStringLiteral("Исходная температура:"), client);
    source->setGeometry(Layout::SourceFrame.geometry());
    (new QPlainTextEdit(client))->setGeometry(Layout::Input.geometry());
    (new QPushButton(QStringLiteral("Посчитать"), source))
        ->setGeometry(Layout::CalculateButton.geometry());
    auto *target = new QGroupBox(QStringLiteral("В чём нужен результат"), client);
    target->setGeometry(Layout::TargetFrame.geometry());
    const char *captions[] = {"C*", "F*", "По Кельвину", "Реомюр"};
    for (int i = 0; i < ScaleCount; ++i) {
        (new QRadioButton(QString::fromUtf8(captions[i]), client))
            ->setGeometry(Layout::SourceButtons[i].geometry());
        (new QRadioButton(QString::fromUtf8(captions[i]), target))
            ->setGeometry(Layout::TargetButtons[i].geometry());
    }
    auto *result = new QLabel(target);
    result->setGeometry(Layout::Result.geometry());
    result->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));

    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Помощь"))->addAction(QStringLiteral("О программе"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
