#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// One routine for each answer on the terminal, each checked by tests/cli or tests/wayland.

namespace {

// Qt's options, which QGuiApplication, QApplication and the X11 platform read from the same
// command line after us: the parser lets them through and leaves them in place. Listed by hand:
// Qt 6.4 gives no list of them, and takes them off the command line only inside
// QGuiApplication, which needs a display that --help, --version and a wrong option must not.
constexpr QStringView QtOptionsWithValue[] = {
    u"platform",    u"platformpluginpath", u"platformtheme", u"plugin",  u"qwindowgeometry",
    u"qwindowicon", u"qwindowtitle",       u"session",       u"display", u"name",
    u"visual",      u"geometry",           u"icon",          u"title",   u"style",
    u"stylesheet",  u"qmljsdebugger"};
constexpr QStringView QtFlagOptions[] = {u"reverse", u"testability", u"widgetcount", u"nograb",
                                         u"dograb"};

// What the command line says about where the windows go.
struct WindowRequest
{
    std::optional<QString> platform; // -platform
    std::optional<QString> display;  // -display
};

// What Калорикон looked at to find a graphical session, in both languages of its message.
struct LookedAt
{
    QString russian;
    QString english;
};

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Our options, shown by --help, and Qt's, let through without a word.
struct OwnOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
};

OwnOptions addOptions(QCommandLineParser &parser)
{
    // Qt's options are words after a single dash (-platform, -style), so ours are read alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Калорикон переводит температуру между шкалами Цельсия, Фаренгейта,\n"
                       "Кельвина и Реомюра. Окно программы открывается в графическом сеансе\n"
                       "(X11 или Wayland)."));
    const OwnOptions own{{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Показать эту справку и выйти.")},
                         {{QStringLiteral("v"), QStringLiteral("version")},
                          QStringLiteral("Показать версию программы и выйти.")}};
    parser.addOption(own.help);
    parser.addOption(own.version);
    for (const QStringView name : QtOptionsWithValue) {
        QCommandLineOption option(name.toString(), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QStringView name : QtFlagOptions) {
        QCommandLineOption option(name.toString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return own;
}

int usageError(const QString &what)
{
    write(stderr, QStringLiteral("kalorikon: %1\nСписок параметров: kalorikon --help\n").arg(what));
    return 2;
}

// The answer on the terminal to a command line that asks for one or is wrong, with its exit code;
// nothing for one that starts the program.
std::optional<int> answer(const QCommandLineParser &parser, const OwnOptions &own)
{
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Лишний аргумент «%1»: Калорикон не открывает файлов.")
                              .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(own.help)) {
        write(stdout, parser.helpText() +
                          QStringLiteral("\nКалорикон понимает и общие параметры программ на Qt, "
                                         "например -platform,\n-display и -style (см. man "
                                         "kalorikon).\n"));
        return 0;
    }
    if (parser.isSet(own.version)) {
        write(stdout, QStringLiteral("kalorikon " KALORIKON_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}

// Where the command line sends the windows. Qt reads the last of several, and so do we.
WindowRequest windowRequest(const QCommandLineParser &parser)
{
    WindowRequest request;
    if (parser.isSet(QStringLiteral("platform")))
        request.platform = parser.values(QStringLiteral("platform")).constLast();
    if (parser.isSet(QStringLiteral("display")))
        request.display = parser.values(QStringLiteral("display")).constLast();
    return request;
}

// The parser's own messages ("Неизвестный параметр…") come from Qt's Russian texts, and those
// are installed in an application object: a plain QCoreApplication, gone again before
// QApplication is made.
std::optional<int> parse(int argc, char **argv, QTranslator &qtTexts, WindowRequest &request)
{
    // QCoreApplication takes out the arguments it reads; QApplication must still see them all.
    std::vector<char *> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int copyCount = argc;
    const QCoreApplication probe(copyCount, copy.data());
    QCoreApplication::installTranslator(&qtTexts);

    QCommandLineParser parser;
    const OwnOptions own = addOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (const std::optional<int> exitCode = answer(parser, own))
        return exitCode;
    request = windowRequest(parser);
    return std::nullopt;
}

// Whether one of the platforms that Qt will try has the session it needs. X11 and Wayland need
// their display named; the others (offscreen, vnc, eglfs…) need nothing we could look for.
bool sessionReachable(const WindowRequest &request)
{
    const bool x11 = request.display || !qEnvironmentVariable("DISPLAY").isEmpty();
    const bool wayland = !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
    // As Qt chooses: the command line over the environment, the environment over the default.
    const QString platforms = request.platform.value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (platforms.isEmpty())
        return x11 || wayland;
    // A list such as "wayland;xcb" is tried in turn; a name may carry options after a colon.
    const QStringList names = platforms.split(u';');
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &entry) {
        const QString name = entry.section(u':', 0, 0);
        if (name == u"xcb")
            return x11;
        if (name.startsWith(u"wayland"))
            return wayland;
        return true;
    });
}

LookedAt lookedAt(const WindowRequest &request)
{
    QStringList russian;
    QStringList english;
    const auto option = [&](const char *name, const std::optional<QString> &value) {
        if (value) {
            russian << QString::fromLatin1(name) + u' ' + *value;
            english << russian.constLast();
        }
    };
    option("-platform", request.platform);
    option("-display", request.display);
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const QString variable = QString::fromLatin1(name);
        const QString value = qEnvironmentVariable(name);
        if (!qEnvironmentVariableIsSet(name)) {
            russian << variable + QStringLiteral(" не задана");
            english << variable + QStringLiteral(" not set");
        } else if (value.isEmpty()) {
            russian << variable + QStringLiteral(" пустая");
            english << variable + QStringLiteral(" empty");
        } else {
            russian << variable + u'=' + value;
            english << russian.constLast();
        }
    }
    return {russian.join(QStringLiteral(", ")), english.join(QStringLiteral(", "))};
}

// The one message for a program without a graphical session, whether we see that before Qt
// starts (there is none) or Qt finds it out (it could not connect to the one named).
enum class NoSession { NoneHere, CouldNotConnect, NoWaylandPlugin };

// A Wayland session without an X server, and without the Qt plugin that speaks Wayland: the
// session is there, the plugin is what is missing.
bool waylandPluginMissing()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("DISPLAY") &&
           !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                              QStringLiteral("/platforms/libqwayland-generic.so"));
}

void explainNoSession(NoSession why, const LookedAt &looked)
{
    QString russian;
    QString english;
    switch (why) {
    case NoSession::NoneHere:
        russian = QStringLiteral("а его здесь нет");
        english = QStringLiteral("and there is none here");
        break;
    case NoSession::CouldNotConnect:
        russian = QStringLiteral("а подключиться к нему не удалось");
        english = QStringLiteral("and could not connect to one");
        break;
    case NoSession::NoWaylandPlugin:
        russian =
            QStringLiteral("а для сеанса Wayland здесь нет модуля Qt (пакет Debian qt6-wayland)");
        english = QStringLiteral("and Qt's Wayland plugin for the Wayland session here is not "
                                 "installed (Debian package qt6-wayland)");
        break;
    }
    write(stderr,
          QStringLiteral(
              "Калорикону нужен графический сеанс (X11 или Wayland), %1.\n"
              "Проверено: %2.\n"
              "Запустите Калорикон в графическом сеансе или по SSH с пересылкой X11 (ssh -X).\n"
              "Kalorikon needs a graphical session (X11 or Wayland), %3.\n"
              "Looked at: %4.\n"
              "Start Kalorikon in a graphical session, or over SSH with X11 forwarding "
              "(ssh -X).\n")
              .arg(russian, looked.russian, english, looked.english));
}

QtMessageHandler qtMessageHandler = nullptr;
LookedAt startLookedAt;

// The one fatal error Qt raises while QApplication starts is a platform that could not start,
// such as a DISPLAY whose X server is gone. Its advice to reinstall the program is wrong there,
// and its abort leaves a core dump; the warnings before it, with Qt's details, still show.
void explainFailedStart(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && QCoreApplication::startingUp()) {
        explainNoSession(waylandPluginMissing() ? NoSession::NoWaylandPlugin
                                                : NoSession::CouldNotConnect,
                         startLookedAt);
        std::_Exit(1);
    }
    qtMessageHandler(type, context, text);
}

} // namespace

std::optional<int> handleCommandLine(int argc, char **argv, QTranslator &qtTexts)
{
    WindowRequest request;
    // A start from the menu has nothing to parse, and needs no parser for it.
    if (argc > 1) {
        if (const std::optional<int> exitCode = parse(argc, argv, qtTexts, request))
            return exitCode;
    }
    if (!sessionReachable(request)) {
        explainNoSession(NoSession::NoneHere, lookedAt(request));
        return 1;
    }
    startLookedAt = lookedAt(request);
    qtMessageHandler = qInstallMessageHandler(explainFailedStart);
    return std::nullopt;
}
