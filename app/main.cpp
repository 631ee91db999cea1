#include "app/commandline.h"
#include "app/program.h"
#include "ui/desktopwindow.h"
#include "ui/images.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // The interface is Russian whatever the desktop's language, Qt's own buttons and menus and
    // its command-line messages too: Qt's texts, loaded once for both.
    QTranslator qtTexts;
    const bool haveQtTexts =
        qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    if (const std::optional<int> exitCode = handleCommandLine(argc, argv, qtTexts))
        return *exitCode;

    DesktopWindow::setUpPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalorikon"));
    QApplication::setApplicationVersion(QStringLiteral(KALORIKON_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kalorikon.Kalorikon"));
    QApplication::setWindowIcon(programIcon()); // both windows', one copy
    // The windows decide for themselves when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    if (haveQtTexts)
        QApplication::installTranslator(&qtTexts);

    Program program({showMessageBox, &QTime::currentTime, &QCoreApplication::quit});
    program.start();
    return app.exec();
}
