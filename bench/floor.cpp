// The floor of the start-up benchmark: a bare Qt Widgets window with the main window's controls,
// in the same places, and nothing else: no translations, no icon, no seams, no About window.
// Калорикон cannot start faster than this with the same toolkit.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Калорикон"));
    auto *client = new QWidget(&window);
    client->setFixedSize(332, 340);
    window.setCentralWidget(client);

    auto *source = new QGroupBox(QStringLiteral("Исходная температура:"), client);
    source->setGeometry(0, 0, 329, 161);
    (new QPlainTextEdit(client))->setGeometry(16, 32, 65, 49);
    (new QPushButton(QStringLiteral("Посчитать"), source))->setGeometry(16, 104, 73, 41);
    auto *target = new QGroupBox(QStringLiteral("В чём нужен результат"), client);
    target->setGeometry(0, 176, 329, 153);
    const char *captions[] = {"C*", "F*", "По Кельвину", "Реомюр"};
    for (int i = 0; i < 4; ++i) {
        (new QRadioButton(QString::fromUtf8(captions[i]), client))
            ->setGeometry(128, 24 + 32 * i, 185, 17);
        (new QRadioButton(QString::fromUtf8(captions[i]), target))
            ->setGeometry(8, 24 + 32 * i, 185, 17);
    }
    auto *result = new QLabel(target);
    result->setGeometry(200, 48, 121, 33);
    result->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));

    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Помощь"))->addAction(QStringLiteral("О программе"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
